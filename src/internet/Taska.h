// The messenger: one note slot. Any rule posts a note through Windows::postNote (its text in the
// label, "!" on the main window's messenger button); opening the messenger clears the mark,
// closing it forgets the note.
#pragma once

#include <string_view>

#include "forms/Form.h"

namespace game {

class Windows;

inline constexpr std::string_view kNoMessages = "Нет сообщений";

class Taska : public forms::Form {
public:
    explicit Taska(Windows& windows);

    forms::Label Label1{this, "Label1"};

    void FormCloseQuery(bool& canClose);
};

}  // namespace game

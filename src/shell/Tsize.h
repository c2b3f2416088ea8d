// The window that sets the main window's outer size: the height and the width as typed, applied
// with no range check.
#pragma once

#include "forms/Form.h"

namespace game {

class Windows;

class Tsize : public forms::Form {
public:
    explicit Tsize(Windows& windows);

    forms::Label Label1{this, "Label1"};
    forms::Edit Edit1{this, "Edit1"};
    forms::Label Label2{this, "Label2"};
    forms::Edit Edit2{this, "Edit2"};
    forms::Button Button1{this, "Button1"};
    forms::Button Button2{this, "Button2"};

    // Opens with the edits showing the main window's height and width now.
    void openWith(int height, int width);

private:
    void applySize();
    Windows& windows_;
};

}  // namespace game

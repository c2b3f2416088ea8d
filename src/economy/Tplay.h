// The progress window of a game being played: its bar runs one step a millisecond and the window
// closes itself when the bar is full. The player may also close it early.
#pragma once

#include "forms/Form.h"

namespace game {

struct Game;

class Tplay : public forms::Form {
public:
    explicit Tplay(Game& game);

    forms::Range ProgressBar1{this, "ProgressBar1", forms::Kind::ProgressBar};
    forms::Timer Timer1{*this, "Timer1", 1, false};

    void Timer1Timer();
    void FormClose(forms::CloseAction& action);
};

}  // namespace game

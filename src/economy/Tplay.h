// The progress window of a game being played: its bar runs one step a millisecond and the window
// closes itself when the bar is full. The player may also close it early.
#pragma once

#include "forms/Form.h"

namespace game {

class Windows;

class Tplay : public forms::Form {
public:
    explicit Tplay(Windows& windows);

    forms::Range ProgressBar1{this, "ProgressBar1", forms::Kind::ProgressBar};
    forms::Timer Timer1{*this, "Timer1", 1, false, [this] { Timer1Timer(); }};

    // A game starts: the bar empty with `steps` steps to go, the timer running, the window shown.
    void start(int steps);

    void Timer1Timer();
    void FormClose(forms::CloseAction& action);
};

}  // namespace game

// The download window: its bar fills in 100 ticks of its timer, whose pace the modem sets. The
// count does not stop when the window is closed: it goes on, and the completion message comes
// over whatever window is then in front. A download changes nothing in the game.
#pragma once

#include "forms/Form.h"

namespace game {

class Windows;

class Tdownload : public forms::Form {
public:
    explicit Tdownload(Windows& windows);

    forms::Timer Timer1{*this, "Timer1", 10, false, [this] { Timer1Timer(); }};

    forms::Label Label1{this, "Label1"};
    forms::Range ProgressBar1{this, "ProgressBar1", forms::Kind::ProgressBar};

    void FormActivate();
    void Timer1Timer();

private:
    Windows& windows_;
};

}  // namespace game

// The start window: the terms of use scroll past, the player types a name and starts the game.
// It is the program's main form: the program ends exactly when it closes.
#pragma once

#include "forms/Form.h"

namespace game {

class Windows;

class Tform1 : public forms::Form {
public:
    explicit Tform1(Windows& windows);

    forms::SpeedButton SpeedButton1{this, "SpeedButton1"};
    forms::Label Label1{this, "Label1"};
    forms::Link OvcURL1{this, "OvcURL1"};
    forms::Edit Edit1{this, "Edit1"};
    forms::Button Button1{this, "Button1"};
    forms::Button Button2{this, "Button2"};
    forms::Label Label2{this, "Label2"};
    forms::MediaPlayer MediaPlayer1{this, "MediaPlayer1", forms::MediaPlayer::Channel::Sound};
    forms::Timer Timer1{*this, "Timer1", 10, false, [this] { Timer1Timer(); }};

    void FormCreate();
    void FormActivate();
    void Timer1Timer();

private:
    void toggleLine();
    void start();
    Windows& windows_;
};

// The terms of use that scroll along the start window.
extern const char* const kDisclaimer;

}  // namespace game

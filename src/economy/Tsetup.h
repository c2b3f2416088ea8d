// The installation progress window: shown modally over the software shop, it fills its gauge in
// 100 ticks of 10 ms and closes itself, which lets the installation go on.
#pragma once

#include "forms/Form.h"

namespace game {

class Windows;

class Tsetup : public forms::Form {
public:
    explicit Tsetup(Windows& windows);

    forms::Label Label1{this, "Label1"};
    forms::Range Gauge1{this, "Gauge1", forms::Kind::Gauge};
    forms::Timer Timer1{*this, "Timer1", 10, false, [this] { Timer1Timer(); }};

    void FormActivate();
    void Timer1Timer();
};

}  // namespace game

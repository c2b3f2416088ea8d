// The pause window: while it is shown the wage and mood timers stand still and the music pauses;
// OK starts them again.
#pragma once

#include "forms/Form.h"

namespace game {

class Windows;

class Tpause : public forms::Form {
public:
    explicit Tpause(Windows& windows);

    forms::Label Label1{this, "Label1"};
    forms::Label Label2{this, "Label2"};
    forms::Button BitBtn1{this, "BitBtn1"};

    void FormActivate();

private:
    Windows& windows_;
};

}  // namespace game

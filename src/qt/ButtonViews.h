// The views of the controls a player presses: push buttons (with the bitmap buttons' check
// mark), speed buttons and option buttons.
#pragma once

#include "qt/ControlWidget.h"

namespace qtui {

extern const ViewMaker kButtonView;
extern const ViewMaker kSpeedButtonView;
extern const ViewMaker kRadioView;

}  // namespace qtui

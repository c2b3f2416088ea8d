// The views of the text boxes: a one-line edit and a multi-line memo; what the player types
// goes to the control as an edit.
#pragma once

#include "qt/ControlWidget.h"

namespace qtui {

extern const ViewMaker kEditView;
extern const ViewMaker kMemoView;

}  // namespace qtui

// One widget kind per kind of control. Each keeps its widget in step with the control (sync) and
// posts the player's input on it as actions: a mouse move over it is a hover, a mouse click a
// click, a keyboard activation a press (no pointing handler runs), typing an edit, moving the
// track bar a slide.
#pragma once

#include "forms/Controls.h"
#include "qt/View.h"

namespace qtui {

// Builds the view of a control inside `parent` and brings it in step with the control; nullptr
// for the controls that have no widget (timers, menu items, the form itself).
View* createView(forms::Control& control, QWidget* parent, Input& input);

}  // namespace qtui

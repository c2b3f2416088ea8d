// The views of the labels: a label's text in its font, auto-sized, pushed along its line by
// the label before it, wrapped where it must; a hyperlink label.
#pragma once

#include "qt/ControlWidget.h"

namespace qtui {

extern const ViewMaker kLabelView;
extern const ViewMaker kLinkView;

}  // namespace qtui

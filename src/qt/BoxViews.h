// The views of the controls that hold or show things: panels, group boxes, the status bar,
// pictures and the media player's buttons.
#pragma once

#include "qt/ControlWidget.h"

namespace qtui {

extern const ViewMaker kPanelView;
extern const ViewMaker kGroupBoxView;
extern const ViewMaker kStatusBarView;
extern const ViewMaker kImageView;
extern const ViewMaker kMediaPlayerView;

}  // namespace qtui

// The views of the controls that show a position in a range: the progress bar, the gauge
// and the track bar (whose moves go to the control as slides).
#pragma once

#include "qt/ControlWidget.h"

namespace qtui {

extern const ViewMaker kProgressBarView;
extern const ViewMaker kGaugeView;
extern const ViewMaker kTrackBarView;

}  // namespace qtui

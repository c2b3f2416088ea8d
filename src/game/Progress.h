// The count of a progress window: a timer moves a bar one step a tick until the bar is full.
// The dial-up, download, hacking, installation and play windows all count this way; what each
// does once its bar is full is its own rule.
#pragma once

#include "forms/Controls.h"

namespace game {

// Whether the bar stands at its maximum, read from the bar as it is now.
inline bool progressFull(const forms::Range& bar) { return bar.position() == bar.max(); }

// One tick of the count: the bar moves one step on. True when it has just reached its maximum.
inline bool stepProgress(forms::Range& bar) {
    bar.setPosition(bar.position() + 1);
    return progressFull(bar);
}

// A finished count starts over: the bar back at 0 and its timer stopped.
inline void restartProgress(forms::Range& bar, forms::Timer& timer) {
    bar.setPosition(0);
    timer.setTimerEnabled(false);
}

}  // namespace game

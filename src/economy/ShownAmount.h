// Hover, then click: the shop windows and the leisure window show an item's amount (a price, a
// size) in one label of their window whenever the item is pointed at, and a click takes the
// amount that label shows at that moment, whichever item put it there. The label keeps its text
// for the whole run; an item activated from the keyboard before any pointing finds it empty, and
// reading it fails (the error box) before anything has changed.
#pragma once

#include <cstdint>

#include "forms/Controls.h"

namespace game {

// The pointing rule: the label shows the amount as plain decimal text.
void showAmount(forms::Control& shown, std::int32_t amount);

// The first steps of a click: reads the amount shown, then the budget (the money, the free disk
// space); true when the amount is within the budget, equal included. Throws forms::Failure when
// either text is no number, the amount shown first.
bool shownAmountFits(const forms::Control& shown, const forms::Control& budget);

// The paying step: the budget less the amount shown, both read afresh, wrapping around at the
// 32-bit limits.
void payShownAmount(forms::Control& budget, const forms::Control& shown);

}  // namespace game

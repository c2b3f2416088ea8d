/*
 * Keeps the pending amount only as a label's text, written on pointing and parsed again at each
 * step of a click.
 */
#include "economy/ShownAmount.h"

#include "state/Fields.h"
#include "state/NumberText.h"

namespace game {

void showAmount(forms::Control& shown, std::int32_t amount) { state::writeNumber(shown, amount); }

bool shownAmountFits(const forms::Control& shown, const forms::Control& budget) {
    // Read in a statement of its own, because C++ leaves the evaluation order of the operands of
    // <= open.
    const std::int32_t amount = state::readNumber(shown);
    return amount <= state::readNumber(budget);
}

void payShownAmount(forms::Control& budget, const forms::Control& shown) {
    const std::int32_t have = state::readNumber(budget);
    const std::int32_t amount = state::readNumber(shown);
    state::writeNumber(budget, state::wrapSubtract(have, amount));
}

}  // namespace game

// The windows that keep their like controls in one table (the shops, the leisure, the games and
// the jobs) find a control's row by the control itself: a handler names its control, the row
// gives that control's own constants.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

namespace game {

// The row of `table` whose `member` names `control` of `window`. Every control that a handler
// names has a row, so the search always finds one.
template <class Row, std::size_t N, class Window, class Control>
const Row& rowOf(const std::array<Row, N>& table, Control Window::*Row::*member,
                 const Window& window, const Control& control) {
    return *std::find_if(table.begin(), table.end(),
                         [&](const Row& row) { return &(window.*(row.*member)) == &control; });
}

}  // namespace game

// A window's binding point for its single controls: one row a handler, holding the game's own
// name of the handler (so that a name the game uses finds its row with grep), the control and
// the behaviour. The name also says the event: "...Click", "...MouseMove" or "...Change". The
// windows whose like controls stand in one table (the shops, the leisure, the games, the jobs)
// keep the same columns in their own rows.
#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

#include "forms/Controls.h"

namespace game {

struct Binding {
    std::string_view handler;
    forms::Control& control;
    forms::Handler action;
};

// The event a handler name binds.
inline forms::Handler& eventOf(forms::Control& control, std::string_view handler) {
    if (handler.ends_with("Click")) return control.onClick;
    if (handler.ends_with("MouseMove")) return control.onMouseMove;
    if (handler.ends_with("Change")) return control.onChange;
    throw std::logic_error("no event for the handler name " + std::string(handler));
}

inline void bind(std::initializer_list<Binding> bindings) {
    for (const Binding& b : bindings) eventOf(b.control, b.handler) = b.action;
}

}  // namespace game

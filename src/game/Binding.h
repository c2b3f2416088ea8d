// A window's binding point for its single controls: one row a handler, holding the game's own
// name of the handler (so that a name the game uses finds its row with grep), the control and
// the behaviour. The name also says the event: "...Click", "...MouseMove" or "...Change". The
// windows whose like controls stand in one table (the shops, the leisure, the games, the jobs)
// keep the same columns in their own rows.
#pragma once

#include <exception>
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

// The behaviour under the handler's name: a programming error in it (anything but the toolkit's
// Failure, which is a game message) leaves as a logic_error that names the handler, the original
// nested in it.
inline forms::Handler named(std::string_view handler, forms::Handler action) {
    return [handler, action = std::move(action)] {
        try {
            action();
        } catch (const forms::Failure&) {
            throw;
        } catch (const std::exception& e) {
            std::throw_with_nested(std::logic_error(std::string(handler) + ": " + e.what()));
        }
    };
}

// The event a handler name binds.
inline forms::Handler& eventOf(forms::Control& control, std::string_view handler) {
    if (handler.ends_with("Click")) return control.onClick;
    if (handler.ends_with("MouseMove")) return control.onMouseMove;
    if (handler.ends_with("Change")) return control.onChange;
    throw std::logic_error("no event for the handler name " + std::string(handler));
}

inline void bind(std::initializer_list<Binding> bindings) {
    for (const Binding& b : bindings) eventOf(b.control, b.handler) = named(b.handler, b.action);
}

}  // namespace game

// The renderer's side of a control: a view keeps one Qt object in step with its control, and turns
// the player's input into actions. Qt callbacks never run game handlers: they post an action, and
// the event loop runs it later on its own stack frame (QtPlatform::waitEvent).
#pragma once

#include <functional>

#include "forms/Application.h"

class QWidget;

namespace qtui {

// A set of forms::Prop values.
using Props = unsigned;
inline constexpr Props prop(forms::Prop p) { return 1u << static_cast<unsigned>(p); }
inline constexpr Props kAllProps = ~0u;

using Action = std::function<void(forms::Application&)>;

// Where views post the player's actions.
class Input {
public:
    // `subject`, if given, is brought back in step with its control once the action has run:
    // a refused click leaves an option or a menu check as the game has it.
    virtual void post(forms::Control* subject, Action action) = 0;

protected:
    ~Input() = default;
};

class View : public forms::PlatformView {
public:
    virtual void sync(Props props) = 0;
    // The widget that holds the control's children, if it can have any.
    virtual QWidget* container() { return nullptr; }
    // Its control is being destroyed: the view goes with it, or lets go of it.
    virtual void release() { delete this; }
};

inline View* viewOf(const forms::Control& c) { return static_cast<View*>(c.view); }

}  // namespace qtui

/*
 * Carries a window from registration with the application through sizing and showing to closing.
 * Closing a modal form only records mrCancel, and closeModal puts the question to queryClose;
 * otherwise close asks at once and hides the form. Activation handlers go through
 * Application::dispatch, while the close handlers are called directly.
 */
#include "forms/Form.h"

#include <algorithm>

#include "forms/Application.h"

namespace forms {

Form::Form(Application& app, std::string name)
    : Control(nullptr, std::move(name), Kind::Form), app_(app) {
    // Until this runs form_ is null, and a setter that reports a change would dereference it.
    setOwnForm(this);
    app_.addForm(this);
}

Form::~Form() { app_.removeForm(this); }

void Form::unregisterControl(Control* c) { std::erase(controls_, c); }

int Form::clientWidth() const { return saturated(std::int64_t{width()} - kFrameWidth); }

int Form::clientHeight() const {
    return saturated(std::int64_t{height()} - kFrameHeight - (mainMenu_ ? kMenuHeight : 0));
}

void Form::setClientSize(int width, int height) {
    // Adds what clientHeight subtracts: a client height of 300 becomes 327, or 346 with a menu.
    // Set the menu first, since setMainMenu does not resize the form.
    setBounds({left(), top(), saturated(std::int64_t{width} + kFrameWidth),
               saturated(std::int64_t{height} + kFrameHeight + (mainMenu_ ? kMenuHeight : 0))});
}

void Form::setStayOnTop(bool on) {
    if (stayOnTop_ == on) return;
    stayOnTop_ = on;
    changed(Prop::Other);
}

Control* Form::find(std::string_view name) const {
    auto it = std::find_if(controls_.begin(), controls_.end(),
                           [name](const Control* c) { return c->name() == name; });
    return it == controls_.end() ? nullptr : *it;
}

Button* Form::defaultButton() const {
    for (Control* c : controls_) {
        if ((c->kind() == Kind::Button) && static_cast<Button*>(c)->isDefault() && c->showing()) {
            return static_cast<Button*>(c);
        }
    }
    return nullptr;
}

void Form::showForm() {
    if (visible()) return;
    if (centered_) {
        Rect s = app_.platform().screen();
        setBounds({s.left + (s.width - width()) / 2, s.top + (s.height - height()) / 2, width(),
                   height()});
    }
    setVisible(true);
    app_.dispatch(onActivate);
}

void Form::hideForm() {
    if (!visible()) return;
    setVisible(false);
    app_.dispatch(onDeactivate);
}

int Form::showModal() { return app_.runModal(*this); }

// onClose runs only once onCloseQuery has agreed; a handler that is not set agrees.
bool Form::queryClose() {
    bool canClose = true;
    if (onCloseQuery) onCloseQuery(canClose);
    if (!canClose) return false;
    CloseAction action = CloseAction::Hide;
    if (onClose) onClose(action);
    return action != CloseAction::None;
}

void Form::closeModal() {
    if (!queryClose()) modalResult_ = mrNone;
}

void Form::close() {
    if (modal_) {
        // The close handlers are left to closeModal; calling queryClose here as well would run
        // them twice.
        modalResult_ = mrCancel;
        return;
    }
    if (!queryClose()) return;
    hideForm();
    if (this == app_.mainForm()) app_.terminate();
}

}  // namespace forms

/*
 * Turns the player's actions into changes of controls and calls of handlers, and runs the nested
 * loops in which modal things wait. An action enters through perform and apply and reaches a do
 * method, which returns a reason if the action cannot be done, else changes the control and
 * dispatches its handler. A handler may open a modal thing: its frame goes on frames_, and its
 * loop calls waitEvent until a later action leaves an answer in the object the top frame points
 * to. The same stack decides which controls can be used. ProgramEnded unwinds these loops up to
 * run.
 */
#include "forms/Application.h"

#include <algorithm>
#include <cctype>
#include <iostream>

namespace forms {

// Keeps the stack of open modal things in step with the nested loops, however a loop is left.
class Application::FramePush {
public:
    // Pushing and popping are tied to a scope, so the frame also goes when ProgramEnded or a
    // Failure unwinds the loop. The frame holds bare pointers: the form, box or dialog must
    // outlive this object.
    FramePush(Application& app, Frame frame) : app_(app) { app_.frames_.push_back(frame); }
    ~FramePush() { app_.frames_.pop_back(); }
    FramePush(const FramePush&) = delete;
    FramePush& operator=(const FramePush&) = delete;

private:
    Application& app_;
};

Application::Application(Platform& platform) : platform_(platform) {}

const char* buttonName(MsgButton button) {
    switch (button) {
        case MsgButton::OK:
            return "OK";
        case MsgButton::Yes:
            return "Yes";
        case MsgButton::No:
            return "No";
        case MsgButton::Cancel:
            return "Cancel";
        case MsgButton::None:
            break;
    }
    return "None";
}

// Finds the end of the first kMaxBoxLines lines, then shortens that further if it exceeds
// kMaxBoxBytes. The bounds apply to the text kept: the note about the cut comes on top of them.
std::string boxText(std::string text) {
    std::size_t lines = 0;
    std::size_t end = 0;
    while (end < text.size() && lines < kMaxBoxLines) {
        // Without a further line break, find gives npos, min makes it the size, and end lands one
        // past the text. For "a\nb", end goes 2, then 4, which ends the loop and is clamped to 3
        // below.
        end = std::min(text.find('\n', end), text.size()) + 1;
        ++lines;
    }
    end = std::min(end, text.size());
    if (end == text.size() && text.size() <= kMaxBoxBytes) return text;
    if (end > kMaxBoxBytes) {
        // Within the bound: up to the last line break or blank, else before a character.
        end = kMaxBoxBytes;
        // The search includes the byte at kMaxBoxBytes itself, so a blank just after the bound
        // still lets the full 1000 bytes stay. A blank at position 0 is passed over, since cutting
        // there would leave nothing. Without a usable blank, end steps back over UTF-8
        // continuation bytes (10xxxxxx), so that no character is split.
        const std::size_t blank = text.find_last_of("\n ", end);
        if (blank != std::string::npos && blank > 0) {
            end = blank;
        } else {
            while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
        }
    }
    // Taken before the resize, because the note gives the length of the whole text. The blanks and
    // line breaks left at the cut are then dropped, so the dots follow the last word directly.
    const std::size_t all = text.size();
    text.resize(end);
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    return text + "...\n(cut: the whole text has " + std::to_string(all) + " bytes)";
}

void Application::setTitleFromExecutable(std::string_view path) {
    // Without a slash, find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is the
    // name. "/opt/GAME.x86" becomes "GAME.x86", then "GAME", and at last "Game".
    std::string_view name = path.substr(path.find_last_of('/') + 1);
    name = name.substr(0, name.find('.'));
    // A name such as ".x" is empty up to its full stop: the earlier title stays. The check also
    // keeps begin() + 1 below within the string.
    if (name.empty()) return;
    title_.assign(name);
    // The lambda takes an unsigned char because std::tolower is undefined for the negative values
    // a plain char may have.
    std::transform(title_.begin() + 1, title_.end(), title_.begin() + 1,
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
}

// Searches in creation order, so of two forms with the same name the older is found. Gives null if
// there is none.
Form* Application::findForm(std::string_view name) const {
    auto it = std::find_if(forms_.begin(), forms_.end(),
                           [name](const Form* f) { return f->name() == name; });
    return it == forms_.end() ? nullptr : *it;
}

// The main form is whichever stands first in forms_, so removing the first form makes the next one
// the main form.
void Application::removeForm(Form* form) { std::erase(forms_, form); }

// The loop has no exit of its own: it is left by an exception. ProgramEnded is the normal end and
// stops here, while other exceptions pass on to the caller.
void Application::run() {
    try {
        if (Form* main = mainForm()) main->showForm();
        for (;;) waitEvent();
    } catch (const ProgramEnded&) {
    }
}

void Application::terminate() {
    // Set before the throw, so that the end holds even if something on the way swallows
    // ProgramEnded: the next waitEvent, runModal, messageBox or runDialog throws it again.
    ended_ = true;
    platform_.programEnded();
    throw ProgramEnded{};
}

void Application::waitEvent() {
    if (ended_) throw ProgramEnded{};
    platform_.waitEvent(*this);
    // The program may have ended while the platform waited. Checking again here stops the calling
    // loop before it looks at its result or does further work.
    if (ended_) throw ProgramEnded{};
}

// A control without a handler is no error. A Failure skips the rest of the handler but not the
// code after dispatch, so the player's action still counts as done.
void Application::dispatch(const Handler& handler) {
    if (!handler) return;
    try {
        handler();
    } catch (const Failure& failure) {
        // The error box is modal, so dispatch returns after it is answered. Timers may meanwhile
        // run further handlers, whose own failures open boxes inside this one.
        showFailure(failure.text());
    }
}

bool Application::roomForAnotherLoop() {
    // Asked before the frame is pushed: with 63 frames open the 64th may still open, and with 64
    // the next is refused.
    if (frames_.size() < kMaxNesting) return true;
    if (!loopsRefused_) {
        std::cerr << title_ << ": " << kMaxNesting
                  << " windows are open one inside another; further ones are not opened\n";
    }
    loopsRefused_ = true;
    return false;
}

// Shows the form and loops until it has a result that closeModal lets stand. When refused for
// depth, it returns mrCancel without showing the form or touching its previous result.
int Application::runModal(Form& form) {
    if (ended_) throw ProgramEnded{};
    if (!roomForAnotherLoop()) return mrCancel;
    form.modal_ = true;
    // Cleared before the form is shown: a result from an earlier run would close it at once, and
    // one set by code that runs during showForm must not be lost.
    form.modalResult_ = mrNone;
    try {
        // The frame lives as long as the try block. On each way out the form has left the stack
        // before hideForm runs, or before the exception goes on.
        FramePush frame(*this, Frame{&form, nullptr, nullptr});
        form.showForm();
        for (;;) {
            // Tested before the first wait, so a form that got its result while being shown closes
            // without needing another event.
            if (form.modalResult_ != mrNone) {
                form.closeModal();
                // The result is read again because closeModal may have changed it: if it is mrNone
                // now, the form stays open and the loop goes on.
                if (form.modalResult_ != mrNone) break;
            }
            waitEvent();
        }
    } catch (const Failure&) {
        // A failure of the form's own closing: the form goes away as the toolkit's does.
        form.modal_ = false;
        // Hidden before the rethrow, so that the form no longer shows when the dispatch further
        // out opens the error box for this failure.
        form.hideForm();
        throw;
    } catch (...) {
        // The program or the scenario has ended: everything stays as it stands.
        form.modal_ = false;
        throw;
    }
    form.modal_ = false;
    form.hideForm();
    return form.modalResult_;
}

// Opens the box and waits in a nested loop for one of its buttons. The list must not be empty,
// since the default button may have to be its first one.
MsgButton Application::messageBox(MessageIcon icon, std::string title, std::string text,
                                  std::vector<MsgButton> buttons) {
    if (ended_) throw ProgramEnded{};
    MessageBox box;
    box.icon = icon;
    box.title = std::move(title);
    box.text = boxText(std::move(text));
    box.buttons = std::move(buttons);
    auto has = [&box](MsgButton b) {
        return std::find(box.buttons.begin(), box.buttons.end(), b) != box.buttons.end();
    };
    // Enter prefers OK, then Yes, then the first button; Esc prefers Cancel, then No, then OK.
    // With Yes, No and Cancel that gives Yes and Cancel; with OK alone, OK for both; with Yes
    // alone, Esc has no button.
    box.defaultButton = has(MsgButton::OK)    ? MsgButton::OK
                        : has(MsgButton::Yes) ? MsgButton::Yes
                                              : box.buttons.front();
    box.escapeButton = has(MsgButton::Cancel) ? MsgButton::Cancel
                       : has(MsgButton::No)   ? MsgButton::No
                       : has(MsgButton::OK)   ? MsgButton::OK
                                              : MsgButton::None;
    // Comes after the choice of buttons, because a refused box answers with one of them. A Yes and
    // No box that finds no room answers No. Its text does not become lastMessage_.
    if (!roomForAnotherLoop()) {
        return box.escapeButton != MsgButton::None ? box.escapeButton : box.defaultButton;
    }
    // The box is a local object that doAnswer and doAnswerKey reach through this frame. Declared
    // after the box, the frame is popped before the box is destroyed.
    FramePush frame(*this, Frame{nullptr, &box, nullptr});
    lastMessage_ = box.text;
    platform_.messageOpened(box);
    try {
        while (box.result == MsgButton::None) waitEvent();
    } catch (...) {
        // The platform was told that the box opened, so it is told of the closing on this way out
        // too, while the box still exists.
        platform_.messageClosed(box);
        throw;
    }
    platform_.messageClosed(box);
    return box.result;
}

void Application::information(std::string text) {
    messageBox(MessageIcon::Information, "Information", std::move(text), {MsgButton::OK});
}

void Application::error(std::string text) {
    messageBox(MessageIcon::Error, "Error", std::move(text), {MsgButton::OK});
}

void Application::plain(std::string text) {
    messageBox(MessageIcon::None, title_, std::move(text), {MsgButton::OK});
}

void Application::showFailure(const std::string& text) {
    // A NUL byte shows as a blank, as the rest of the text and the full stop after it.
    std::string shown = text;
    std::replace(shown.begin(), shown.end(), '\0', ' ');
    messageBox(MessageIcon::Error, title_, shown + ".", {MsgButton::OK});
}

void Application::warn(const std::string& text) const {
    std::cerr << title_ << ": " << text << '\n';
}

bool Application::runDialog(Dialog& dialog) {
    if (ended_) throw ProgramEnded{};
    // A Dialog may be run more than once, so the old answer is cleared first. This comes before
    // the depth check, so a refused dialog also reads as not accepted. The file name, font and
    // colour stay, as they may be starting values.
    dialog.answered = false;
    dialog.accepted = false;
    if (!roomForAnotherLoop()) return false;
    FramePush frame(*this, Frame{nullptr, nullptr, &dialog});
    platform_.dialogOpened(dialog);
    try {
        while (!dialog.answered) waitEvent();
    } catch (...) {
        platform_.dialogClosed(dialog);
        throw;
    }
    platform_.dialogClosed(dialog);
    return dialog.accepted;
}

// Gives null while a box or a dialog is on top, since its frame has no form; the form underneath
// then takes no input. With nothing modal open, the main form is active, if it is visible.
Form* Application::activeForm() const {
    if (frames_.empty()) {
        Form* main = mainForm();
        return main && main->visible() ? main : nullptr;
    }
    return frames_.back().form;
}

MessageBox* Application::activeBox() const {
    return frames_.empty() ? nullptr : frames_.back().box;
}

Dialog* Application::activeDialog() const {
    return frames_.empty() ? nullptr : frames_.back().dialog;
}

// Gives the first reason that applies, from the outside in: something modal above, another window,
// hidden, disabled. An empty text means the control can be used now.
std::string Application::canUse(Control& c) const {
    if (activeBox()) return "a message box is open";
    if (activeDialog()) return "a dialog is open";
    Form& form = c.form();
    if (activeForm() != &form) return "window " + form.name() + " is not active";
    if (!c.showing()) return "hidden";
    if (!c.usable()) return "disabled";
    if (c.kind() == Kind::MenuItem) {
        // The item itself has just been tested; this climbs its parents, because an item inside a
        // disabled submenu cannot be reached.
        for (auto* item = static_cast<MenuItem&>(c).parentItem(); item; item = item->parentItem()) {
            if (!item->enabled()) return "disabled";
        }
    }
    return {};
}

// Does what a kind of control does by itself and then calls its click handler, so the handler
// finds the new state. Callers check first that the control can be used.
void Application::activate(Control& c) {
    if (c.kind() == Kind::Button || c.kind() == Kind::SpeedButton) {
        auto& button = static_cast<Button&>(c);
        // Set before onClick, so the handler can still change or clear it. The form does not close
        // here: runModal sees the result once control is back in its loop.
        if (button.modalResult() != mrNone) c.form().setModalResult(button.modalResult());
    } else if (c.kind() == Kind::RadioButton) {
        static_cast<RadioButton&>(c).setChecked(true);
    } else if (c.kind() == Kind::Link) {
        // A failed opening beeps but does not count as a refusal, and the click handler runs all
        // the same.
        if (!openAddress(static_cast<Link&>(c).address())) platform_.beep();
    }
    dispatch(c.onClick);
}

namespace {
bool alreadySelected(const Control& c) {
    return c.kind() == Kind::RadioButton && static_cast<const RadioButton&>(c).checked();
}
}  // namespace

std::string Application::doHover(Control& c) {
    if (std::string why = canUse(c); !why.empty()) return why;
    dispatch(c.onMouseMove);
    return {};
}

std::string Application::doClick(Control& c) {
    if (std::string why = canUse(c); !why.empty()) return why;
    if (alreadySelected(c)) return "already selected";
    // A mouse reaches a control before it clicks it, so the pointing handler runs first. The
    // software shop relies on this order: pointing shows an item's size, and the click installs at
    // the size shown.
    dispatch(c.onMouseMove);
    // Asked again, because the pointing handler may have disabled or hidden the control or changed
    // which window is active.
    if (std::string why = canUse(c); !why.empty()) return why;
    activate(c);
    return {};
}

// The keyboard's counterpart of doClick: the control must be able to take the focus, and no
// pointing handler runs.
std::string Application::doPress(Control& c) {
    if (std::string why = canUse(c); !why.empty()) return why;
    if (!kindTraits(c.kind()).takesFocus) return "takes no keyboard focus";
    if (alreadySelected(c)) return "already selected";
    activate(c);
    return {};
}

std::string Application::canType(Control& c) const {
    if (std::string why = canUse(c); !why.empty()) return why;
    if (c.kind() != Kind::Edit && c.kind() != Kind::Memo) return "not a text box";
    if (c.kind() == Kind::Memo && static_cast<Memo&>(c).readOnly()) return "read-only";
    return {};
}

std::string editText(const Control& c) {
    std::string text = c.caption();
    // Takes off one line break, not several: "ab\n\n" gives "ab\n". Without this, doType would add
    // its characters on a new line after the memo's last one.
    if (c.kind() == Kind::Memo && !text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

namespace {
void setText(Control& c, std::string_view text) {
    if (c.kind() == Kind::Memo) {
        static_cast<Memo&>(c).setText(text);
    } else {
        c.setCaption(text);
    }
}

}  // namespace

// Judges by the first byte alone: 0xC3 gives 2, 0xE2 gives 3. A continuation byte met out of place
// counts as 1, so a caller stepping through a text always moves on.
std::size_t utf8Length(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

// Types one character at a time with a change event after each, as a keyboard would: "né" is three
// bytes but two events.
std::string Application::doType(Control& c, std::string_view text) {
    if (std::string why = canType(c); !why.empty()) return why;
    for (std::size_t i = 0; i < text.size();) {
        // A character cut off at the end of the text is shortened to the bytes that are there,
        // which keeps i from running past the end.
        std::size_t n = std::min(utf8Length(static_cast<unsigned char>(text[i])), text.size() - i);
        // The text is read back from the control for each character, so what a change handler did
        // to it is kept and typed on to.
        setText(c, editText(c) + std::string(text.substr(i, n)));
        i += n;
        dispatch(c.onChange);
    }
    return {};
}

std::string Application::doClear(Control& c) {
    if (std::string why = canType(c); !why.empty()) return why;
    // Clearing an empty box succeeds without a change event, as nothing changed.
    if (c.caption().empty()) return {};
    setText(c, "");
    dispatch(c.onChange);
    return {};
}

std::string Application::doEdit(Control& c, std::string_view text) {
    if (std::string why = canType(c); !why.empty()) return why;
    // Compared with the text as the player sees it, so a memo's last line break does not count as
    // a difference and causes no change event.
    if (editText(c) == text) return {};
    setText(c, text);
    dispatch(c.onChange);
    return {};
}

std::string Application::doSlide(Control& c, int position) {
    if (std::string why = canUse(c); !why.empty()) return why;
    if (c.kind() != Kind::TrackBar) return "not a track bar";
    auto& bar = static_cast<Range&>(c);
    int before = bar.position();
    bar.setPosition(position);
    // Compares what the bar holds before and after, not what was asked for. If the bar does not
    // move, whatever the reason, no event is sent.
    if (bar.position() != before) dispatch(c.onChange);
    return {};
}

std::string Application::doMenu(MenuItem& item) {
    if (std::string why = canUse(item); !why.empty()) return why;
    if (item.isSeparator()) return "a separator";
    dispatch(item.onClick);
    return {};
}

namespace {
std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return out;
}
}  // namespace

// A key that has no effect is no refusal: once the form is active, the answer is empty whether or
// not something reacted.
std::string Application::doKey(Form& form, std::string_view keys) {
    if (activeBox()) return "a message box is open";
    if (activeDialog()) return "a dialog is open";
    if (activeForm() != &form) return "window " + form.name() + " is not active";
    std::string chord = lower(keys);
    if (chord == "enter") {
        Button* button = form.defaultButton();
        if (button && button->usable()) activate(*button);
        return {};
    }
    for (Control* c : form.allControls()) {
        if (c->kind() != Kind::MenuItem) continue;
        auto& item = static_cast<MenuItem&>(*c);
        // Case does not matter: "Ctrl+S" matches "ctrl+s". The first item with the shortcut takes
        // the key even if it cannot be used just then; later items with the same shortcut are not
        // tried.
        if (!item.shortcut().empty() && lower(item.shortcut()) == chord) {
            if (canUse(item).empty()) dispatch(item.onClick);
            return {};
        }
    }
    return {};
}

std::string Application::refuseUnlessBox() const {
    return activeBox() ? std::string() : std::string("no message box is open");
}

std::string Application::doAnswer(MsgButton button) {
    if (std::string why = refuseUnlessBox(); !why.empty()) return why;
    MessageBox& box = *activeBox();
    if (std::find(box.buttons.begin(), box.buttons.end(), button) == box.buttons.end()) {
        return "the message box has no such button";
    }
    // This only leaves the answer. The box closes when messageBox's loop looks at the result,
    // after the current waitEvent has returned.
    box.result = button;
    return {};
}

std::string Application::doAnswerKey(std::string_view key) {
    if (std::string why = refuseUnlessBox(); !why.empty()) return why;
    MessageBox& box = *activeBox();
    // Whatever is not Enter counts as Esc. In a box with Yes alone, Esc has no button and the key
    // is refused.
    MsgButton button = lower(key) == "enter" ? box.defaultButton : box.escapeButton;
    if (button == MsgButton::None) return "the key does nothing here";
    box.result = button;
    return {};
}

std::string Application::doClose(Form& form) {
    if (activeBox()) return "a message box is open";
    if (activeDialog()) return "a dialog is open";
    if (activeForm() != &form || !form.visible()) return "window " + form.name() + " is not active";
    // Closing goes through dispatch, so a Failure it throws is shown in the error box like a
    // handler's.
    dispatch([&form] { form.close(); });
    return {};
}

namespace {
// Gives the reason why the open dialog cannot take this kind of answer. An empty result also tells
// the caller that the dialog is not null. Open and Save dialogs both take a file.
std::string answerDialog(Dialog* dialog, bool wantsFile, bool wantsFont, bool wantsColor) {
    if (!dialog) return "no dialog is open";
    bool isFile = dialog->kind == Dialog::Kind::Open || dialog->kind == Dialog::Kind::Save;
    if ((wantsFile && !isFile) || (wantsFont && dialog->kind != Dialog::Kind::Font) ||
        (wantsColor && dialog->kind != Dialog::Kind::Color)) {
        return "the open dialog asks for something else";
    }
    return {};
}
}  // namespace

std::string Application::doFile(const std::string& path) {
    Dialog* dialog = activeDialog();
    if (std::string why = answerDialog(dialog, true, false, false); !why.empty()) return why;
    dialog->fileName = path;
    // Set after the value, and ends the wait in runDialog, which returns accepted to the code that
    // asked.
    dialog->answered = dialog->accepted = true;
    return {};
}

std::string Application::doFont(const Font& font) {
    Dialog* dialog = activeDialog();
    if (std::string why = answerDialog(dialog, false, true, false); !why.empty()) return why;
    dialog->font = font;
    dialog->answered = dialog->accepted = true;
    return {};
}

std::string Application::doColor(Color color) {
    Dialog* dialog = activeDialog();
    if (std::string why = answerDialog(dialog, false, false, true); !why.empty()) return why;
    dialog->color = color;
    dialog->answered = dialog->accepted = true;
    return {};
}

// Fits a dialog of any kind, so the kind is not checked. The file name, font and colour are left
// as they were.
std::string Application::doCancel() {
    Dialog* dialog = activeDialog();
    if (!dialog) return "no dialog is open";
    dialog->answered = true;
    dialog->accepted = false;
    return {};
}

std::string Application::doMedia(Control& c, MediaOp op) {
    if (std::string why = canUse(c); !why.empty()) return why;
    if (c.kind() != Kind::MediaPlayer) return "not a media player";
    auto& player = static_cast<MediaPlayer&>(c);
    // Run through dispatch, so a Failure from the player's own methods opens the error box instead
    // of leaving through the loops.
    dispatch([&player, op] {
        if (op == MediaOp::Pause) {
            player.pause();
        } else if (op == MediaOp::Stop) {
            player.stop();
        } else {
            player.play();
        }
    });
    return {};
}

// The platform answers with an empty text on success. A failure goes to the tap and also back to
// the caller, who decides what to do about it.
std::string Application::media(MediaPlayer& player, MediaOp op) {
    std::string failure = platform_.media(player, op);
    if (tap_ && !failure.empty()) {
        tap_->failed(
            {.kind = PlatformFailure::Kind::Media, .player = &player, .op = op, .text = failure});
    }
    return failure;
}

bool Application::openAddress(const std::string& address) {
    const bool opened = platform_.openAddress(address);
    if (tap_ && !opened) tap_->failed({.kind = PlatformFailure::Kind::Open, .subject = address});
    return opened;
}

bool Application::launch(const std::string& program) {
    const bool started = platform_.launch(program);
    if (tap_ && !started) tap_->failed({.kind = PlatformFailure::Kind::Launch, .subject = program});
    return started;
}

// Returns after the action's handler is done. If the handler opens a box, the action that answers
// it is heard, and perhaps refused, inside this call, so an outer refusal can reach the tap after
// inner ones. When the program ends, the exception passes through and nothing is returned.
std::string Application::perform(const Input& input) {
    if (tap_) tap_->heard(input);
    std::string why = apply(input);
    if (tap_ && !why.empty()) tap_->refused(input, why);
    return why;
}

// The input must carry what its action uses: a form for Key and Close, a control for those that
// act on one. These pointers are followed without a check.
std::string Application::apply(const Input& in) {
    switch (in.action) {
        case Action::Hover:
            return doHover(*in.control);
        case Action::Click:
            return doClick(*in.control);
        case Action::Press:
            return doPress(*in.control);
        case Action::Type:
            return doType(*in.control, in.text);
        case Action::Clear:
            return doClear(*in.control);
        case Action::Edit:
            return doEdit(*in.control, in.text);
        case Action::Slide:
            return doSlide(*in.control, in.position);
        case Action::Menu:
            return doMenu(static_cast<MenuItem&>(*in.control));
        case Action::Key:
            return doKey(*in.form, in.text);
        case Action::Answer:
            // One action covers both ways to answer: with no button named, the text is taken as
            // the key.
            return in.button != MsgButton::None ? doAnswer(in.button) : doAnswerKey(in.text);
        case Action::Close:
            return doClose(*in.form);
        case Action::File:
            return doFile(in.text);
        case Action::Cancel:
            return doCancel();
        case Action::Font:
            return doFont(in.font);
        case Action::Color:
            return doColor(in.color);
        case Action::Media:
            return doMedia(*in.control, in.media);
    }
    return {};
}

std::string Application::hover(Control& c) {
    return perform({.action = Action::Hover, .control = &c});
}
std::string Application::click(Control& c) {
    return perform({.action = Action::Click, .control = &c});
}
std::string Application::press(Control& c) {
    return perform({.action = Action::Press, .control = &c});
}
std::string Application::type(Control& c, std::string_view text) {
    return perform({.action = Action::Type, .control = &c, .text = std::string(text)});
}
std::string Application::clear(Control& c) {
    return perform({.action = Action::Clear, .control = &c});
}
std::string Application::edit(Control& c, std::string_view text) {
    return perform({.action = Action::Edit, .control = &c, .text = std::string(text)});
}
std::string Application::slide(Control& c, int position) {
    return perform({.action = Action::Slide, .control = &c, .position = position});
}
std::string Application::pickMenu(MenuItem& item) {
    return perform({.action = Action::Menu, .control = &item});
}
std::string Application::key(Form& form, std::string_view keys) {
    return perform({.action = Action::Key, .form = &form, .text = std::string(keys)});
}
std::string Application::answer(MsgButton button) {
    return perform({.action = Action::Answer, .button = button});
}
// Leaves the button out, which is how apply tells a key from a named button. For the same reason,
// answer(MsgButton::None) ends up as a key with an empty text, which counts as Esc.
std::string Application::answerKey(std::string_view key) {
    return perform({.action = Action::Answer, .text = std::string(key)});
}
std::string Application::closeWindow(Form& form) {
    return perform({.action = Action::Close, .form = &form});
}
std::string Application::answerFile(const std::string& path) {
    return perform({.action = Action::File, .text = path});
}
std::string Application::answerFont(const Font& font) {
    return perform({.action = Action::Font, .font = font});
}
std::string Application::answerColor(Color color) {
    return perform({.action = Action::Color, .color = color});
}
std::string Application::cancelDialog() { return perform({.action = Action::Cancel}); }
// Takes any control, since doMedia checks the kind and refuses one that is not a media player.
std::string Application::useMedia(Control& player, MediaOp op) {
    return perform({.action = Action::Media, .control = &player, .media = op});
}

}  // namespace forms

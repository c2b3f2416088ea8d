// The application: the forms in creation order, the stack of open modal things (forms, message
// boxes, system dialogs), the one scheduler, and the player's input.
//
// Contract:
// - Every modal thing runs a nested loop that calls Platform::waitEvent until it is answered;
//   while it waits, every enabled timer keeps firing, re-entrantly.
// - Ending the program (closing the main form) throws ProgramEnded, which unwinds every nested
//   loop at once: code after a modal call does no further work. run() returns normally.
// - A handler's Failure is caught where the event was dispatched and shown in the error box:
//   the program's title, the error icon, the failure's text with a full stop, one OK.
// - Modal loops nest at most kMaxNesting deep (a box at every tick of a timer, or a failure's,
//   would open inside the last until the stack runs out): beyond that a message box, a modal form
//   or a dialog is not opened, and standard error says so once. The code that asked goes on as if
//   the player had dismissed it: a box answers its Esc button (else its default one), a form
//   mrCancel, a dialog false. A failure still stops its handler.
// - Any exception but a Failure is a programming error: it is not caught, and ends the program
//   (or fails the test).
// - Player input (hover, click, ...) returns the empty text when done, or why a person could not
//   do it at that moment (disabled, hidden, another window above, ...).
// - An input tap, if set, hears each player action (Input), in the order the actions arrive,
//   before it runs (refused ones included), and then the refusal of each refused one; and each
//   failure of the platform (a sound, an address, a program), as it is answered.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/Input.h"
#include "forms/Platform.h"
#include "forms/Scheduler.h"

namespace forms {

struct MessageBox {
    MessageIcon icon = MessageIcon::None;
    std::string title;
    std::string text;
    std::vector<MsgButton> buttons;
    MsgButton defaultButton = MsgButton::None;  // Enter
    MsgButton escapeButton = MsgButton::None;   // Esc
    MsgButton result = MsgButton::None;
    PlatformView* view = nullptr;  // renderer data
};

struct Dialog {
    enum class Kind { Open, Save, Font, Color };
    Kind kind = Kind::Open;
    std::string title;
    std::string filter;
    std::string fileName;   // the answer of a file dialog
    Font font;              // the font dialog's font, in and out
    Color color = clWhite;  // the colour dialog's colour, in and out
    bool answered = false;
    bool accepted = false;
    PlatformView* view = nullptr;
};

// Hears the player's actions and the platform's failures (the recorder).
class InputTap {
public:
    virtual void failed(const PlatformFailure& failure) = 0;
    virtual void heard(const Input& input) = 0;
    // The action just heard, or one heard before it when actions nested, was refused.
    virtual void refused(const Input& input, const std::string& reason) = 0;

protected:
    ~InputTap() = default;
};

// The text a message box shows: at most kMaxBoxLines lines and kMaxBoxBytes bytes of it, cut at
// a line break or a blank where it can be (else before a character), and then a line that says
// it is cut and how long it was. A text within both bounds is shown whole.
inline constexpr std::size_t kMaxBoxLines = 20;
inline constexpr std::size_t kMaxBoxBytes = 1000;
std::string boxText(std::string text);

// A message box button by its name: OK, Yes, No, Cancel.
const char* buttonName(MsgButton button);

// The text an edit or a memo shows, as the player edits it (a memo's last line break aside).
std::string editText(const Control& c);
// The bytes of the UTF-8 character that starts with `lead`.
std::size_t utf8Length(unsigned char lead);

class Application {
public:
    static constexpr std::size_t kMaxNesting = 64;

    explicit Application(Platform& platform);

    Platform& platform() const { return platform_; }
    Scheduler& scheduler() { return scheduler_; }

    // The program's title: the executable's name up to its first full stop, every letter after
    // the first in lower case.
    const std::string& title() const { return title_; }
    void setTitleFromExecutable(std::string_view path);

    const std::vector<Form*>& forms() const { return forms_; }
    // The program's state fields, in the order a platform lists them (the headless `state`).
    const std::vector<const Control*>& stateFields() const { return stateFields_; }
    void setStateFields(std::vector<const Control*> fields) { stateFields_ = std::move(fields); }
    // What the player sees of the game beyond its state fields (titles, notes, the status bar):
    // a recording's end compares them too.
    const std::vector<const Control*>& shownFields() const { return shownFields_; }
    void setShownFields(std::vector<const Control*> fields) { shownFields_ = std::move(fields); }
    // The text of the last message box opened, empty before the first.
    const std::string& lastMessage() const { return lastMessage_; }
    Form* findForm(std::string_view name) const;
    // The program's main form: the first one created. Closing it ends the program.
    Form* mainForm() const { return forms_.empty() ? nullptr : forms_.front(); }

    // Shows the main form and runs the event loop until the program ends.
    void run();
    bool ended() const { return ended_; }
    [[noreturn]] void terminate();

    // One step of any loop: throws ProgramEnded once the program has ended.
    void waitEvent();

    // Message boxes, each modal with its own loop.
    MsgButton messageBox(MessageIcon icon, std::string title, std::string text,
                         std::vector<MsgButton> buttons);
    void information(std::string text);         // "Information", one OK
    void error(std::string text);               // "Error", one OK
    void plain(std::string text);               // no icon, the program's title, one OK
    void showFailure(const std::string& text);  // the error box
    // On standard error after the program's name: what a box leaves unsaid (a file's reason).
    void warn(const std::string& text) const;
    // System dialogs: true when the player confirmed.
    bool runDialog(Dialog& dialog);

    // The innermost open things.
    Form* activeForm() const;
    MessageBox* activeBox() const;
    Dialog* activeDialog() const;

    // Player input: the action heard, then done.
    std::string perform(const Input& input);
    std::string hover(Control& c);
    std::string click(Control& c);
    std::string press(Control& c);
    std::string type(Control& c, std::string_view text);
    std::string clear(Control& c);
    // Replaces an edit's or memo's whole text, as a real text box reports a change: one change
    // event, if the text differs.
    std::string edit(Control& c, std::string_view text);
    std::string slide(Control& c, int position);
    std::string pickMenu(MenuItem& item);
    std::string key(Form& form, std::string_view keys);
    std::string answer(MsgButton button);
    std::string answerKey(std::string_view key);  // "Enter" or "Esc"
    std::string closeWindow(Form& form);
    std::string answerFile(const std::string& path);
    std::string answerFont(const Font& font);
    std::string answerColor(Color color);
    std::string cancelDialog();
    // A button of a media player's own: play, pause (which resumes a paused player) or stop.
    std::string useMedia(Control& player, MediaOp op);

    void setInputTap(InputTap* tap) { tap_ = tap; }

    // What the game asks of the platform beyond the renderer, its failures heard by the tap.
    std::string media(MediaPlayer& player, MediaOp op);
    bool openAddress(const std::string& address);
    bool launch(const std::string& program);

    // Runs a handler as the toolkit dispatches events: a Failure shows the error box; any other
    // exception leaves through every loop.
    void dispatch(const Handler& handler);

    // Called by controls and forms.
    void controlChanged(Control& c, Prop what) {
        if (what == Prop::Caption) scheduler_.noteChange();
        platform_.controlChanged(c, what);
    }
    void addForm(Form* form) { forms_.push_back(form); }
    void removeForm(Form* form);
    int runModal(Form& form);

private:
    struct Frame {
        Form* form = nullptr;
        MessageBox* box = nullptr;
        Dialog* dialog = nullptr;
    };
    class FramePush;

    std::string canUse(Control& c) const;
    std::string canType(Control& c) const;
    void activate(Control& c);
    std::string refuseUnlessBox() const;
    std::string apply(const Input& input);
    std::string doHover(Control& c);
    std::string doClick(Control& c);
    std::string doPress(Control& c);
    std::string doType(Control& c, std::string_view text);
    std::string doClear(Control& c);
    std::string doEdit(Control& c, std::string_view text);
    std::string doSlide(Control& c, int position);
    std::string doMenu(MenuItem& item);
    std::string doKey(Form& form, std::string_view keys);
    std::string doAnswer(MsgButton button);
    std::string doAnswerKey(std::string_view key);
    std::string doClose(Form& form);
    std::string doFile(const std::string& path);
    std::string doFont(const Font& font);
    std::string doColor(Color color);
    std::string doCancel();
    std::string doMedia(Control& player, MediaOp op);
    // Whether one more modal loop may open (at most kMaxNesting); says once on standard error
    // when not.
    bool roomForAnotherLoop();

    Platform& platform_;
    Scheduler scheduler_;
    std::string title_ = "zubrix";
    std::vector<Form*> forms_;
    std::vector<const Control*> stateFields_;
    std::vector<const Control*> shownFields_;
    std::string lastMessage_;
    std::vector<Frame> frames_;
    bool ended_ = false;
    bool loopsRefused_ = false;
    InputTap* tap_ = nullptr;
};

}  // namespace forms

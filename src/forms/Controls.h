// The controls of the window layer. A control keeps its design values (caption, place, size,
// font, colours, enabled, visible) and the game's windows read and write them by name. Every
// change is reported to the application, which hands it on to the platform's renderer; the layer
// itself never draws. Player input reaches a control only through Application, which checks that
// a person could do it and then runs the control's handlers.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/Types.h"

namespace forms {

class Form;
class Application;
class MenuItem;

enum class Kind {
    Form,
    Panel,
    GroupBox,
    Label,
    Link,
    Button,
    SpeedButton,
    RadioButton,
    Edit,
    Memo,
    StatusBar,
    Gauge,
    ProgressBar,
    TrackBar,
    Image,
    MediaPlayer,
    Timer,
    MenuItem,
};

// What the layer knows of a kind of control beyond its class, one row per kind (kindTraits):
// its name as the design calls it, whether it takes the keyboard focus (so `press` reaches it),
// and whether the access key of its caption (Alt and the letter after '&') presses it.
struct KindTraits {
    Kind kind;
    std::string_view name;
    bool takesFocus;
    bool pressedByAccessKey;
};
const KindTraits& kindTraits(Kind kind);

// What changed, so that a renderer updates only that.
enum class Prop {
    Caption,
    Bounds,
    Enabled,
    Visible,
    Font,
    Color,
    Checked,
    Position,
    Panels,
    Other
};

enum class Align { Left, Right, Center };

// A control that follows its parent's size: filling it, or along its bottom edge.
enum class Dock { None, Fill, Bottom };

using Handler = std::function<void()>;

class Control {
public:
    Control(Control* parent, std::string name, Kind kind);
    Control(Form& owner, std::string name, Kind kind);  // a menu item, a timer or a dialog
    // A control leaves its parent's and its form's lists, and its platform lets go of its view.
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& name() const { return name_; }
    Kind kind() const { return kind_; }
    Form& form() const { return *form_; }
    Control* parent() const { return parent_; }
    const std::vector<Control*>& children() const { return children_; }

    const std::string& caption() const { return caption_; }
    // Changes the caption; an equal text changes nothing (and copies nothing).
    void setCaption(std::string_view text);
    // Whole-text, case-sensitive equality: the lengths first, then the characters from the end
    // (two amounts of money differ in their last digits).
    bool captionIs(std::string_view text) const;

    // The caption read as a number by `parse`, kept until the caption changes: the game keeps its
    // numbers as caption text and reads them on every step of a rule.
    using NumberParse = std::optional<std::int32_t> (*)(std::string_view);
    std::optional<std::int32_t> captionNumber(NumberParse parse) const {
        if (numberParse_ != parse) parseCaption(parse);
        return number_;
    }
    // Sets the caption to `text`, which `parse` reads as `value`.
    void setNumberCaption(std::string_view text, NumberParse parse, std::int32_t value);

    const Rect& bounds() const { return bounds_; }
    int left() const { return bounds_.left; }
    int top() const { return bounds_.top; }
    int width() const { return bounds_.width; }
    int height() const { return bounds_.height; }
    void setBounds(Rect r);
    void setLeft(int left);
    void setWidth(int width);
    void setHeight(int height);
    // The area that docked children share: the whole control (a form: its client area).
    virtual int clientWidth() const { return bounds_.width; }
    virtual int clientHeight() const { return bounds_.height; }
    // Docks the control in its parent, `inset` pixels inside the parent's edge (its bevel).
    void setDock(Dock dock, int inset = 0);

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool visible() const { return visible_; }
    void setVisible(bool on);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

    // Shown on screen: this control, its parents and its form all visible.
    bool showing() const;
    // Takes input: this control and all its parents enabled.
    bool usable() const;

    // The font in force: the parent's unless the control has one of its own.
    const Font& font() const;
    bool hasOwnFont() const { return ownFont_; }
    void setFont(const Font& f);

    // The background colour in force: the parent's unless the control has one of its own.
    Color color() const;
    bool hasOwnColor() const { return ownColor_; }
    void setColor(Color c);

    const std::string& hint() const { return hint_; }
    void setHint(std::string text) { update(hint_, std::move(text), Prop::Other); }
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool on) { update(autoSize_, on, Prop::Bounds); }
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool on) { wordWrap_ = on; }
    // An auto-sized one-line label that would run out of its window breaks its lines instead, as
    // far from the window's right edge as it stands from its left (the messenger's note).
    bool wrapsAtWindowEdge() const { return wrapsAtWindowEdge_; }
    void setWrapsAtWindowEdge(bool on) { wrapsAtWindowEdge_ = on; }
    Align alignment() const { return alignment_; }
    void setAlignment(Align a) { alignment_ = a; }
    bool helpCursor() const { return helpCursor_; }
    void setHelpCursor(bool on) { helpCursor_ = on; }
    MenuItem* popupMenu() const { return popupMenu_; }
    void setPopupMenu(MenuItem* menu) { popupMenu_ = menu; }

    // Handlers bound by the window that owns the control.
    Handler onClick;
    Handler onMouseMove;
    Handler onChange;

    // Renderer data: whatever the platform keeps for this control.
    PlatformView* view = nullptr;

protected:
    void changed(Prop p);
    // Every setter: an equal value changes nothing; a new one tells the renderer what changed.
    template <class T>
    void update(T& field, T value, Prop p) {
        if (field == value) return;
        field = std::move(value);
        changed(p);
    }
    // The bounds changed: tell the renderer and move the docked children along.
    void boundsChanged();
    // A form is its own form; set by Form's constructor, once the Form exists.
    void setOwnForm(Form* self) { form_ = self; }

private:
    void attach();
    void placeDocked();
    void parseCaption(NumberParse parse) const;

    std::string name_;
    Kind kind_;
    Form* form_;
    Control* parent_;
    std::vector<Control*> children_;
    std::string caption_;
    // The parse of the caption by `numberParse_`; null: not parsed since the caption changed.
    mutable NumberParse numberParse_ = nullptr;
    mutable std::optional<std::int32_t> number_;
    Rect bounds_;
    Dock dock_ = Dock::None;
    int dockInset_ = 0;
    bool enabled_ = true;
    bool visible_;
    Font font_;
    bool ownFont_ = false;
    Color color_ = clBtnFace;
    bool ownColor_ = false;
    std::string hint_;
    bool autoSize_ = false;
    bool wordWrap_ = false;
    bool wrapsAtWindowEdge_ = false;
    Align alignment_ = Align::Left;
    bool helpCursor_ = false;
    MenuItem* popupMenu_ = nullptr;
};

// Construction helpers: name, caption and place in one line, as a window's designer lists them.
template <class C>
C& design(C& c, std::string_view caption, Rect r) {
    c.setCaption(caption);
    c.setBounds(r);
    return c;
}

// A panel's bevel, as the toolkit draws it: none, sunk or raised, a pixel wide.
enum class Bevel { None, Lowered, Raised };

// A panel has an outer bevel at its edge and an inner one just inside it; by default only the
// outer one, raised.
class Panel : public Control {
public:
    Panel(Control* parent, std::string name) : Control(parent, std::move(name), Kind::Panel) {}
    Bevel outerBevel() const { return outer_; }
    Bevel innerBevel() const { return inner_; }
    void setBevels(Bevel outer, Bevel inner) {
        update(outer_, outer, Prop::Other);
        update(inner_, inner, Prop::Other);
    }
    // How far inside its edge the bevels reach.
    int bevelWidth() const {
        return (outer_ != Bevel::None ? 1 : 0) + (inner_ != Bevel::None ? 1 : 0);
    }

private:
    Bevel outer_ = Bevel::Raised;
    Bevel inner_ = Bevel::None;
};

class GroupBox : public Control {
public:
    GroupBox(Control* parent, std::string name)
        : Control(parent, std::move(name), Kind::GroupBox) {}
};

class Label : public Control {
public:
    Label(Control* parent, std::string name);
};

// A hyperlink label: blue and underlined, red while pointed at; a click hands its address to the
// system and beeps when that fails.
class Link : public Control {
public:
    Link(Control* parent, std::string name);
    const std::string& address() const { return address_; }
    void setAddress(std::string a) { address_ = std::move(a); }

private:
    std::string address_;
};

class Button : public Control {
public:
    Button(Control* parent, std::string name, Kind kind = Kind::Button)
        : Control(parent, std::move(name), kind) {}
    int modalResult() const { return modalResult_; }
    void setModalResult(int mr) { modalResult_ = mr; }
    bool isDefault() const { return default_; }
    void setDefault(bool on) { update(default_, on, Prop::Other); }
    // The picture of a bitmap button ("ok" for the check mark), or empty.
    const std::string& glyph() const { return glyph_; }
    void setGlyph(std::string g) { update(glyph_, std::move(g), Prop::Other); }

private:
    int modalResult_ = mrNone;
    bool default_ = false;
    std::string glyph_;
};

// A flat button that takes no keyboard focus.
class SpeedButton : public Button {
public:
    SpeedButton(Control* parent, std::string name)
        : Button(parent, std::move(name), Kind::SpeedButton) {}
};

// An option button. The options with the same parent form one exclusive group.
class RadioButton : public Control {
public:
    RadioButton(Control* parent, std::string name)
        : Control(parent, std::move(name), Kind::RadioButton) {}
    bool checked() const { return checked_; }
    // Checks this option and clears the others of its group. No handler runs.
    void setChecked(bool on);

private:
    bool checked_ = false;
};

// A one-line text box; its caption is its text.
class Edit : public Control {
public:
    Edit(Control* parent, std::string name);
};

// A multi-line text: a list of lines whose caption is the lines joined, each ended by "\n".
class Memo : public Control {
public:
    Memo(Control* parent, std::string name);
    const std::vector<std::string>& lines() const { return lines_; }
    void setLines(std::vector<std::string> lines);
    // Replaces the lines with those of `text` (any of "\r\n", "\n", "\r" ends a line).
    void setText(std::string_view text);
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool on) { update(readOnly_, on, Prop::Other); }
    bool scrollBar() const { return scrollBar_; }
    void setScrollBar(bool on) { scrollBar_ = on; }

    static std::vector<std::string> splitLines(std::string_view text);

private:
    void updateCaption();
    std::vector<std::string> lines_;
    bool readOnly_ = false;
    bool scrollBar_ = false;
};

class StatusBar : public Control {
public:
    StatusBar(Control* parent, std::string name);
    int panelCount() const { return static_cast<int>(panels_.size()); }
    const std::string& panelText(int i) const { return panels_.at(i).text; }
    int panelWidth(int i) const { return panels_.at(i).width; }
    void addPanel(std::string text, int width);
    void setPanelText(int i, std::string_view text);

private:
    struct PanelItem {
        std::string text;
        int width;  // 0: takes the rest of the bar
    };
    std::vector<PanelItem> panels_;
};

// A gauge, progress bar or track bar: a position clamped to [min, max].
class Range : public Control {
public:
    Range(Control* parent, std::string name, Kind kind) : Control(parent, std::move(name), kind) {}
    int position() const { return position_; }
    void setPosition(int p);
    int min() const { return min_; }
    int max() const { return max_; }
    void setMax(int m);
    void setRange(int min, int max);

private:
    int position_ = 0;
    int min_ = 0;
    int max_ = 100;
};

class Image : public Control {
public:
    Image(Control* parent, std::string name) : Control(parent, std::move(name), Kind::Image) {}
    const std::string& picture() const { return picture_; }
    void setPicture(std::string file) { picture_ = std::move(file); }

private:
    std::string picture_;
};

// A media player: one sound or music file with the toolkit player's modes. A visible player shows
// play, pause and stop buttons that act on it directly.
class MediaPlayer : public Control {
public:
    enum class Channel { Sound, Music };
    enum class Mode { NotOpen, Stopped, Playing, Paused };
    MediaPlayer(Control* parent, std::string name, Channel channel);

    Channel channel() const { return channel_; }
    Mode mode() const { return mode_; }
    const std::string& fileName() const { return fileName_; }
    void setFileName(std::string f) { fileName_ = std::move(f); }

    // Each throws Failure with the device's text when the device refuses.
    void open();
    void play();   // from where it stopped; from the start once it has run to its end
    void pause();  // playing: pauses; paused: resumes; otherwise nothing
    void stop();   // keeps the place

    // The platform reports that the file has played to its end.
    void finished();

private:
    void command(MediaOp op);
    // A player that could not be opened reports the device's text at every use.
    void requireOpen() const;
    Channel channel_;
    Mode mode_ = Mode::NotOpen;
    std::string openFailure_;
    std::string fileName_;
};

class Timer : public Control {
public:
    // A timer is declared with its design values and its handler, as a member of its form.
    Timer(Form& owner, std::string name, int interval = 1000, bool enabled = true,
          Handler onTimer = {});
    ~Timer() override;
    bool timerEnabled() const { return timerEnabled_; }
    void setTimerEnabled(bool on);
    int interval() const { return interval_; }
    void setInterval(int ms);
    // A quiet timer's handler only reacts to captions: while no caption has changed since it last
    // ran, a tick does nothing, so a real-time platform need not wake up for it and may catch its
    // ticks up, in their order, when it wakes for anything else.
    bool quiet() const { return quiet_; }
    void setQuiet(bool on) { quiet_ = on; }
    Handler onTimer;

private:
    friend class Scheduler;
    void fire();
    void rearm();
    bool timerEnabled_;
    int interval_;
    bool quiet_ = false;
    std::uint64_t order_ = 0;
    std::uint64_t seenChanges_ = UINT64_MAX;  // the count of caption changes at its last tick
};

// A menu item: of a main menu, a popup menu, or a submenu. Caption "-" is a separator.
class MenuItem : public Control {
public:
    MenuItem(Form& owner, std::string name, MenuItem* parentItem = nullptr);
    ~MenuItem() override;
    MenuItem* parentItem() const { return parentItem_; }
    const std::vector<MenuItem*>& items() const { return items_; }
    bool checked() const { return checked_; }
    void setChecked(bool on);
    const std::string& shortcut() const { return shortcut_; }
    void setShortcut(std::string keys) { shortcut_ = std::move(keys); }
    bool isSeparator() const { return caption() == "-"; }

private:
    MenuItem* parentItem_;
    std::vector<MenuItem*> items_;
    bool checked_ = false;
    std::string shortcut_;
};

}  // namespace forms

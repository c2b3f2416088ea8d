/*
 * Holds the design state of the window layer's controls and reports changes to the application. A
 * setter typically compares, stores, then calls changed, which goes through form_ to
 * Application::controlChanged, so form_ must be set before such a setter runs. Construction enters
 * a control in its parent's and its form's lists and destruction takes it out again, so both must
 * outlive it. Media players and timers also work through the application, the former sending it
 * device commands, the latter using its scheduler.
 */
#include "forms/Controls.h"

#include <algorithm>

#include "forms/Application.h"
#include "forms/Form.h"

namespace forms {

namespace {
constexpr KindTraits kKinds[] = {
    {Kind::Form, "Form", false, false},
    {Kind::Panel, "Panel", false, false},
    {Kind::GroupBox, "GroupBox", false, false},
    {Kind::Label, "Label", false, false},
    {Kind::Link, "Link", false, false},
    {Kind::Button, "Button", true, true},
    {Kind::SpeedButton, "SpeedButton", false, false},
    {Kind::RadioButton, "RadioButton", true, true},
    {Kind::Edit, "Edit", true, false},
    {Kind::Memo, "Memo", true, false},
    {Kind::StatusBar, "StatusBar", false, false},
    {Kind::Gauge, "Gauge", false, false},
    {Kind::ProgressBar, "ProgressBar", false, false},
    {Kind::TrackBar, "TrackBar", true, false},
    {Kind::Image, "Image", false, false},
    {Kind::MediaPlayer, "MediaPlayer", false, false},
    {Kind::Timer, "Timer", false, false},
    {Kind::MenuItem, "MenuItem", false, false},
};

constexpr bool inKindOrder() {
    for (std::size_t i = 0; i < std::size(kKinds); ++i) {
        if (static_cast<std::size_t>(kKinds[i].kind) != i) return false;
    }
    // MenuItem must stay the last Kind: the row count is measured against it, so a missing row at
    // the end fails the build too.
    return static_cast<std::size_t>(Kind::MenuItem) + 1 == std::size(kKinds);
}
static_assert(inKindOrder(), "kKinds has one row per Kind, in the order of Kind");
}  // namespace

// Indexes by the enum's value without a search or range check, relying on the order asserted
// above.
const KindTraits& kindTraits(Kind kind) { return kKinds[static_cast<std::size_t>(kind)]; }

// A form passes no parent, so form_ stays null until Form's constructor calls setOwnForm. A form
// starts hidden; other kinds start visible here.
Control::Control(Control* parent, std::string name, Kind kind)
    : name_(std::move(name)),
      kind_(kind),
      form_(parent ? &parent->form() : nullptr),
      parent_(parent),
      visible_(kind != Kind::Form) {
    if (parent_) parent_->children_.push_back(this);
    attach();
}

Control::Control(Form& owner, std::string name, Kind kind)
    : name_(std::move(name)), kind_(kind), form_(&owner), parent_(nullptr), visible_(true) {
    attach();
}

Control::~Control() {
    // The Form part of the object, with its list and its application reference, is already
    // destroyed at this point, so the steps below cannot run for a form.
    if (kind_ == Kind::Form) return;  // a form's controls have gone before it
    if (parent_) std::erase(parent_->children_, this);
    form_->unregisterControl(this);
    // Derived members are gone by now, so only the Control part can still be read during this
    // call.
    form_->app().platform().controlDestroyed(*this);
}

void Control::attach() {
    if (kind_ != Kind::Form) form_->registerControl(this);
}

void Control::changed(Prop p) { form_->app().controlChanged(*this, p); }

void Control::setCaption(std::string_view text) {
    if (captionIs(text)) return;
    caption_.assign(text);
    // Cleared before the report, so that a reader of captionNumber during it parses the new text
    // instead of getting the old number.
    numberParse_ = nullptr;
    changed(Prop::Caption);
}

bool Control::captionIs(std::string_view text) const {
    if (caption_.size() != text.size()) return false;
    // Needs the equal lengths checked above, since std::equal is given no end for the second text.
    return std::equal(caption_.rbegin(), caption_.rend(), text.rbegin());
}

void Control::parseCaption(NumberParse parse) const {
    // A text that is not a number is remembered as well: numberParse_ marks the parse as done even
    // when number_ is empty.
    number_ = parse(caption_);
    numberParse_ = parse;
}

void Control::setNumberCaption(std::string_view text, NumberParse parse, std::int32_t value) {
    // Must come first, because a changed caption drops the stored parse. The value is stored even
    // if the text was equal, but only after the change report, so captionNumber called during that
    // report parses the text itself.
    setCaption(text);
    number_ = value;
    numberParse_ = parse;
}

void Control::setBounds(Rect r) {
    if (bounds_ == r) return;
    bounds_ = r;
    boundsChanged();
}

void Control::setLeft(int left) {
    if (bounds_.left == left) return;
    bounds_.left = left;
    // Docked children depend on their parent's size alone, so a sideways move need not place them
    // again.
    changed(Prop::Bounds);
}

void Control::setWidth(int width) { setBounds({bounds_.left, bounds_.top, width, bounds_.height}); }

void Control::setHeight(int height) {
    setBounds({bounds_.left, bounds_.top, bounds_.width, height});
}

void Control::boundsChanged() {
    changed(Prop::Bounds);
    // Placement goes through setBounds, so a child that changes passes it on to its own docked
    // children, and a child already in place ends the chain.
    for (Control* child : children_) {
        if (child->dock_ != Dock::None) child->placeDocked();
    }
}

void Control::setDock(Dock dock, int inset) {
    dock_ = dock;
    dockInset_ = inset;
    if (parent_ && dock_ != Dock::None) placeDocked();
}

// In a 200 by 100 client area with inset 2, w is 196 and h is 96. Fill gives {2, 2, 196, 96};
// Bottom with a height of 20 keeps that height and gets top 2 + 96 - 20 = 78. The sums are 64-bit
// so that they cannot overflow before being narrowed. Needs a parent.
void Control::placeDocked() {
    const std::int64_t w = std::int64_t{parent_->clientWidth()} - 2 * std::int64_t{dockInset_};
    const std::int64_t h = std::int64_t{parent_->clientHeight()} - 2 * std::int64_t{dockInset_};
    if (dock_ == Dock::Fill) {
        setBounds({dockInset_, dockInset_, saturated(w), saturated(h)});
    } else {
        setBounds(
            {dockInset_, saturated(dockInset_ + h - bounds_.height), saturated(w), bounds_.height});
    }
}

void Control::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    changed(Prop::Enabled);
}

void Control::setVisible(bool on) {
    if (visible_ == on) return;
    visible_ = on;
    changed(Prop::Visible);
}

bool Control::showing() const {
    for (const Control* c = this; c; c = c->parent_) {
        if (!c->visible_) return false;
    }
    // Needed for controls built on a Form& owner, whose parent chain ends before it reaches the
    // form.
    return form_->visible();
}

// Unlike showing, this asks the form only when the form is in the parent chain.
bool Control::usable() const {
    for (const Control* c = this; c; c = c->parent_) {
        if (!c->enabled_) return false;
    }
    return true;
}

const Font& Control::font() const {
    const Control* c = this;
    while (!c->ownFont_ && c->parent_) c = c->parent_;
    // A chain that ends outside the form, as a menu item's does, takes the form's font here.
    if (!c->ownFont_ && c != form_) return form_->font();
    return c->font_;
}

// Setting an equal font is not skipped, because it still ends inheritance from the parent.
void Control::setFont(const Font& f) {
    font_ = f;
    ownFont_ = true;
    changed(Prop::Font);
}

Color Control::color() const {
    const Control* c = this;
    while (!c->ownColor_ && c->parent_) c = c->parent_;
    // There is no step to the form here: a chain without a colour of its own gives the color_ of
    // its last control, which starts as clBtnFace.
    return c->color_;
}

void Control::setColor(Color c) {
    color_ = c;
    ownColor_ = true;
    changed(Prop::Color);
}

Label::Label(Control* parent, std::string name) : Control(parent, std::move(name), Kind::Label) {
    setAutoSize(true);
}

Link::Link(Control* parent, std::string name) : Control(parent, std::move(name), Kind::Link) {
    setAutoSize(true);
}

void RadioButton::setChecked(bool on) {
    if (checked_ == on) return;
    checked_ = on;
    changed(Prop::Checked);
    // Clearing a sibling calls setChecked(false), which returns here, so the calls go one level
    // deep. Unchecking the chosen option leaves the group with none checked.
    if (!on || !parent()) return;
    for (Control* sibling : parent()->children()) {
        if (sibling != this && sibling->kind() == Kind::RadioButton) {
            static_cast<RadioButton*>(sibling)->setChecked(false);
        }
    }
}

Edit::Edit(Control* parent, std::string name) : Control(parent, std::move(name), Kind::Edit) {
    setColor(clWindow);
}

// As the toolkit's memo: its lines wrap at its width unless told otherwise.
Memo::Memo(Control* parent, std::string name) : Control(parent, std::move(name), Kind::Memo) {
    setColor(clWindow);
    setWordWrap(true);
}

// "a\r\nb\n\nc" gives "a", "b", "" and "c": the pair counts as one ending, and two endings in a
// row leave an empty line. An ending at the very end adds no further line, so "a\n" gives just
// "a", and an empty text gives no lines.
std::vector<std::string> Memo::splitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.emplace_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

// The list is replaced even when the joined text is equal, as with {"a\nb"} and {"a", "b"}, but
// then no change is reported.
void Memo::setLines(std::vector<std::string> lines) {
    lines_ = std::move(lines);
    updateCaption();
}

void Memo::setText(std::string_view text) { setLines(splitLines(text)); }

void Memo::updateCaption() {
    std::string text;
    for (const std::string& line : lines_) {
        text += line;
        text += '\n';
    }
    setCaption(text);
}

StatusBar::StatusBar(Control* parent, std::string name)
    : Control(parent, std::move(name), Kind::StatusBar) {}

void StatusBar::addPanel(std::string text, int width) {
    panels_.push_back(PanelItem{std::move(text), width});
    changed(Prop::Panels);
}

void StatusBar::setPanelText(int i, std::string_view text) {
    // A negative index converts to a huge unsigned one, so at throws for it as it does for one
    // past the end.
    PanelItem& panel = panels_.at(i);
    if (panel.text == text) return;
    panel.text.assign(text);
    changed(Prop::Panels);
}

void Range::setPosition(int p) {
    // Clamped before the comparison, so asking for 150 at a maximum of 100 reports nothing if the
    // position is already 100.
    p = std::clamp(p, min_, max_);
    if (p == position_) return;
    position_ = p;
    changed(Prop::Position);
}

void Range::setMax(int m) { setRange(min_, m); }

// Keeps min_ <= max_, which std::clamp requires: (10, 5) becomes [10, 10]. It reports even when
// the position stays, because its place within the range may differ.
void Range::setRange(int min, int max) {
    min_ = min;
    max_ = std::max(min, max);
    position_ = std::clamp(position_, min_, max_);
    changed(Prop::Position);
}

MediaPlayer::MediaPlayer(Control* parent, std::string name, Channel channel)
    : Control(parent, std::move(name), Kind::MediaPlayer), channel_(channel) {
    setVisible(false);
}

// An empty string means success. A refusal throws before the caller sets mode_, so the mode stays
// as it was.
void MediaPlayer::command(MediaOp op) {
    std::string failure = form().app().media(*this, op);
    if (!failure.empty()) throw Failure(failure);
}

void MediaPlayer::open() {
    // Kept in a member so that requireOpen can repeat the device's text later; a success empties
    // it.
    openFailure_ = form().app().media(*this, MediaOp::Open);
    if (!openFailure_.empty()) throw Failure(openFailure_);
    mode_ = Mode::Stopped;
}

void MediaPlayer::requireOpen() const {
    if (mode_ == Mode::NotOpen) throw Failure(openFailure_.empty() ? "Not open" : openFailure_);
}

void MediaPlayer::play() {
    requireOpen();
    command(MediaOp::Play);
    mode_ = Mode::Playing;
}

void MediaPlayer::pause() {
    requireOpen();
    if (mode_ == Mode::Playing) {
        command(MediaOp::Pause);
        mode_ = Mode::Paused;
    } else if (mode_ == Mode::Paused) {
        command(MediaOp::Resume);
        mode_ = Mode::Playing;
    }
}

void MediaPlayer::stop() {
    requireOpen();
    command(MediaOp::Stop);
    mode_ = Mode::Stopped;
}

void MediaPlayer::finished() {
    // A player that is paused or stopped keeps its mode, but the change is reported in either
    // case.
    if (mode_ == Mode::Playing) mode_ = Mode::Stopped;
    changed(Prop::Other);
}

Timer::Timer(Form& owner, std::string name, int interval, bool enabled, Handler onTimer)
    : Control(owner, std::move(name), Kind::Timer),
      onTimer(std::move(onTimer)),
      timerEnabled_(enabled),
      interval_(interval) {
    Scheduler& s = form().app().scheduler();
    // The scheduler must know the timer before rearm arms or disarms it.
    s.add(this);
    rearm();
}

// Runs before ~Control, while form() still leads to the scheduler, so the form must still exist.
Timer::~Timer() { form().app().scheduler().remove(this); }

void Timer::rearm() {
    Scheduler& s = form().app().scheduler();
    // An interval of zero or less keeps even an enabled timer disarmed.
    if (timerEnabled_ && interval_ > 0) {
        s.arm(this);
    } else {
        s.disarm(this);
    }
}

void Timer::setTimerEnabled(bool on) {
    if (timerEnabled_ == on) return;
    timerEnabled_ = on;
    rearm();
}

void Timer::setInterval(int ms) {
    if (interval_ == ms) return;
    interval_ = ms;
    rearm();
}

void Timer::fire() {
    if (onTimer) form().app().dispatch(onTimer);
}

// The menu tree is kept apart from the control tree: parent() is null here, so hiding or disabling
// a parent item does not affect showing or usable for this one.
MenuItem::MenuItem(Form& owner, std::string name, MenuItem* parentItem)
    : Control(owner, std::move(name), Kind::MenuItem), parentItem_(parentItem) {
    if (parentItem_) parentItem_->items_.push_back(this);
}

MenuItem::~MenuItem() {
    // The parent item must outlive its subitems, since each one edits the parent's list as it
    // goes.
    if (parentItem_) std::erase(parentItem_->items_, this);
}

void MenuItem::setChecked(bool on) {
    if (checked_ == on) return;
    checked_ = on;
    changed(Prop::Checked);
}

}  // namespace forms

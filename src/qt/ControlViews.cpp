#include "qt/ControlViews.h"

#include <qdrawutil.h>
#include <QChildEvent>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QToolButton>

#include <algorithm>

#include "qt/ClassicStyle.h"
#include "qt/FormView.h"
#include "qt/Menus.h"
#include "qt/Style.h"
#include "state/TextFile.h"

namespace qtui {

using forms::Kind;
using forms::Prop;

namespace {

bool has(Props props, Prop p) { return (props & prop(p)) != 0; }

// What changes a control's picture; moving it, showing, hiding or enabling it does not.
constexpr Props kLooks = ~(prop(Prop::Bounds) | prop(Prop::Visible) | prop(Prop::Enabled));
// What changes how much a caption has to be condensed to fit its button.
constexpr Props kFit = prop(Prop::Caption) | prop(Prop::Font) | prop(Prop::Bounds);

// The widget of one control: `W` is the Qt widget class. Keeps the common properties (place,
// size, visibility, enabling, font, tooltip) in step; a mouse move over it is a hover of the
// control; a right click opens the control's popup menu, or the nearest parent's.
template <class W>
class ControlWidget : public W, public View {
public:
    ControlWidget(forms::Control& control, QWidget* parent, Input& input)
        : W(parent), control_(control), input_(input) {
        this->setMouseTracking(true);
    }
    ~ControlWidget() override { control_.view = nullptr; }

    void sync(Props props) final {
        if (props == prop(Prop::Bounds) && outOfReach(this->geometry()) && outOfReach(place())) {
            return;  // moved from beyond its parent's left or top edge to beyond it again
        }
        if (has(props, Prop::Font)) applyFont(*this, control_.font());
        syncOwn(props);
        if (props & (prop(Prop::Bounds) | prop(Prop::Caption) | prop(Prop::Font))) {
            this->setGeometry(place());
        }
        placed(props);
        if (has(props, Prop::Enabled)) this->setEnabled(control_.enabled());
        if (has(props, Prop::Visible)) this->setVisible(control_.visible());
        this->setToolTip(toQt(control_.hint()));
    }

    QWidget* container() override { return this; }

protected:
    virtual void syncOwn(Props props) = 0;
    // Called after the widget has taken its place and size.
    virtual void placed(Props) {}
    // Wholly left of or above the parent's client area: no resize of the window brings it into
    // view (the running line once its text has passed).
    static bool outOfReach(const QRect& r) { return r.right() < 0 || r.bottom() < 0; }
    // Where the control stands within its parent.
    virtual QRect place() const {
        const forms::Rect& r = control_.bounds();
        return {r.left, r.top, r.width, r.height};
    }

    forms::Control& control() const { return control_; }

    // Posts an action on this control; the widget is brought back in step after it.
    void post(Action action) { input_.post(&control_, std::move(action)); }
    void postClick(bool byPointer) {
        forms::Control& c = control_;
        post([&c, byPointer](forms::Application& app) { byPointer ? app.click(c) : app.press(c); });
    }

    void mouseMoveEvent(QMouseEvent* event) override {
        forms::Control& c = control_;
        input_.post(nullptr, [&c](forms::Application& app) { app.hover(c); });
        W::mouseMoveEvent(event);
        event->accept();
    }

    void contextMenuEvent(QContextMenuEvent* event) override {
        QMenu* menu = control_.popupMenu() ? popupOf(*control_.popupMenu()) : nullptr;
        if (!menu) {
            W::contextMenuEvent(event);
            return;
        }
        menu->popup(event->globalPos());
        event->accept();
    }

private:
    forms::Control& control_;
    Input& input_;
};

// A push button that tells a mouse click from a keyboard activation (space or Enter).
template <class W>
class Clickable : public ControlWidget<W> {
public:
    Clickable(forms::Control& control, QWidget* parent, Input& input)
        : ControlWidget<W>(control, parent, input) {
        QObject::connect(this, &QAbstractButton::clicked, [this] { this->postClick(byPointer_); });
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        byPointer_ = true;
        W::mouseReleaseEvent(event);
        byPointer_ = false;
    }

private:
    bool byPointer_ = false;
};

// The check mark of the bitmap buttons' "ok" picture.
QIcon checkMark() {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 128, 0), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath tick;
    tick.moveTo(3, 8.5);
    tick.lineTo(6.5, 12);
    tick.lineTo(13, 4);
    painter.drawPath(tick);
    return QIcon(pixmap);
}

class ButtonView : public Clickable<QPushButton> {
public:
    using Clickable::Clickable;

protected:
    void syncOwn(Props props) override {
        const auto& button = static_cast<const forms::Button&>(control());
        if (has(props, Prop::Caption)) setText(toQt(button.caption()));
        setIcon(button.glyph() == "ok" ? checkMark() : QIcon());
        setDefault(button.isDefault());
    }

    void placed(Props props) override {
        if (props & kFit) fitCaption(*this, toQt(control().font()));
    }

    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
            QPushButton::keyPressEvent(event);
            return;
        }
        postClick(false);
        event->accept();
    }
};

class SpeedButtonView : public Clickable<QToolButton> {
public:
    SpeedButtonView(forms::Control& control, QWidget* parent, Input& input)
        : Clickable(control, parent, input) {
        setAutoRaise(true);
        setFocusPolicy(Qt::NoFocus);
        setToolButtonStyle(Qt::ToolButtonTextOnly);
    }

protected:
    void syncOwn(Props props) override {
        if (has(props, Prop::Caption)) setText(toQt(control().caption()));
        setCursor(control().helpCursor() ? Qt::WhatsThisCursor : Qt::ArrowCursor);
    }
};

// An option button whose state the game alone decides: Qt never checks or clears it by itself.
// The arrow keys select the next or previous option of the group, as a keyboard press.
class RadioView : public Clickable<QRadioButton> {
public:
    RadioView(forms::Control& control, QWidget* parent, Input& input)
        : Clickable(control, parent, input) {
        setAutoExclusive(false);
    }

protected:
    void syncOwn(Props props) override {
        if (has(props, Prop::Caption)) setText(toQt(control().caption()));
        setChecked(static_cast<const forms::RadioButton&>(control()).checked());
        if (has(props, Prop::Color)) applyBackground(*this, control().color());
    }

    void placed(Props props) override {
        if (props & kFit) fitCaption(*this, toQt(control().font()));
    }

    void nextCheckState() override {}

    void keyPressEvent(QKeyEvent* event) override {
        const int step = event->key() == Qt::Key_Down || event->key() == Qt::Key_Right ? 1
                         : event->key() == Qt::Key_Up || event->key() == Qt::Key_Left  ? -1
                                                                                       : 0;
        forms::Control* next = step ? neighbour(step) : nullptr;
        if (!next) {
            QRadioButton::keyPressEvent(event);
            return;
        }
        if (auto* widget = dynamic_cast<QWidget*>(viewOf(*next))) widget->setFocus();
        static_cast<RadioView*>(viewOf(*next))->postClick(false);
        event->accept();
    }

private:
    // The next usable option of the group in the direction `step`, going round.
    forms::Control* neighbour(int step) const {
        std::vector<forms::Control*> group;
        for (forms::Control* c : control().parent()->children()) {
            if (c == &control() || (c->kind() == Kind::RadioButton && c->showing() && c->usable()))
                group.push_back(c);
        }
        auto here = std::find(group.begin(), group.end(), &control()) - group.begin();
        auto count = static_cast<std::ptrdiff_t>(group.size());
        if (count < 2) return nullptr;
        return group[static_cast<std::size_t>((here + step + count) % count)];
    }
};

// A widget that paints itself: its picture is drawn once into a pixmap and copied from there
// until the control changes, so that a moving label, and whatever it passes over, costs a copy.
// A widget larger than kMaxCachedArea pixels (a whole file loaded as the running line) is drawn
// each time instead.
class Painted : public ControlWidget<QWidget> {
public:
    Painted(forms::Control& control, QWidget* parent, Input& input)
        : ControlWidget(control, parent, input) {
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    static constexpr int kMaxCachedArea = 4 << 20;

    virtual void draw(QPainter& painter) const = 0;

    void syncOwn(Props props) override {
        if (props & kLooks) redraw();
    }

    void redraw() {
        picture_ = QPixmap();
        update();
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (width() * height() > kMaxCachedArea) {
            draw(painter);
            return;
        }
        if (picture_.size() != size() * devicePixelRatio()) {
            picture_ = QPixmap(size() * devicePixelRatio());
            picture_.setDevicePixelRatio(devicePixelRatio());
            picture_.fill(Qt::transparent);
            QPainter onPicture(&picture_);
            draw(onPicture);
        }
        painter.drawPixmap(0, 0, picture_);
    }

    void changeEvent(QEvent* event) override {
        switch (event->type()) {
            case QEvent::EnabledChange:
            case QEvent::FontChange:
            case QEvent::PaletteChange:
                picture_ = QPixmap();
                break;
            default:
                break;
        }
        ControlWidget::changeEvent(event);
    }

private:
    QPixmap picture_;
};

// A label: its text in its font, on its colour unless it has none; an auto-sized label takes the
// size of its text (a word-wrapped one keeps its width and takes the height).
class LabelView : public Painted {
public:
    using Painted::Painted;

protected:
    void syncOwn(Props props) override {
        if (props & (prop(Prop::Caption) | prop(Prop::Font))) textSize_ = measure();
        Painted::syncOwn(props);
    }

    QRect place() const override {
        QRect r = ControlWidget::place();
        if (!control().autoSize()) return r;
        if (!control().wordWrap()) r.setWidth(textSize_.width());
        r.setHeight(textSize_.height());
        if (control().wordWrap()) return r;
        // Pushed right, as far as needed, by the label before it on its line whose text has
        // grown into it.
        const forms::Control* before = lineBefore();
        const auto* w = before ? dynamic_cast<const QWidget*>(viewOf(*before)) : nullptr;
        if (w && before->visible() && w->geometry().right() >= r.left()) {
            r.moveLeft(w->geometry().right() + 1 + fontMetrics().horizontalAdvance(' '));
        }
        return r;
    }

    // The labels after it on its line follow a change of its width; a wrapped label on the
    // window itself makes the window as high as its lines need.
    void placed(Props props) override {
        if (!(props & (prop(Prop::Caption) | prop(Prop::Font) | prop(Prop::Visible)))) return;
        auto* form = dynamic_cast<FormView*>(window());
        if (form && control().autoSize() && control().parent() == &control().form() &&
            (wrapAt_ || grewWindow_)) {
            form->makeRoomDown(wrapAt_ ? geometry().bottom() + 1 + control().top() / 2 : 0);
            grewWindow_ = wrapAt_ != 0;
        }
        for (forms::Control* after : lineAfter()) {
            if (View* view = viewOf(*after)) view->sync(prop(Prop::Bounds));
        }
    }

    virtual QColor textColor() const { return toQt(control().font().color); }

    // An empty label draws nothing, not even its colour: it hides nothing beneath it.
    void draw(QPainter& painter) const override {
        if (control().caption().empty()) return;
        if (control().color() != forms::clNone) {
            painter.fillRect(rect(), toQt(control().color()));
        }
        painter.setFont(drawn_);
        painter.setPen(isEnabled() ? textColor()
                                   : palette().color(QPalette::Disabled, QPalette::WindowText));
        painter.drawText(rect(), flags(), text());
    }

private:
    // The auto-sized one-line labels on this one's line, in the design's left-to-right order: a
    // line is the labels of one parent with the same top, so that a heading above a row of
    // values, or a label drawn a few pixels lower, is never on it. Lines of more than one label
    // are in the main window (its headings, its numbers with their units and the job beside
    // them, the equipment rows), the bank, the software shop, the price window and the speed
    // window; only the main window's numbers grow into their neighbours at play ("100000" into
    // its "mb", a big sum into its "$").
    std::vector<forms::Control*> line() const {
        std::vector<forms::Control*> found;
        for (forms::Control* c : control().parent()->children()) {
            const bool label = c->kind() == Kind::Label || c->kind() == Kind::Link;
            if (label && c->autoSize() && !c->wordWrap() && c->top() == control().top()) {
                found.push_back(c);
            }
        }
        std::stable_sort(
            found.begin(), found.end(),
            [](const forms::Control* a, const forms::Control* b) { return a->left() < b->left(); });
        return found;
    }

    // The label just before this one on its line, whose text may grow into it; a label at the
    // same left is neither before nor after it.
    const forms::Control* lineBefore() const {
        const forms::Control* before = nullptr;
        for (const forms::Control* c : line()) {
            if (c->left() < control().left()) before = c;
        }
        return before;
    }

    // The labels after this one on its line, to be placed again in their order when it grows.
    std::vector<forms::Control*> lineAfter() const {
        std::vector<forms::Control*> after = line();
        std::erase_if(after,
                      [this](const forms::Control* c) { return c->left() <= control().left(); });
        return after;
    }

    // Measured as the toolkit measures an empty label: as a blank.
    QString text() const {
        QString t = toQt(control().caption());
        return t.isEmpty() ? QStringLiteral(" ") : t;
    }

    int flags() const {
        int f = Qt::AlignTop | Qt::TextExpandTabs;
        if (wrapAt_) f |= Qt::TextWordWrap;
        switch (control().alignment()) {
            case forms::Align::Left:
                return f | Qt::AlignLeft;
            case forms::Align::Right:
                return f | Qt::AlignRight;
            case forms::Align::Center:
                return f | Qt::AlignHCenter;
        }
        return f;
    }

    // The text's size, where it wraps and the font it is drawn in. A label wraps at its width
    // if it wraps; one that wraps at a fixed size is drawn condensed as far as its lines need to
    // fit its height. The messenger's note (an auto-sized label alone on its window) wraps where
    // it would run out of the window, as far from its right edge as it stands from the left.
    QSize measure() {
        drawn_ = font();
        wrapAt_ = control().wordWrap() ? std::max(control().width(), 1) : 0;
        const QSize line = textSize(1 << 20);
        const forms::Form& form = control().form();
        const int right = form.clientWidth();
        if (!wrapAt_ && control().autoSize() && control().parent() == &form &&
            form.children().size() == 1 && control().left() + line.width() > right &&
            right > 2 * control().left()) {
            wrapAt_ = right - 2 * control().left();
        }
        if (!wrapAt_) return line;
        for (int stretch = 100; !control().autoSize() && stretch > ClassicStyle::kMinStretch &&
                                textSize(wrapAt_).height() > control().height();) {
            stretch -= 5;
            drawn_.setStretch(stretch);
        }
        return textSize(wrapAt_);
    }

    QSize textSize(int width) const {
        return QFontMetrics(drawn_)
            .boundingRect(QRect(0, 0, width, 1 << 20), flags(), text())
            .size();
    }

    QSize textSize_;
    QFont drawn_;
    int wrapAt_ = 0;  // 0: one line
    bool grewWindow_ = false;
};

// A hyperlink label: blue and underlined, red while the pointer is over it; a click is the
// control's click (which opens its address).
class LinkView : public LabelView {
public:
    LinkView(forms::Control& control, QWidget* parent, Input& input)
        : LabelView(control, parent, input) {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void syncOwn(Props props) override {
        if (has(props, Prop::Font)) {
            QFont f = font();
            f.setUnderline(true);
            setFont(f);
        }
        LabelView::syncOwn(props);
    }

    QColor textColor() const override { return pointed_ ? Qt::red : Qt::blue; }

    void enterEvent(QEnterEvent*) override { point(true); }
    void leaveEvent(QEvent*) override { point(false); }

    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
            postClick(true);
        }
    }

private:
    void point(bool on) {
        pointed_ = on;
        redraw();
    }

    bool pointed_ = false;
};

class EditView : public ControlWidget<QLineEdit> {
public:
    EditView(forms::Control& control, QWidget* parent, Input& input)
        : ControlWidget(control, parent, input) {
        connect(this, &QLineEdit::textEdited, [this](const QString& text) {
            forms::Control& c = this->control();
            post([&c, t = fromQt(text)](forms::Application& app) { app.edit(c, t); });
        });
    }

protected:
    void syncOwn(Props props) override {
        const QString text = toQt(control().caption());
        if (has(props, Prop::Caption) && this->text() != text) setText(text);
        if (has(props, Prop::Color)) {
            QPalette p = palette();
            p.setColor(QPalette::Base, toQt(control().color()));
            setPalette(p);
        }
    }
};

// A multi-line text; the game's lines each end with a line break, the box shows them without
// the last one. Tab moves the focus on, as in the toolkit's memo that is not told to take tabs.
class MemoView : public ControlWidget<QPlainTextEdit> {
public:
    MemoView(forms::Control& control, QWidget* parent, Input& input)
        : ControlWidget(control, parent, input) {
        setTabChangesFocus(true);
        connect(this, &QPlainTextEdit::textChanged, [this] {
            forms::Control& c = this->control();
            post([&c, t = fromQt(toPlainText())](forms::Application& app) { app.edit(c, t); });
        });
    }

protected:
    void syncOwn(Props props) override {
        const auto& memo = static_cast<const forms::Memo&>(control());
        const QSignalBlocker quiet(this);
        setReadOnly(memo.readOnly());
        setVerticalScrollBarPolicy(memo.scrollBar() ? Qt::ScrollBarAlwaysOn
                                                    : Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setLineWrapMode(memo.wordWrap() ? LineWrapMode::WidgetWidth : LineWrapMode::NoWrap);
        QString text = toQt(memo.caption());
        if (text.endsWith(u'\n')) text.chop(1);
        if (has(props, Prop::Caption) && toPlainText() != text) setPlainText(text);
        if (has(props, Prop::Color)) {
            QPalette p = palette();
            p.setColor(QPalette::Base, toQt(control().color()));
            setPalette(p);
        }
    }
};

// The status bar: its panels side by side, sunk, each with its text; a panel of width 0 takes
// the rest of the bar.
class StatusBarView : public Painted {
public:
    using Painted::Painted;

protected:
    void draw(QPainter& painter) const override {
        const auto& bar = static_cast<const forms::StatusBar&>(control());
        painter.fillRect(rect(), palette().color(QPalette::Button));
        painter.setFont(font());
        int left = 0;
        for (int i = 0; i < bar.panelCount(); ++i) {
            int width = bar.panelWidth(i) > 0 ? bar.panelWidth(i) : this->width() - left;
            QRect panel(left, 2, width - 2, height() - 2);
            qDrawShadePanel(&painter, panel, palette(), true, 1);
            painter.setPen(palette().color(QPalette::WindowText));
            painter.drawText(panel.adjusted(3, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft,
                             toQt(bar.panelText(i)));
            left += width;
        }
    }
};

// A progress bar in the system's look, with its percentage as text.
class ProgressBarView : public ControlWidget<QProgressBar> {
public:
    ProgressBarView(forms::Control& control, QWidget* parent, Input& input)
        : ControlWidget(control, parent, input) {
        setFormat(QStringLiteral("%p%"));
        setTextVisible(true);
        setAlignment(Qt::AlignCenter);
    }

protected:
    void syncOwn(Props) override {
        const auto& range = static_cast<const forms::Range&>(control());
        setRange(range.min(), range.max());
        setValue(range.position());
    }
};

// A gauge as the toolkit draws one: its colour as the ground, the done part in its font's colour,
// the percentage in the middle, in the ground's colour over the done part.
class GaugeFaceView : public Painted {
public:
    using Painted::Painted;

protected:
    void draw(QPainter& painter) const override {
        const auto& range = static_cast<const forms::Range&>(control());
        const QColor ground = toQt(control().color());
        const QColor ink = toQt(control().font().color);
        const QRect inside = rect().adjusted(1, 1, -1, -1);
        const int span = std::max(range.max() - range.min(), 1);
        const int done = std::clamp(range.position() - range.min(), 0, span);
        QRect filled = inside;
        filled.setWidth(static_cast<int>(static_cast<long long>(inside.width()) * done / span));
        painter.fillRect(inside, ground);
        painter.fillRect(filled, ink);
        qDrawShadePanel(&painter, rect(), palette(), true, 1);
        const QString percent = QString::number(done * 100 / span) + u'%';
        painter.setFont(font());
        painter.setPen(ink);
        painter.drawText(inside, Qt::AlignCenter, percent);
        painter.setClipRect(filled);
        painter.setPen(ground);
        painter.drawText(inside, Qt::AlignCenter, percent);
    }
};

class TrackBarView : public ControlWidget<QSlider> {
public:
    TrackBarView(forms::Control& control, QWidget* parent, Input& input)
        : ControlWidget(control, parent, input) {
        setOrientation(Qt::Horizontal);
        setTickPosition(QSlider::TicksBelow);
        setTickInterval(1);
        connect(this, &QSlider::valueChanged, [this](int value) {
            forms::Control& c = this->control();
            post([&c, value](forms::Application& app) { app.slide(c, value); });
        });
    }

protected:
    // The toolkit's page of a track bar.
    static constexpr int kPage = 2;

    void syncOwn(Props) override {
        const auto& range = static_cast<const forms::Range&>(control());
        const QSignalBlocker quiet(this);
        setRange(range.min(), range.max());
        setValue(range.position());
    }

    // As on Windows: PageUp and Up toward the low end, PageDown and Down toward the high end.
    void keyPressEvent(QKeyEvent* event) override {
        const int step = event->key() == Qt::Key_PageUp     ? -kPage
                         : event->key() == Qt::Key_PageDown ? kPage
                         : event->key() == Qt::Key_Up       ? -1
                         : event->key() == Qt::Key_Down     ? 1
                                                            : 0;
        if (!step || event->modifiers() & ~Qt::KeypadModifier) {
            QSlider::keyPressEvent(event);
            return;
        }
        setValue(value() + step);
        event->accept();
    }
};

// A picture file of the game, stretched to the control.
class ImageView : public Painted {
public:
    using Painted::Painted;

protected:
    void syncOwn(Props props) override {
        if (!(props & kLooks)) return;
        const std::string& file = static_cast<const forms::Image&>(control()).picture();
        picture_ = file.empty() ? QPixmap() : load(file);
        redraw();
    }

    void draw(QPainter& painter) const override {
        if (!picture_.isNull()) painter.drawPixmap(rect(), picture_);
    }

private:
    // On a screen of more than one device pixel a pixel, the picture's version of twice its
    // size (NAME@2x.png) where the game has one.
    QPixmap load(const std::string& file) const {
        if (devicePixelRatioF() > 1) {
            const std::size_t dot = std::min(file.rfind('.'), file.size());
            QPixmap fine(toQt(state::findDataFile(file.substr(0, dot) + "@2x" + file.substr(dot))));
            if (!fine.isNull()) return fine;
        }
        return QPixmap(toQt(state::findDataFile(file)));
    }

    QPixmap picture_;
};

// The media player's buttons: play, pause and stop act on the player directly. They are made
// when the player is first shown: the game's players are hidden, and the buttons' themed icons
// cost a look through the icon theme.
class MediaPlayerView : public ControlWidget<QWidget> {
public:
    using ControlWidget::ControlWidget;

protected:
    void syncOwn(Props) override {}

    void showEvent(QShowEvent* event) override {
        if (!layout()) addButtons();
        ControlWidget::showEvent(event);
    }

private:
    void addButtons() {
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        auto& player = static_cast<forms::MediaPlayer&>(control());
        addButton(*row, QStyle::SP_MediaPlay, [&player] { player.play(); });
        addButton(*row, QStyle::SP_MediaPause, [&player] { player.pause(); });
        addButton(*row, QStyle::SP_MediaStop, [&player] { player.stop(); });
    }

    void addButton(QHBoxLayout& row, QStyle::StandardPixmap icon, forms::Handler command) {
        auto* button = new QToolButton(this);
        button->setIcon(style()->standardIcon(icon));
        button->setFocusPolicy(Qt::NoFocus);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        row.addWidget(button);
        button->show();
        connect(button, &QToolButton::clicked, [this, command = std::move(command)] {
            post([command](forms::Application& app) { app.dispatch(command); });
        });
    }
};

// A panel: its colour, a raised bevel and its caption in the middle.
// A panel's raised bevel, drawn above the panel's controls, so that a control reaching the
// panel's edge does not break it; the pointer goes through it.
class Bevel : public QWidget {
public:
    explicit Bevel(QWidget* panel) : QWidget(panel) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        qDrawShadePanel(&painter, rect(), palette(), false, 1, nullptr);
    }
};

class PanelView : public Painted {
public:
    PanelView(forms::Control& control, QWidget* parent, Input& input)
        : Painted(control, parent, input) {
        bevel_ = new Bevel(this);
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        bevel_->setGeometry(rect());
        Painted::resizeEvent(event);
    }

    // The bevel stays above every control put on the panel.
    void childEvent(QChildEvent* event) override {
        if (bevel_ && event->added() && event->child() != bevel_) bevel_->raise();
        Painted::childEvent(event);
    }

    void draw(QPainter& painter) const override {
        painter.fillRect(rect(), toQt(control().color()));
        if (control().caption().empty()) return;
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(rect(), Qt::AlignCenter, toQt(control().caption()));
    }

private:
    Bevel* bevel_ = nullptr;
};

// A group box: its colour, an etched frame through the middle of its caption's line, and the
// caption on the frame.
class GroupBoxView : public Painted {
public:
    using Painted::Painted;

protected:
    void draw(QPainter& painter) const override {
        painter.fillRect(rect(), toQt(control().color()));
        const QFontMetrics metrics = fontMetrics();
        const QRect frame = rect().adjusted(0, metrics.height() / 2, -1, -1);
        qDrawShadeRect(&painter, frame, palette(), true, 1);
        const QString title = toQt(control().caption());
        if (title.isEmpty()) return;
        const QRect text(8, 0, metrics.horizontalAdvance(title) + 2, metrics.height());
        painter.fillRect(text, toQt(control().color()));
        painter.setFont(font());
        painter.setPen(toQt(control().font().color));
        painter.drawText(text, Qt::AlignCenter, title);
    }
};

template <class V>
View* make(forms::Control& control, QWidget* parent, Input& input) {
    return new V(control, parent, input);
}

}  // namespace

View* createView(forms::Control& control, QWidget* parent, Input& input) {
    View* view = nullptr;
    switch (control.kind()) {
        case Kind::Panel:
            view = make<PanelView>(control, parent, input);
            break;
        case Kind::GroupBox:
            view = make<GroupBoxView>(control, parent, input);
            break;
        case Kind::Label:
            view = make<LabelView>(control, parent, input);
            break;
        case Kind::Link:
            view = make<LinkView>(control, parent, input);
            break;
        case Kind::Button:
            view = make<ButtonView>(control, parent, input);
            break;
        case Kind::SpeedButton:
            view = make<SpeedButtonView>(control, parent, input);
            break;
        case Kind::RadioButton:
            view = make<RadioView>(control, parent, input);
            break;
        case Kind::Edit:
            view = make<EditView>(control, parent, input);
            break;
        case Kind::Memo:
            view = make<MemoView>(control, parent, input);
            break;
        case Kind::StatusBar:
            view = make<StatusBarView>(control, parent, input);
            break;
        case Kind::Gauge:
            view = make<GaugeFaceView>(control, parent, input);
            break;
        case Kind::ProgressBar:
            view = make<ProgressBarView>(control, parent, input);
            break;
        case Kind::TrackBar:
            view = make<TrackBarView>(control, parent, input);
            break;
        case Kind::Image:
            view = make<ImageView>(control, parent, input);
            break;
        case Kind::MediaPlayer:
            view = make<MediaPlayerView>(control, parent, input);
            break;
        case Kind::Form:
        case Kind::Timer:
        case Kind::MenuItem:
            return nullptr;
    }
    control.view = view;
    view->sync(kAllProps);
    return view;
}

}  // namespace qtui

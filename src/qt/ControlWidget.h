// The base of every control's view: the Qt widget kept in step with its control (place, size,
// visibility, enabling, font, tooltip), the player's pointing and clicking posted as actions, and
// a widget that paints itself from a cached picture. The views of each kind of control build on
// these (ButtonViews.h, LabelViews.h, TextViews.h, RangeViews.h, BoxViews.h).
#pragma once

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include "forms/Controls.h"
#include "qt/Menus.h"
#include "qt/Style.h"
#include "qt/Translation.h"
#include "qt/View.h"

namespace qtui {

inline bool has(Props props, forms::Prop p) { return (props & prop(p)) != 0; }

// What changes a control's picture; moving it, showing, hiding or enabling it does not.
inline constexpr Props kLooks =
    ~(prop(forms::Prop::Bounds) | prop(forms::Prop::Visible) | prop(forms::Prop::Enabled));
// What changes how much a caption has to be condensed to fit its button.
inline constexpr Props kFit =
    prop(forms::Prop::Caption) | prop(forms::Prop::Font) | prop(forms::Prop::Bounds);

// A fixed-size label ends at its parent's inner edge: when the parent changes its size, its
// fixed-size labels are placed again.
inline void placeFixedLabels(const forms::Control& parent) {
    for (forms::Control* c : parent.children()) {
        const bool label = c->kind() == forms::Kind::Label || c->kind() == forms::Kind::Link;
        if (label && !c->autoSize() && viewOf(*c)) viewOf(*c)->sync(prop(forms::Prop::Bounds));
    }
}

// Makes the view of one control inside `parent` (a function of each kind's file).
using ViewMaker = View* (*)(forms::Control& control, QWidget* parent, Input& input);

template <class V>
View* makeView(forms::Control& control, QWidget* parent, Input& input) {
    return new V(control, parent, input);
}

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
        if (props == prop(forms::Prop::Bounds) && outOfReach(this->geometry()) &&
            outOfReach(place())) {
            return;  // moved from beyond its parent's left or top edge to beyond it again
        }
        if (has(props, forms::Prop::Font)) applyFont(*this, control_.font());
        syncOwn(props);
        if (props &
            (prop(forms::Prop::Bounds) | prop(forms::Prop::Caption) | prop(forms::Prop::Font))) {
            this->setGeometry(place());
        }
        if (has(props, forms::Prop::Bounds)) placeFixedLabels(control_);
        placed(props);
        if (has(props, forms::Prop::Enabled)) this->setEnabled(control_.enabled());
        if (has(props, forms::Prop::Visible)) this->setVisible(control_.visible());
        this->setToolTip(drawn(control_.form().name(), control_.hint()));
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

// A widget that paints itself: its picture is drawn once into a pixmap and copied from there
// until the control changes, so that a moving label, and whatever it passes over, costs a copy.
// A widget larger than kMaxCachedArea pixels (a whole file loaded as the running line) draws
// only the part a paint reaches, each time, instead.
class Painted : public ControlWidget<QWidget> {
public:
    Painted(forms::Control& control, QWidget* parent, Input& input)
        : ControlWidget(control, parent, input) {
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    static constexpr int kMaxCachedArea = 4 << 20;

    virtual void draw(QPainter& painter) const = 0;
    // The part of the picture within `area`; by default the whole picture.
    virtual void drawPart(QPainter& painter, const QRect& /*area*/) const { draw(painter); }

    void syncOwn(Props props) override {
        if (props & kLooks) redraw();
    }

    void redraw() {
        picture_ = QPixmap();
        update();
    }

    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        if (static_cast<qint64>(width()) * height() > kMaxCachedArea) {
            drawPart(painter, event->rect());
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

}  // namespace qtui

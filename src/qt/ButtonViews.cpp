/*
 * Turns the player's clicks and key presses on buttons and options into posted actions, and shows
 * the state the game holds. Clickable notes whether Qt's clicked signal came from a mouse release,
 * so that postClick can choose between a click and a press. The views built on it copy caption,
 * icon or check mark in syncOwn. Push buttons and options then condense their caption in placed,
 * which sync calls later, once the widget has its new size.
 */
#include "qt/ButtonViews.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <algorithm>
#include <vector>

#include "qt/ClassicStyle.h"
#include "qt/Translation.h"

namespace qtui {

using forms::Kind;
using forms::Prop;

namespace {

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
        // Qt emits clicked from inside the base class's release handler, so the flag has to be set
        // before that call and cleared after it. The space bar reaches clicked without passing
        // here and is posted as a press.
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
        if (has(props, Prop::Caption)) setText(drawnCaption(button));
        // The icon is in place before placed runs, because captionRoom takes its width off the
        // room for the caption.
        setIcon(button.glyph() == "ok" ? checkMark() : QIcon());
        setDefault(button.isDefault());
    }

    void placed(Props props) override {
        // The geometry is already set here, so the room is measured at the new size.
        if (props & kFit) fitCaption(*this, toQt(control().font()));
    }

    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
            QPushButton::keyPressEvent(event);
            return;
        }
        // Posts the press directly, without going through clicked; accepting the event keeps the
        // key from travelling on to the parent widget.
        postClick(false);
        event->accept();
    }
};

class SpeedButtonView : public Clickable<QToolButton> {
public:
    SpeedButtonView(forms::Control& control, QWidget* parent, Input& input)
        : Clickable(control, parent, input) {
        setAutoRaise(true);
        // A click on a speed button leaves the keyboard focus where it was.
        setFocusPolicy(Qt::NoFocus);
        setToolButtonStyle(Qt::ToolButtonTextOnly);
    }

protected:
    void syncOwn(Props props) override {
        if (has(props, Prop::Caption)) setText(drawnCaption(control()));
        setCursor(control().helpCursor() ? Qt::WhatsThisCursor : Qt::ArrowCursor);
    }
};

// An option button whose state the game alone decides: Qt never checks or clears it by itself.
// The arrow keys select the next or previous option of the group, as a keyboard press.
class RadioView : public Clickable<QRadioButton> {
public:
    RadioView(forms::Control& control, QWidget* parent, Input& input)
        : Clickable(control, parent, input) {
        // With auto-exclusion on, Qt would clear sibling options itself and would refuse to
        // uncheck the checked one in syncOwn.
        setAutoExclusive(false);
    }

protected:
    void syncOwn(Props props) override {
        if (has(props, Prop::Caption)) setText(drawnCaption(control()));
        setChecked(static_cast<const forms::RadioButton&>(control()).checked());
        if (has(props, Prop::Color)) applyBackground(*this, control().color());
    }

    void placed(Props props) override {
        if (props & kFit) fitCaption(*this, toQt(control().font()));
    }

    // Qt calls this on a click to change the mark. Doing nothing keeps the old mark until syncOwn
    // copies the game's state, while clicked is still emitted.
    void nextCheckState() override {}

    void keyPressEvent(QKeyEvent* event) override {
        const int step = event->key() == Qt::Key_Down || event->key() == Qt::Key_Right ? 1
                         : event->key() == Qt::Key_Up || event->key() == Qt::Key_Left  ? -1
                                                                                       : 0;
        forms::Control* next = step ? neighbour(step) : nullptr;
        // Other keys, and arrows in a group with no second usable option, keep Qt's own handling.
        if (!next) {
            QRadioButton::keyPressEvent(event);
            return;
        }
        if (auto* widget = dynamic_cast<QWidget*>(viewOf(*next))) widget->setFocus();
        // The press is posted by the neighbour's view, so it acts on the neighbour's control and
        // not on this one. The cast relies on option buttons getting their view from kRadioView.
        static_cast<RadioView*>(viewOf(*next))->postClick(false);
        event->accept();
    }

private:
    // The next usable option of the group in the direction `step`, going round.
    forms::Control* neighbour(int step) const {
        std::vector<forms::Control*> group;
        for (forms::Control* c : control().parent()->children()) {
            // This option is kept even when it is hidden or disabled itself, so the search below
            // finds it and the index is valid.
            if (c == &control() || (c->kind() == Kind::RadioButton && c->showing() && c->usable()))
                group.push_back(c);
        }
        auto here = std::find(group.begin(), group.end(), &control()) - group.begin();
        auto count = static_cast<std::ptrdiff_t>(group.size());
        if (count < 2) return nullptr;
        // Adding count keeps the sum from going negative: among three options, up from index 0
        // gives (0 - 1 + 3) % 3 = 2, and down from index 2 gives (2 + 1 + 3) % 3 = 0.
        return group[static_cast<std::size_t>((here + step + count) % count)];
    }
};

}  // namespace

const ViewMaker kButtonView = makeView<ButtonView>;
const ViewMaker kSpeedButtonView = makeView<SpeedButtonView>;
const ViewMaker kRadioView = makeView<RadioView>;

}  // namespace qtui

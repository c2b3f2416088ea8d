#include "qt/RangeViews.h"

#include <qdrawutil.h>
#include <QKeyEvent>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QSlider>

#include <algorithm>

namespace qtui {

namespace {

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

}  // namespace

const ViewMaker kProgressBarView = makeView<ProgressBarView>;
const ViewMaker kGaugeView = makeView<GaugeFaceView>;
const ViewMaker kTrackBarView = makeView<TrackBarView>;

}  // namespace qtui

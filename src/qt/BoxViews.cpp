#include "qt/BoxViews.h"

#include <qdrawutil.h>
#include <QChildEvent>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QStyle>
#include <QToolButton>

#include <algorithm>

#include "qt/Translation.h"
#include "state/TextFile.h"

namespace qtui {

namespace {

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
                             drawn(bar.form().name(), bar.panelText(i)));
            left += width;
        }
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
            QPixmap fine(
                toQt(state::findProgramFile(file.substr(0, dot) + "@2x" + file.substr(dot))));
            if (!fine.isNull()) return fine;
        }
        return QPixmap(toQt(state::findProgramFile(file)));
    }

    QPixmap picture_;
};

// The media player's buttons: play, pause and stop, the player's input as any control's (they
// obey its enabled and visible state, and a recording hears them). They are made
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
        addButton(*row, QStyle::SP_MediaPlay, forms::MediaOp::Play);
        addButton(*row, QStyle::SP_MediaPause, forms::MediaOp::Pause);
        addButton(*row, QStyle::SP_MediaStop, forms::MediaOp::Stop);
    }

    void addButton(QHBoxLayout& row, QStyle::StandardPixmap icon, forms::MediaOp op) {
        auto* button = new QToolButton(this);
        button->setIcon(style()->standardIcon(icon));
        button->setFocusPolicy(Qt::NoFocus);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        row.addWidget(button);
        button->show();
        connect(button, &QToolButton::clicked, [this, op] {
            post([&player = control(), op](forms::Application& app) { app.useMedia(player, op); });
        });
    }
};

// A panel's bevels, its outer one at its edge and its inner one just inside, drawn above the
// panel's controls, so that a control reaching the panel's edge does not break them; the pointer
// goes through them.
class Bevel : public QWidget {
public:
    Bevel(QWidget* panel, const forms::Panel& design) : QWidget(panel), design_(design) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QRect edge = rect();
        for (forms::Bevel bevel : {design_.outerBevel(), design_.innerBevel()}) {
            if (bevel == forms::Bevel::None) continue;
            qDrawShadePanel(&painter, edge, palette(), bevel == forms::Bevel::Lowered, 1, nullptr);
            edge.adjust(1, 1, -1, -1);
        }
    }

private:
    const forms::Panel& design_;
};

// A panel: its colour, its bevels and its caption in the middle.
class PanelView : public Painted {
public:
    PanelView(forms::Control& control, QWidget* parent, Input& input)
        : Painted(control, parent, input) {
        bevel_ = new Bevel(this, static_cast<const forms::Panel&>(control));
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
        painter.drawText(rect(), Qt::AlignCenter, drawnCaption(control()));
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
        const QString title = drawnCaption(control());
        if (title.isEmpty()) return;
        const QRect text(8, 0, metrics.horizontalAdvance(title) + 2, metrics.height());
        painter.fillRect(text, toQt(control().color()));
        painter.setFont(font());
        painter.setPen(toQt(control().font().color));
        painter.drawText(text, Qt::AlignCenter, title);
    }
};

}  // namespace

const ViewMaker kPanelView = makeView<PanelView>;
const ViewMaker kGroupBoxView = makeView<GroupBoxView>;
const ViewMaker kStatusBarView = makeView<StatusBarView>;
const ViewMaker kImageView = makeView<ImageView>;
const ViewMaker kMediaPlayerView = makeView<MediaPlayerView>;

}  // namespace qtui

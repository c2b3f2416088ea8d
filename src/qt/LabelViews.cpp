#include "qt/LabelViews.h"

#include <QGlyphRun>
#include <QStringTokenizer>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <vector>

#include "qt/ClassicStyle.h"
#include "qt/FormView.h"
#include "qt/Translation.h"

namespace qtui {

using forms::Kind;
using forms::Prop;

namespace {

// A label: its text in its font, on its colour unless it has none; an auto-sized label takes the
// size of its text (a word-wrapped one keeps its width and takes the height).
// Its text keeps its ink where it shows: a one-line label whose accents reach above its line
// grows upward over them, a fixed-size one ends at its parent's inner edge (so a right-aligned
// text stays whole when the parent shrinks), an auto-sized one that would run out of its parent
// is condensed as far as it needs to fit (not a running line, which could never fit). Its font
// is the one it is drawn in.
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
        if (!control().wordWrap()) r.setTop(r.top() - overhang_);
        if (!control().autoSize()) {
            if (!control().wordWrap()) r.setRight(std::min(r.right(), innerRight() - 1));
            return r;
        }
        if (!control().wordWrap()) r.setWidth(textSize_.width());
        r.setHeight(textSize_.height() + (control().wordWrap() ? 0 : overhang_));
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

    // An empty label draws nothing, not even its colour: it hides nothing beneath it. A disabled
    // one is grey, embossed in white a pixel down and right.
    void draw(QPainter& painter) const override {
        if (!pieces_.empty()) {
            drawPart(painter, rect());
            return;
        }
        const QRect box = rect().adjusted(0, overhang_, 0, 0);
        if (!startDrawing(painter, box)) return;
        if (!isEnabled()) {
            const QPen pen = painter.pen();
            painter.setPen(palette().color(QPalette::Disabled, QPalette::Light));
            painter.drawText(box.translated(1, 1), flags(), text());
            painter.setPen(pen);
        }
        painter.drawText(box, flags(), text());
    }

    // A long text laid out in pieces draws the pieces that reach into `area` only.
    void drawPart(QPainter& painter, const QRect& area) const override {
        if (pieces_.empty()) {
            draw(painter);
            return;
        }
        if (!startDrawing(painter, area)) return;
        auto piece = std::lower_bound(pieces_.begin(), pieces_.end(), area.top() - lineHeight_,
                                      [](const Piece& p, int top) { return p.y <= top; });
        for (; piece != pieces_.end() && piece->y <= area.bottom(); ++piece) {
            if (piece->right < area.left() || piece->left > area.right()) continue;
            painter.drawGlyphRun(QPointF(0, piece->y), glyphsOf(*piece));
        }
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

    // Its colour within `area` and its pen; false for an empty label, which draws nothing.
    bool startDrawing(QPainter& painter, const QRect& area) const {
        if (control().caption().empty()) return false;
        if (control().color() != forms::clNone) {
            painter.fillRect(area, toQt(control().color()));
        }
        painter.setFont(drawn_);
        painter.setPen(isEnabled() ? textColor()
                                   : palette().color(QPalette::Disabled, QPalette::WindowText));
        return true;
    }

    // Measured as the toolkit measures an empty label: as a blank.
    QString text() const { return shown_.isEmpty() ? QStringLiteral(" ") : shown_; }

    int flags() const {
        const int f = Qt::AlignTop | Qt::TextExpandTabs;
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
    // fit its height. A label told to wrap at its window's edge (the messenger's note) wraps where
    // it would run out of the window, as far from its right edge as it stands from the left.
    QSize measure() {
        drawn_ = font();
        drawn_.setStretch(QFont::Unstretched);
        shown_ = drawnCaption(control());
        wrapAt_ = control().wordWrap() ? std::max(control().width(), 1) : 0;
        overhang_ = 0;
        pieces_.clear();
        glyphs_.clear();
        offsets_.clear();
        if (!wrapAt_ && control().caption().size() > kLongText) return layOut();
        const QSize line = textSize(1 << 20);
        const forms::Form& form = control().form();
        const int right = form.clientWidth();
        if (!wrapAt_ && control().autoSize() && control().wrapsAtWindowEdge() &&
            control().left() + line.width() > right && right > 2 * control().left()) {
            wrapAt_ = right - 2 * control().left();
        }
        if (!wrapAt_) return oneLine();
        shown_ = wrapAtBlanks(drawnCaption(control()), QFontMetrics(drawn_), wrapAt_);
        for (int stretch = 100; !control().autoSize() && stretch > ClassicStyle::kMinStretch &&
                                textSize(1 << 20).height() > control().height();) {
            stretch -= 5;
            drawn_.setStretch(stretch);
            shown_ = wrapAtBlanks(drawnCaption(control()), QFontMetrics(drawn_), wrapAt_);
        }
        setFont(drawn_);
        return textSize(1 << 20);
    }

    // A one-line text: condensed to fit its parent where it can, and the height its ink
    // reaches above the line.
    QSize oneLine() {
        const int room = innerRight() - control().left();
        const int wide = inkWidth();
        if (control().autoSize() && wide > room && wide * ClassicStyle::kMinStretch / 100 <= room) {
            for (int stretch = room * 100 / wide; stretch >= ClassicStyle::kMinStretch; --stretch) {
                drawn_.setStretch(stretch);
                if (inkWidth() <= room) break;
            }
        }
        setFont(drawn_);
        const QFontMetrics metrics(drawn_);
        overhang_ = std::max(0, -(metrics.ascent() + metrics.tightBoundingRect(text()).top()));
        return textSize(1 << 20);
    }

    // How far the text reaches right, by its advance or by its ink.
    int inkWidth() const {
        const QFontMetrics metrics(drawn_);
        return std::max(textSize(1 << 20).width(), metrics.tightBoundingRect(text()).right() + 1);
    }

    // The right edge of the room its parent gives it: inside a panel's bevels.
    int innerRight() const {
        const forms::Control& parent = *control().parent();
        if (parent.kind() == Kind::Form) return control().form().clientWidth();
        const bool panel = parent.kind() == Kind::Panel;
        return parent.width() - (panel ? static_cast<const forms::Panel&>(parent).bevelWidth() : 0);
    }

    QSize textSize(int width) const { return textSize(width, text()); }
    QSize textSize(int width, const QString& text) const {
        return QFontMetrics(drawn_).boundingRect(QRect(0, 0, width, 1 << 20), flags(), text).size();
    }

    // A long text (a whole file as the running line) is laid out once, line by line as the
    // toolkit lays out a label's text, and kept as pieces of at most kPiece glyphs, each with its
    // place; its size is that of the lines, one under another at the font's line spacing.
    QSize layOut() {
        const QString whole = text();
        const int first = textSize(1 << 20, QStringLiteral("X")).height();
        lineHeight_ = textSize(1 << 20, QStringLiteral("X\nX")).height() - first;
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        option.setTabStopDistance(8 * QFontMetricsF(drawn_).horizontalAdvance(u'x'));
        int y = 0;
        qreal widest = 0;
        for (const QStringView lineText : QStringTokenizer(whole, u'\n')) {
            QTextLayout layout(lineText.toString(), drawn_);
            layout.setTextOption(option);
            layout.beginLayout();
            QTextLine line = layout.createLine();
            if (line.isValid()) line.setLineWidth(kUnbounded);
            layout.endLayout();
            if (line.isValid()) widest = std::max(widest, widthOf(line, lineText));
            for (const QGlyphRun& run : layout.glyphRuns()) cut(run, y);
            y += lineHeight_;
        }
        return {static_cast<int>(std::ceil(widest)), y - lineHeight_ + first};
    }

    // A line's width as the toolkit measures a label's: without the blanks it ends with.
    static qreal widthOf(const QTextLine& line, QStringView text) {
        qsizetype end = text.size();
        while (end > 0 && text[end - 1].isSpace()) --end;
        return line.cursorToX(static_cast<int>(end));
    }

    // The run of one line as pieces of at most kPiece glyphs: each glyph kept as its index and
    // its place from the piece's left (a float is exact enough within a piece).
    void cut(const QGlyphRun& run, int y) {
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        const qreal widest = QFontMetricsF(drawn_).maxWidth();
        for (qsizetype from = 0; from < glyphs.size(); from += kPiece) {
            const qsizetype count = std::min(kPiece, glyphs.size() - from);
            const qreal left = positions[from].x();
            Piece piece{left,
                        positions[from + count - 1].x() + widest,
                        y,
                        positions[from].y(),
                        run.rawFont(),
                        run.flags(),
                        glyphs_.size(),
                        count};
            for (qsizetype i = from; i < from + count; ++i) {
                glyphs_.push_back(glyphs[i]);
                offsets_.push_back(static_cast<float>(positions[i].x() - left));
            }
            pieces_.push_back(std::move(piece));
        }
    }

    static constexpr std::size_t kLongText = 4096;  // bytes of a caption
    static constexpr qreal kUnbounded = 1e9;        // pixels: a line never wraps
    static constexpr qsizetype kPiece = 64;         // glyphs

    struct Piece {
        qreal left;
        qreal right;
        int y;  // the top of its line
        qreal baseline;
        QRawFont font;
        QGlyphRun::GlyphRunFlags flags;
        std::size_t from;  // in glyphs_ and offsets_
        qsizetype count;
    };

    // The glyphs of a piece as a run to draw.
    QGlyphRun glyphsOf(const Piece& piece) const {
        QGlyphRun run;
        run.setRawFont(piece.font);
        run.setFlags(piece.flags);
        const auto first = glyphs_.begin() + static_cast<std::ptrdiff_t>(piece.from);
        run.setGlyphIndexes(QList<quint32>(first, first + piece.count));
        QList<QPointF> positions;
        positions.reserve(piece.count);
        for (qsizetype i = 0; i < piece.count; ++i) {
            positions.append(
                {piece.left + offsets_[piece.from + static_cast<std::size_t>(i)], piece.baseline});
        }
        run.setPositions(positions);
        return run;
    }

    QSize textSize_;
    QFont drawn_;
    QString shown_;     // the caption, with its line breaks where it wraps
    int wrapAt_ = 0;    // 0: one line
    int overhang_ = 0;  // the pixels of ink above the top of a one-line text
    bool grewWindow_ = false;
    std::vector<Piece> pieces_;  // a long text's, by line, then from left to right
    std::vector<quint32> glyphs_;
    std::vector<float> offsets_;
    int lineHeight_ = 0;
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

}  // namespace

const ViewMaker kLabelView = makeView<LabelView>;
const ViewMaker kLinkView = makeView<LinkView>;

}  // namespace qtui

// Every caption of every window fits its control as the renderer draws it: the text in the font
// the control is drawn in, against the room the style leaves it beside its indicator or within
// its bevel.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <cstdlib>
#include <memory>
#include <vector>

#include "QtRig.h"
#include "Speaking.h"
#include "app/Game.h"
#include "game/Addresses.h"
#include "qt/Style.h"

namespace {

struct NoInput : qtui::Input {
    void post(forms::Control*, qtui::Action) override {}
};

// The game's windows are created on a platform that answers every box at once and plays nothing:
// only their widgets are under test.
struct Quiet : qttest::Answering<forms::Platform> {
    void waitEvent(forms::Application&) override {}
    void controlChanged(forms::Control&, forms::Prop) override {}
    void programEnded() override {}
};

// The room for the caption's text within the widget of a control, and the width the text takes.
struct Fit {
    int room = 0;
    int text = 0;
};

// The caption as the window draws it, in the test's language.
QString shown(const forms::Control& c) { return qtui::drawnCaption(c); }

Fit measure(const forms::Control& c, const QWidget& w) {
    const QFontMetrics metrics(w.font());
    const int text = metrics.size(Qt::TextShowMnemonic, shown(c)).width();
    QStyleOptionButton option;
    option.initFrom(&w);
    option.text = shown(c);
    switch (c.kind()) {
        case forms::Kind::RadioButton:
            return {w.style()->subElementRect(QStyle::SE_RadioButtonContents, &option, &w).width(),
                    text};
        case forms::Kind::Button: {
            const auto& button = static_cast<const QPushButton&>(w);
            const int icon = button.icon().isNull() ? 0 : button.iconSize().width() + 4;
            return {w.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &w).width(),
                    text + icon};
        }
        case forms::Kind::SpeedButton:
            return {
                w.width() - 2 * w.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &w),
                text};
        case forms::Kind::GroupBox:
            return {w.width() - 8, text + 2};
        default:
            return {w.width(), text};
    }
}

class CaptionTest : public ::testing::Test {
protected:
    explicit CaptionTest(qtui::Language language = qtui::Language::Russian) : speaking(language) {
        game.createWindows();
        for (forms::Form* form : app.forms()) {
            views.push_back(std::make_unique<qtui::FormView>(*form, input));
            views.back()->sync(qtui::kAllProps);
        }
    }

    qttest::Speaking speaking;  // before the window's platform, as the game takes its language
    qtui::QtPlatform window;    // sets the real window's style and fonts
    Quiet quiet;
    forms::Application app{quiet};
    NoInput input;
    game::Game game{app};
    // Every window's widgets, built as when it is first shown; they go before the windows.
    std::vector<std::unique_ptr<qtui::FormView>> views;

    forms::Control& control(const char* form, const char* name) const {
        forms::Control* c = app.findForm(form)->find(name);
        EXPECT_NE(c, nullptr) << form << "." << name;
        return *c;
    }
    // A new caption, brought to its widget as the platform brings it.
    QWidget& recaption(forms::Control& c, std::string_view text) const {
        c.setCaption(text);
        qtui::viewOf(c)->sync(qtui::prop(forms::Prop::Caption));
        return *qttest::widgetOf(c);
    }
};

// The windows in Russian and in English: the same captions must fit and show in both.
class InBothLanguages : public CaptionTest, public ::testing::WithParamInterface<qtui::Language> {
protected:
    InBothLanguages() : CaptionTest(GetParam()) {}
    void SetUp() override { ASSERT_TRUE(speaking.loaded) << "no English texts in the build"; }
};

INSTANTIATE_TEST_SUITE_P(Languages, InBothLanguages,
                         ::testing::Values(qtui::Language::Russian, qtui::Language::English),
                         [](const ::testing::TestParamInfo<qtui::Language>& info) {
                             return info.param == qtui::Language::English ? "English" : "Russian";
                         });

// The controls whose caption must fit the size they were given: a label that sizes itself to its
// text fits by its making.
bool measured(const forms::Control& c) {
    if (c.caption().empty()) return false;
    switch (c.kind()) {
        case forms::Kind::RadioButton:
        case forms::Kind::Button:
        case forms::Kind::SpeedButton:
        case forms::Kind::GroupBox:
            return true;
        case forms::Kind::Label:
        case forms::Kind::Link:
            return !c.autoSize();
        default:
            return false;
    }
}

TEST_P(InBothLanguages, EveryCaptionFitsItsControl) {
    int count = 0;
    for (forms::Form* form : app.forms()) {
        for (forms::Control* c : form->allControls()) {
            if (!measured(*c)) continue;
            const QWidget* w = qttest::widgetOf(*c);
            ASSERT_NE(w, nullptr) << c->name();
            const std::string what = form->name() + "." + c->name() + " \"" +
                                     shown(*c).toStdString() + "\" in " +
                                     w->font().family().toStdString();
            ++count;
            if (c->wordWrap()) {
                // Every line of a wrapped label within its height.
                const QRect lines = QFontMetrics(w->font()).boundingRect(
                    QRect(0, 0, w->width(), 1 << 20), Qt::TextWordWrap, shown(*c));
                EXPECT_LE(lines.height(), w->height()) << what;
                EXPECT_LE(lines.width(), w->width()) << what;
                continue;
            }
            const Fit fit = measure(*c, *w);
            EXPECT_LE(fit.text, fit.room) << what;
        }
    }
    EXPECT_GT(count, 100) << "the game's windows were measured";
}

// Where a control's text may put ink: its own rectangle, within each parent's (inside a panel's
// bevels), in the coordinates of its window's client area.
QRect visibleRoom(const forms::Control& c) {
    const QWidget& w = *qttest::widgetOf(c);
    const QWidget* client = qttest::windowOf(c.form())->container();
    QRect room(w.mapTo(client, QPoint(0, 0)), w.size());
    for (const forms::Control* p = c.parent(); p && p->kind() != forms::Kind::Form;
         p = p->parent()) {
        const QWidget& pw = *qttest::widgetOf(*p);
        QRect area(pw.mapTo(client, QPoint(0, 0)), pw.size());
        if (p->kind() == forms::Kind::Panel) {
            const int bevel = static_cast<const forms::Panel&>(*p).bevelWidth();
            area.adjust(bevel, bevel, -bevel, -bevel);
        }
        room &= area;
    }
    return room & QRect(0, 0, c.form().clientWidth(), c.form().clientHeight());
}

// Where the pixels of a text fall when it is drawn in `box` (the coordinates of the window's
// client area) with the flags and font a control draws it with, not clipped to the box.
QRect inkOf(const QString& text, const QFont& font, const QRect& box, int flags) {
    constexpr int kMargin = 64;
    QImage image(box.size() + QSize(2 * kMargin, 2 * kMargin), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(QPoint(kMargin, kMargin), box.size()), flags | Qt::TextDontClip, text);
    painter.end();
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 160) ink |= QRect(x, y, 1, 1);
        }
    }
    return ink.translated(box.topLeft() - QPoint(kMargin, kMargin));
}

// The ink of a one-line label's text: its line starts at the label's design top (the label may
// reach above it), aligned as the label is.
QRect inkOf(const forms::Control& c) {
    const QWidget& w = *qttest::widgetOf(c);
    const QWidget* client = qttest::windowOf(c.form())->container();
    const QRect place =
        QRect(w.mapTo(client, QPoint(0, 0)), w.size()).adjusted(0, c.top() - w.y(), 0, 0);
    const int align = c.alignment() == forms::Align::Right    ? Qt::AlignRight
                      : c.alignment() == forms::Align::Center ? Qt::AlignHCenter
                                                              : Qt::AlignLeft;
    return inkOf(shown(c), w.font(), place, Qt::AlignTop | Qt::TextExpandTabs | align);
}

std::string text(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
           "x" + std::to_string(r.height());
}

std::string inkOutside(const forms::Control& c, const QRect& ink, const QRect& shows) {
    return c.form().name() + "." + c.name() + " \"" + shown(c).toStdString() + "\": ink " +
           text(ink) + " outside " + text(shows);
}

// Every one-line label's text leaves its ink where it shows, also after the about box's panel has
// shrunk: no letter, accent or dot is cut at its edge or its parent's.
TEST_P(InBothLanguages, EveryLabelsInkShows) {
    forms::Control& panel = control("AboutBox", "Panel1");
    panel.setWidth(312);
    panel.setHeight(161);
    qtui::viewOf(panel)->sync(qtui::prop(forms::Prop::Bounds));
    int count = 0;
    for (forms::Form* form : app.forms()) {
        for (forms::Control* c : form->allControls()) {
            const bool label = c->kind() == forms::Kind::Label || c->kind() == forms::Kind::Link;
            if (!label || c->caption().empty() || c->wordWrap() || !c->visible()) continue;
            const QRect place = visibleRoom(*c);
            if (place.right() < 0) continue;  // a running line that starts beyond the left edge
            const QRect ink = inkOf(*c);
            ++count;
            EXPECT_TRUE(place.contains(ink)) << inkOutside(*c, ink, place);
        }
    }
    EXPECT_GT(count, 50) << "the game's labels were looked at";
}

// A button's or option's caption leaves its ink within its room: inside a button's face,
// beside an option's indicator, within what shows of the control.
TEST_P(InBothLanguages, EveryButtonsAndOptionsInkShows) {
    int count = 0;
    for (forms::Form* form : app.forms()) {
        for (forms::Control* c : form->allControls()) {
            const bool button = c->kind() == forms::Kind::Button;
            if ((!button && c->kind() != forms::Kind::RadioButton) || c->caption().empty())
                continue;
            const auto& w = static_cast<const QAbstractButton&>(*qttest::widgetOf(*c));
            if (!w.icon().isNull()) continue;  // the picture and the text share the room
            QStyleOptionButton option;
            option.initFrom(&w);
            option.text = w.text();
            const QRect room = w.style()->subElementRect(
                button ? QStyle::SE_PushButtonContents : QStyle::SE_RadioButtonContents, &option,
                &w);
            const QWidget* client = qttest::windowOf(c->form())->container();
            const QRect box(w.mapTo(client, room.topLeft()), room.size());
            const int flags = Qt::TextShowMnemonic |
                              (button ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
            const QRect ink = inkOf(w.text(), w.font(), box, flags);
            const QRect shows = visibleRoom(*c) & (button ? box : visibleRoom(*c));
            ++count;
            EXPECT_TRUE(shows.contains(ink)) << inkOutside(*c, ink, shows);
        }
    }
    EXPECT_GT(count, 50) << "the game's buttons and options were looked at";
}

// A number that outgrows its place beside its unit moves the unit along; where it fits, every
// label keeps its given place.
TEST_F(CaptionTest, AGrownNumberPushesTheLabelsAfterItAlong) {
    forms::Control& free = control("main", "free");
    const QWidget& unit = *qttest::widgetOf(control("main", "Label18"));
    const QWidget& job = *qttest::widgetOf(control("main", "work"));
    struct Case {
        const char* number;
        bool pushed;
    };
    for (const Case& c :
         {Case{"0", false}, Case{"100000", true}, Case{"2000000000", true}, Case{"5", false}}) {
        const QWidget& number = recaption(free, c.number);
        EXPECT_GT(unit.x(), number.geometry().right()) << c.number;
        EXPECT_GT(job.x(), unit.geometry().right()) << c.number;
        EXPECT_EQ(unit.x() != 121, c.pushed) << c.number;
    }
}

// Only a label's neighbour before it on its own line pushes it: the shop's owned things stand at
// their places whatever was bought (two labels at one left push neither, one a few pixels lower
// is on another line), and a job held leaves the main window's heading row where it was drawn.
TEST_F(CaptionTest, OnlyTheLabelBeforeItOnItsLinePushesALabel) {
    struct Shown {
        const char* form;
        const char* label;
        const char* caption;
    };
    struct Case {
        std::vector<Shown> shown;
        const char* form;
        const char* label;
        int left;
    };
    const std::vector<Shown> bought = {{"hard", "now_moni", "samsung"},
                                       {"hard", "now_mon", "ViewSonic21"},
                                       {"hard", "now_proc", "Server"},
                                       {"hard", "now_prs", "server"}};
    const std::vector<Shown> job = {{"main", "work", "Программист 50$/час"}};
    const Case cases[] = {
        {{{"hard", "now_moni", "samsung"}}, "hard", "now_moni", 48},
        {bought, "hard", "now_moni", 48},
        {bought, "hard", "now_mon", 48},
        {bought, "hard", "now_proc", 64},
        {bought, "hard", "now_prs", 52},
        {job, "main", "Label10", 211},
        {job, "main", "Label13", 297},
        {job, "main", "money", 289},
    };
    for (const Case& c : cases) {
        for (const Shown& s : c.shown) recaption(control(s.form, s.label), s.caption);
        const QWidget& label = *qttest::widgetOf(control(c.form, c.label));
        EXPECT_EQ(label.x(), c.left) << c.form << "." << c.label;
        const QWidget& box = *label.parentWidget();
        EXPECT_LE(label.geometry().right(), box.width()) << c.form << "." << c.label;
        EXPECT_GE(
            label.width(),
            QFontMetrics(label.font())
                .horizontalAdvance(QString::fromStdString(control(c.form, c.label).caption())))
            << c.form << "." << c.label << " is as wide as its text";
    }
}

// A wrapped text breaks only at a blank: an address or a word longer than the line stays whole,
// on a line of its own; its own line breaks and its blanks are kept. Widths are in letters of a
// font whose letters are all as wide.
TEST(WrapAtBlanks, BreaksOnlyAtBlanks) {
    QFont mono(QStringLiteral("Liberation Mono"));
    mono.setPixelSize(10);
    const QFontMetrics metrics(mono);
    const int letter = metrics.horizontalAdvance(u'x');
    struct Case {
        const char* text;
        int letters;
        const char* lines;
    };
    const Case cases[] = {
        {"Посетите автора https://zubrix.example/author", 20,
         "Посетите автора\nhttps://zubrix.example/author"},
        {"Посетите https://zubrix.example/author сейчас", 12,
         "Посетите\nhttps://zubrix.example/author\nсейчас"},
        {"one two three", 7, "one two\nthree"},
        {"one two three", 13, "one two three"},
        {"one\ntwo three", 20, "one\ntwo three"},
        {"a  b", 1, "a\n\nb"},
        {"", 5, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(qtui::wrapAtBlanks(QString::fromUtf8(c.text), metrics, c.letters * letter),
                  QString::fromUtf8(c.lines))
            << c.text << " at " << c.letters;
    }
}

// Long notes wrap inside the messenger, and the window grows to show their lines.
TEST_F(CaptionTest, ALongNoteWrapsInsideTheMessenger) {
    forms::Control& note = control("aska", "Label1");
    const QWidget& window = *qttest::windowOf(note.form());
    const int height = window.height();
    for (const char* text :
         {game::kVisitAuthorNote, "Чем больше скорость модема тем больше скорость скачивания"}) {
        const QWidget& label = recaption(note, text);
        EXPECT_LE(label.geometry().right(), window.width() - note.left()) << text;
        EXPECT_LE(label.geometry().bottom(), window.height()) << text;
        EXPECT_GT(label.height(), QFontMetrics(label.font()).height()) << text;
    }
    recaption(note, "Нет сообщений");
    EXPECT_EQ(window.height(), height) << "the window shrinks back for one line";
}

QImage picture(QWidget& w) { return w.grab().toImage(); }

// An empty label over another one draws nothing: the monitor slot's "samsung" shows whole.
TEST_F(CaptionTest, AnEmptyLabelHidesNothingBeneathIt) {
    QWidget& box = *qttest::widgetOf(control("hard", "GroupBox2"));
    recaption(control("hard", "now_moni"), "samsung");
    forms::Control& empty = control("hard", "now_mon");
    recaption(empty, "");
    const QImage with = picture(box);
    qttest::widgetOf(empty)->hide();
    EXPECT_EQ(picture(box), with);
}

// The pixels of a picture that are mostly of the ink's colour.
int inked(const QImage& image, QColor ink) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const int off = std::abs(c.red() - ink.red()) + std::abs(c.green() - ink.green()) +
                            std::abs(c.blue() - ink.blue());
            count += off < 192 ? 1 : 0;
        }
    }
    return count;
}

// A bold text shows bold: the start window's title has clearly more ink than in its regular
// face, in whatever face stands in for the design's.
TEST_F(CaptionTest, ABoldTextIsHeavierThanItsRegularFace) {
    forms::Control& title = control("form1", "Label1");
    QWidget& label = *qttest::widgetOf(title);
    const int bold = inked(picture(label), Qt::red);
    forms::Font regular = title.font();
    regular.bold = false;
    title.setFont(regular);
    qtui::viewOf(title)->sync(qtui::prop(forms::Prop::Font));
    const int thin = inked(picture(label), Qt::red);
    EXPECT_GT(bold * 4, thin * 5) << "bold " << bold << " against regular " << thin << " in "
                                  << label.font().family().toStdString();
}

// The installation bar: the done part black, the rest white, the percentage in the middle.
TEST_F(CaptionTest, TheInstallationBarIsBlackOnWhite) {
    auto& gauge = static_cast<forms::Range&>(control("setup", "Gauge1"));
    gauge.setPosition(50);
    QWidget& bar = *qttest::widgetOf(gauge);
    qtui::viewOf(gauge)->sync(qtui::kAllProps);
    const QImage image = picture(bar);
    const int y = image.height() / 2;
    EXPECT_EQ(QColor(image.pixel(image.width() / 8, y)), QColor(Qt::black));
    EXPECT_EQ(QColor(image.pixel(image.width() * 7 / 8, y)), QColor(Qt::white));
}

// A control that reaches its panel's edge leaves the panel's bevel whole: the about box's panel,
// at the size its timer gives it, under its line of rights.
TEST_F(CaptionTest, APanelsBevelRunsWholeUnderItsControls) {
    forms::Control& panel = control("AboutBox", "Panel1");
    panel.setWidth(312);
    panel.setHeight(161);
    qtui::viewOf(panel)->sync(qtui::prop(forms::Prop::Bounds));
    const QImage image = picture(*qttest::widgetOf(panel));
    const int bottom = image.height() - 1;
    const int right = image.width() - 1;
    for (int x : {100, 200, 300}) {
        EXPECT_EQ(image.pixel(x, bottom), image.pixel(2, bottom)) << "bottom edge at " << x;
    }
    EXPECT_EQ(image.pixel(right, 150), image.pixel(right, 2)) << "right edge beside the rights";
}

}  // namespace

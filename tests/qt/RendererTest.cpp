// The renderer: every control of the main window at its design place in its font, the menus
// with their keys, and changes reaching the widgets when the platform flushes, not before.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

#include "QtRig.h"
#include "app/Game.h"
#include "qt/Style.h"
#include "shell/Tform1.h"
#include "shell/Tmain.h"
#include "state/TextFile.h"

namespace {

using qttest::widgetOf;
using qttest::windowOf;

// The start and main windows, built but without their creation and activation rules (no sound,
// no news file): the renderer alone is under test.
class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest() {
        form1.onActivate = nullptr;
        main.onActivate = nullptr;
        form1.showForm();
        main.showForm();
        rig.platform.flush();
    }

    qttest::Rig rig;
    game::Game game{rig.app};
    game::Tform1& form1 = rig.add<game::Tform1>(game);
    game::Tmain& main = rig.add<game::Tmain>(game);
};

TEST_F(MainWindowTest, EveryControlStandsAtItsDesignPlace) {
    game::Tmain& m = main;
    struct Case {
        const forms::Control& control;
        QRect place;
    };
    const Case cases[] = {
        {m.Panel1, {0, 0, 383, 281}},       {m.SpeedButton1, {11, 3, 25, 25}},
        {m.Button1, {7, 34, 90, 31}},       {m.Button4, {8, 192, 89, 31}},
        {m.GroupBox1, {136, 34, 193, 183}}, {m.StatusBar1, {1, 261, 381, 19}},
        {form1.Edit1, {7, 40, 170, 21}},    {form1.Button2, {-1, 29, 10, 12}},
    };
    for (const Case& c : cases) {
        ASSERT_NE(widgetOf(c.control), nullptr) << c.control.name();
        EXPECT_EQ(widgetOf(c.control)->geometry(), c.place) << c.control.name();
    }
    // The equipment fields sit in the frame, at its coordinates.
    EXPECT_EQ(widgetOf(m.comp)->parentWidget(), widgetOf(m.GroupBox1));
    EXPECT_EQ(widgetOf(m.mdm)->pos(), QPoint(109, 140));
    EXPECT_FALSE(widgetOf(m.Memo1)->isVisible());
    EXPECT_FALSE(widgetOf(m.MediaPlayer1)->isVisible());
}

TEST_F(MainWindowTest, WindowsStandAtTheirFramesPlaceWithTheirClientSize) {
    qtui::FormView* view = windowOf(main);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->pos(), QPoint(240, 122));
    EXPECT_EQ(view->size(), QSize(383, 281 + forms::Form::kMenuHeight));
    EXPECT_EQ(view->container()->geometry(), QRect(0, forms::Form::kMenuHeight, 383, 281));
    EXPECT_EQ(windowOf(form1)->size(), QSize(262, 83));
    EXPECT_EQ(windowOf(form1)->windowTitle(), QString("Введите имя:"));
}

// A window's frame keeps the size the game gives it: neither the player's drag nor the maximise
// button changes it, on a window of a fixed border (the main window) as on one of a border left
// to the default (the start window).
TEST_F(MainWindowTest, WindowsHaveAFixedSizeAndNoMaximiseButton) {
    for (const forms::Form* form :
         {static_cast<forms::Form*>(&form1), static_cast<forms::Form*>(&main)}) {
        const qtui::FormView* window = windowOf(*form);
        EXPECT_EQ(window->minimumSize(), window->size()) << form->name();
        EXPECT_EQ(window->maximumSize(), window->size()) << form->name();
        EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint)) << form->name();
        EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint)) << form->name();
    }
}

TEST_F(MainWindowTest, FontsAndColoursAreTheDesignsLookAlikes) {
    const QWidget* money = widgetOf(main.money);
    EXPECT_EQ(money->font().family(), "Liberation Mono");
    EXPECT_EQ(money->font().pixelSize(), 11);
    EXPECT_EQ(money->palette().color(QPalette::WindowText), QColor(0x00, 0x80, 0x80));
    // An auto-sized label is as high as a line of its font and as wide as its text.
    EXPECT_NEAR(money->height(), money->fontMetrics().height(), 1);
    EXPECT_NEAR(money->width(), money->fontMetrics().horizontalAdvance("100"), 1);

    const QWidget* title = widgetOf(form1.Label1);
    // "MS Sans Serif" stands in as Tahoma where it is installed, else as Liberation Sans.
    const QString family = title->font().family();
    EXPECT_TRUE(family == "Tahoma" || family == "Liberation Sans") << family.toStdString();
    EXPECT_EQ(title->font().pixelSize(), 16);
    EXPECT_TRUE(title->font().bold());
    EXPECT_EQ(title->palette().color(QPalette::WindowText), QColor(Qt::red));

    auto* edit = dynamic_cast<const QLineEdit*>(widgetOf(form1.Edit1));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), "Anonymous");
    EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(widgetOf(form1.Button2)->toolTip(), "Включить\\выключить строку");
}

TEST_F(MainWindowTest, MenuBarHasTheMenusWithTheirKeysAndMarks) {
    QMenuBar* bar = windowOf(main)->menuBar();
    ASSERT_NE(bar, nullptr);
    QStringList titles;
    for (QAction* a : bar->actions()) titles << a->text();
    EXPECT_EQ(titles, QStringList({"Игра", "Настройки", "Строка", "Музыка", "Помощь", "Выход"}));
    // "Выход" acts on the bar itself.
    EXPECT_EQ(bar->actions().back()->menu(), nullptr);

    const QList<QAction*> game_ = bar->actions().front()->menu()->actions();
    ASSERT_EQ(game_.size(), 7);
    EXPECT_EQ(game_[0]->text(), "&StayOnTop");
    EXPECT_EQ(game_[0]->shortcut(), QKeySequence("Ctrl+T"));
    EXPECT_TRUE(game_[1]->isSeparator());
    EXPECT_EQ(game_[4]->shortcut(), QKeySequence("Ctrl+P"));

    const QList<QAction*> settings = bar->actions()[1]->menu()->actions();
    EXPECT_TRUE(settings.back()->isChecked());  // "Строка состояния"
    EXPECT_FALSE(settings.front()->isCheckable());
}

TEST_F(MainWindowTest, ChangesReachTheWidgetsWhenFlushed) {
    game::Tmain& m = main;
    QWidget* money = widgetOf(m.money);
    const int width = money->width();
    m.money.setCaption("1234567");
    m.Label19.hide();
    EXPECT_EQ(money->width(), width) << "widgets change only when the platform flushes";
    rig.platform.flush();
    EXPECT_NEAR(money->width(), money->fontMetrics().horizontalAdvance("1234567"), 1);
    EXPECT_FALSE(widgetOf(m.Label19)->isVisible());

    // A new panel font reaches the controls that take it, not those with a font of their own.
    m.Panel1.setFont({"Times New Roman", 20, false, true, false, false, forms::clBlue});
    rig.platform.flush();
    EXPECT_EQ(widgetOf(m.Button3)->font().family(), "Liberation Serif");
    EXPECT_EQ(widgetOf(m.comp)->font().pixelSize(), 20);
    EXPECT_EQ(money->font().family(), "Liberation Mono");
    EXPECT_EQ(widgetOf(m.Button1)->font().pixelSize(), 11);
    EXPECT_EQ(widgetOf(m.Button1)->font().family(), "Liberation Mono");
    EXPECT_FALSE(widgetOf(m.Button1)->font().italic());
}

// Work for what nobody sees is left out: a hidden media player has no buttons (their themed icons
// are made when it is first shown), and a label that moves from beyond its parent's left edge to
// beyond it again keeps its widget where it was, while its place in the game moves on.
TEST_F(MainWindowTest, UnseenControlsCostNoWidgetWork) {
    game::Tmain& m = main;
    QWidget* player = widgetOf(m.MediaPlayer1);
    EXPECT_TRUE(player->findChildren<QToolButton*>().isEmpty());
    m.MediaPlayer1.show();
    rig.platform.flush();
    const QList<QToolButton*> buttons = player->findChildren<QToolButton*>();
    ASSERT_EQ(buttons.size(), 3);
    for (const QToolButton* b : buttons) EXPECT_FALSE(b->icon().isNull());

    QWidget* line = widgetOf(m.Label20);
    struct Move {
        int left;
        int widgetLeft;  // where the widget stands afterwards
    };
    const Move moves[] = {
        {-3, -3},             // still partly in the window
        {-7, -7},             // just out on the left
        {-500, -7},           // out before and after: the widget stays
        {-1000, -7}, {2, 2},  // back into the window
        {400, 400},           // beyond the right edge: a wider window would show it
        {900, 900},
    };
    for (const Move& move : moves) {
        m.Label20.setLeft(move.left);
        rig.platform.flush();
        EXPECT_EQ(m.Label20.left(), move.left);
        EXPECT_EQ(line->x(), move.widgetLeft) << "moved to " << move.left;
    }
}

// A whole file as the running line is laid out once and drawn where it shows: it looks as the
// news does and takes the size the text has.
TEST_F(MainWindowTest, TheRunningLineOfAWholeFileLooksAsAShortOneDoes) {
    game::Tmain& m = main;
    QWidget* line = widgetOf(m.Label20);
    std::string news;
    for (int i = 0; i < 100; ++i) news += "НОВОСТИ: модемы 56K подешевели, винчестеры тоже. ";
    news += "\nВторая строка новостей\n";
    std::string file = news;
    for (int i = 0; i < 3000; ++i)
        file += "Ещё одна строка новостей номер " + std::to_string(i) + "\n";
    ASSERT_GT(file.size(), 4096u * 16);
    const QString fileText = qtui::toQt(file);
    auto shot = [&](const std::string& caption) {
        m.Label20.setCaption(caption);
        m.Label20.setLeft(-300);
        rig.platform.flush();
        QWidget* window = windowOf(main);
        const QRect shown =
            QRect(line->mapTo(window, QPoint(0, 0)), line->size()).intersected(window->rect());
        return window->grab(shown).toImage();
    };
    const QImage shortOne = shot(news);
    const QImage wholeFile = shot(file);
    ASSERT_FALSE(shortOne.isNull());
    EXPECT_EQ(wholeFile.copy(QRect(QPoint(0, 0), shortOne.size())), shortOne);
    shortOne.save("/tmp/h21/short.png");
    wholeFile.save("/tmp/h21/whole.png");
    const QSize measured = QFontMetrics(line->font())
                               .boundingRect(QRect(0, 0, 1 << 20, 1 << 20),
                                             Qt::AlignTop | Qt::TextExpandTabs, fileText)
                               .size();
    EXPECT_EQ(line->size(), measured);
}

}  // namespace

namespace {

// A control destroyed while its window is shown takes its widget with it; a menu item's action
// stays with its menu but no longer names the item.
TEST(RendererLifetime, ADestroyedControlTakesItsWidgetAlong) {
    qttest::Rig rig;
    auto& form = rig.add<forms::Form>(rig.app, "f");
    forms::Panel panel{&form, "panel"};
    auto button = std::make_unique<forms::Button>(&panel, "button");
    forms::MenuItem root{form, "root"};
    auto item = std::make_unique<forms::MenuItem>(form, "item", &root);
    form.setMainMenu(&root);
    form.showForm();
    rig.platform.flush();
    QPointer<QWidget> widget = widgetOf(*button);
    ASSERT_NE(widget, nullptr);
    button->setCaption("changed");  // dirty, not yet flushed
    button.reset();
    item.reset();
    EXPECT_TRUE(widget.isNull());
    rig.platform.flush();
    EXPECT_TRUE(widgetOf(panel)->findChildren<QPushButton*>().isEmpty());
}

// The game's icon is there before the first window is made, so that a box shown before the start
// window has it in its title bar at once.
TEST(RendererLifetime, TheGamesIconIsThereBeforeTheFirstWindow) {
    state::setProgramDirectory(ZUBRIX_ASSET_DIR);
    QApplication::setWindowIcon(QIcon());
    const qtui::QtPlatform platform;
    EXPECT_FALSE(QApplication::windowIcon().isNull());
    EXPECT_FALSE(QWidget().windowIcon().isNull());
    state::setProgramDirectory("");
}

}  // namespace

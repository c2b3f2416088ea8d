// The player's input: Qt callbacks only post actions, the loop runs them. A mouse click runs the
// pointing handler first, a keyboard activation does not; typing runs one change per change;
// a menu key picks its item; an option's state is the game's alone.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>

#include "QtRig.h"

namespace {

using qttest::widgetOf;
using qttest::windowOf;

class Panel : public forms::Form {
public:
    explicit Panel(forms::Application& app) : Form(app, "panel") {
        setMainMenu(&menu);
        setBounds({100, 100, 300, 200});
        design(button, "go", {10, 10, 80, 25});
        design(edit, "", {10, 40, 120, 21});
        design(first, "one", {10, 70, 80, 17});
        design(second, "two", {10, 90, 80, 17});
        design(keyed, "PASSW&LOGIN", {100, 10, 80, 25});
        design(track, "", {100, 40, 150, 34});
        track.setRange(0, 1000);
        memo.setBounds({10, 110, 150, 60});
        settings.setCaption("Настройки");
        font.setCaption("Шрифт");
        first.setChecked(true);
        item.setCaption("&Item");
        leaf.setCaption("&Leaf");
        leaf.setShortcut("Ctrl+K");
        button.onMouseMove = [this] { log += "move "; };
        button.onClick = [this] { log += "click "; };
        edit.onChange = [this] { log += "change(" + edit.caption() + ") "; };
        leaf.onClick = [this] { log += "leaf "; };
        second.onClick = [this] { log += "second "; };
        keyed.onClick = [this] { log += "keyed "; };
    }

    forms::MenuItem menu{*this, "menu"};
    forms::MenuItem item{*this, "item", &menu};
    forms::MenuItem leaf{*this, "leaf", &item};
    forms::Button button{this, "button"};
    forms::Edit edit{this, "edit"};
    forms::RadioButton first{this, "first"};
    forms::RadioButton second{this, "second"};
    forms::Button keyed{this, "keyed"};
    forms::Range track{this, "track", forms::Kind::TrackBar};
    forms::Memo memo{this, "memo"};
    forms::MenuItem settings{*this, "settings", &menu};
    forms::MenuItem font{*this, "font", &settings};
    std::string log;
};

class InputTest : public ::testing::Test {
protected:
    InputTest() : panel(rig.add<Panel>(rig.app)) {
        panel.showForm();
        rig.platform.flush();
        window = windowOf(panel);
        QApplication::setActiveWindow(window);
    }

    // Runs the loop until the posted actions have run, and brings the widgets in step.
    void settle() {
        while (rig.platform.hasPostedActions()) rig.app.waitEvent();
        rig.platform.flush();
    }

    qttest::Rig rig;
    Panel& panel;
    qtui::FormView* window = nullptr;
};

TEST_F(InputTest, AMouseClickPointsFirstAKeyPressDoesNot) {
    QWidget* button = widgetOf(panel.button);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(panel.log, "") << "a Qt callback must not run a handler";
    settle();
    EXPECT_EQ(panel.log, "move click ");

    panel.log.clear();
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Space);
    QTest::keyClick(button, Qt::Key_Return);
    settle();
    EXPECT_EQ(panel.log, "click click ");
}

TEST_F(InputTest, TypingFollowsTheTextOneChangeEach) {
    QTest::keyClicks(widgetOf(panel.edit), "ab");
    settle();
    EXPECT_EQ(panel.edit.caption(), "ab");
    EXPECT_EQ(panel.log, "change(a) change(ab) ");
}

// Enter in a memo breaks the line at the cursor, at the end of the text as within it, however
// fast the keys come: the box keeps its text and cursor while the game takes the lines.
TEST_F(InputTest, EnterInAMemoBreaksTheLineAtTheCursor) {
    auto* box = widgetOf(panel.memo);
    box->setFocus();
    QTest::keyClicks(box, "ab");
    QTest::keyClick(box, Qt::Key_Return);
    settle();
    QTest::keyClicks(box, "cd");
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClicks(box, "e");
    settle();
    EXPECT_EQ(panel.memo.lines(), (std::vector<std::string>{"ab", "cd", "", "e"}));
    QTest::keyClick(box, Qt::Key_Left);
    QTest::keyClick(box, Qt::Key_Up);
    QTest::keyClick(box, Qt::Key_Return);
    settle();
    EXPECT_EQ(panel.memo.lines(), (std::vector<std::string>{"ab", "cd", "", "", "e"}));
}

TEST_F(InputTest, AMenuKeyPicksItsItem) {
    QTest::keyClick(window, Qt::Key_K, Qt::ControlModifier);
    settle();
    EXPECT_EQ(panel.log, "leaf ");

    // A disabled item's key does nothing.
    panel.log.clear();
    panel.leaf.setEnabled(false);
    settle();
    QTest::keyClick(window, Qt::Key_K, Qt::ControlModifier);
    settle();
    EXPECT_EQ(panel.log, "");
}

TEST_F(InputTest, OptionsShowTheGamesSelectionOnly) {
    auto* first = dynamic_cast<QRadioButton*>(widgetOf(panel.first));
    auto* second = dynamic_cast<QRadioButton*>(widgetOf(panel.second));
    // Clicking the selected option changes nothing, not even for a moment after the loop ran.
    QTest::mouseClick(first, Qt::LeftButton);
    settle();
    EXPECT_TRUE(first->isChecked());
    EXPECT_EQ(panel.log, "");

    // The down arrow selects the next option from the keyboard.
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Down);
    settle();
    EXPECT_TRUE(panel.second.checked());
    EXPECT_TRUE(second->isChecked());
    EXPECT_FALSE(first->isChecked());
    EXPECT_EQ(panel.log, "second ");
}

// A button's underlined letter presses it with Alt from anywhere, and alone from a control that
// takes no text; in a text box the letter is typed.
TEST_F(InputTest, AnUnderlinedLetterPressesItsButton) {
    struct Case {
        forms::Control& focus;
        Qt::KeyboardModifiers modifiers;
        const char* log;
    };
    const Case cases[] = {
        {panel.button, Qt::NoModifier, "keyed "},
        {panel.first, Qt::NoModifier, "keyed "},
        {panel.edit, Qt::NoModifier, "change(l) "},
        {panel.edit, Qt::AltModifier, "keyed "},
    };
    for (const Case& c : cases) {
        panel.log.clear();
        QWidget* focus = widgetOf(c.focus);
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_L, c.modifiers);
        // A mnemonic shortcut clicks its button a moment later.
        const bool heard = QTest::qWaitFor(
            [this] {
                settle();
                return !panel.log.empty();
            },
            5000);
        EXPECT_TRUE(heard) << c.focus.name() << ": nothing happened";
        EXPECT_EQ(panel.log, c.log) << c.focus.name() << " " << c.modifiers.toInt();
    }
}

// F10 opens the first menu, Alt with a menu's underlined letter (or its first one) that menu.
TEST_F(InputTest, TheMenuBarOpensFromTheKeyboard) {
    QMenuBar* bar = window->menuBar();
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* text;
        const char* menu;
    };
    const Case cases[] = {
        {Qt::Key_F10, Qt::NoModifier, "", "&Item"},
        {Qt::Key_I, Qt::AltModifier, "i", "&Item"},
        {0x043d, Qt::AltModifier, "н", "Настройки"}  // the key of "н",
    };
    for (const Case& c : cases) {
        QWidget* focus = widgetOf(panel.button);
        focus->setFocus();
        QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers, QString::fromUtf8(c.text));
        QApplication::sendEvent(focus, &press);
        ASSERT_NE(bar->activeAction(), nullptr) << c.menu;
        EXPECT_EQ(bar->activeAction()->text(), QString::fromUtf8(c.menu));
        bar->setActiveAction(nullptr);
        if (QWidget* open = QApplication::activePopupWidget()) open->close();
    }
}

// F10 only highlights the menu bar's first menu, as on Windows; Left moves the highlight round
// to the last one, Esc takes the keyboard back to the controls with no menu highlighted.
TEST_F(InputTest, F10HighlightsTheMenuBarAndEscLeavesIt) {
    QMenuBar* bar = window->menuBar();
    QWidget* focus = widgetOf(panel.button);
    focus->setFocus();
    QTest::keyClick(focus, Qt::Key_F10);
    ASSERT_NE(bar->activeAction(), nullptr);
    EXPECT_EQ(bar->activeAction()->text(), QString("&Item"));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "F10 opened a menu";
    QTest::keyClick(bar, Qt::Key_Left);
    ASSERT_NE(bar->activeAction(), nullptr);
    EXPECT_EQ(bar->activeAction()->text(), QString("Настройки"));
    QTest::keyClick(bar, Qt::Key_Escape);
    EXPECT_EQ(bar->activeAction(), nullptr) << "a menu stays highlighted";
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), focus);
}

// The track bar's page keys move as on Windows: PageDown and Down toward the high end.
TEST_F(InputTest, TheTrackBarsPageKeysMoveAsOnWindows) {
    QWidget* track = widgetOf(panel.track);
    track->setFocus();
    struct Case {
        Qt::Key key;
        int position;
    };
    for (const Case& c : {Case{Qt::Key_PageDown, 2}, Case{Qt::Key_PageDown, 4},
                          Case{Qt::Key_PageUp, 2}, Case{Qt::Key_Down, 3}, Case{Qt::Key_Up, 2}}) {
        QTest::keyClick(track, c.key);
        settle();
        EXPECT_EQ(panel.track.position(), c.position) << c.key;
    }
}

}  // namespace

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
        first.setChecked(true);
        item.setCaption("&Item");
        leaf.setCaption("&Leaf");
        leaf.setShortcut("Ctrl+K");
        button.onMouseMove = [this] { log += "move "; };
        button.onClick = [this] { log += "click "; };
        edit.onChange = [this] { log += "change(" + edit.caption() + ") "; };
        leaf.onClick = [this] { log += "leaf "; };
        second.onClick = [this] { log += "second "; };
    }

    forms::MenuItem menu{*this, "menu"};
    forms::MenuItem item{*this, "item", &menu};
    forms::MenuItem leaf{*this, "leaf", &item};
    forms::Button button{this, "button"};
    forms::Edit edit{this, "edit"};
    forms::RadioButton first{this, "first"};
    forms::RadioButton second{this, "second"};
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

}  // namespace

// A window of the game. It owns its controls (as members of the window's class), knows them by
// name, and is shown either as the program's main form or modally. Closing a modal form only sets
// its result; its own loop then runs the close-query and close handlers, as the toolkit the game
// was written for does. Closing the main form ends the program.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/Controls.h"

namespace forms {

class Application;

enum class CloseAction { None, Hide };
enum class Border { Sizeable, Single, Dialog };

class Form : public Control {
public:
    // Frame metrics: the outer size is the client size plus the frame (and the menu bar).
    static constexpr int kFrameWidth = 8;
    static constexpr int kFrameHeight = 27;
    static constexpr int kMenuHeight = 19;

    Form(Application& app, std::string name);
    ~Form() override;

    Application& app() const { return app_; }

    // Outer bounds are Control::bounds(): left and top on the screen, outer width and height.
    int clientWidth() const override;
    int clientHeight() const override;
    void setClientSize(int width, int height);

    Border border() const { return border_; }
    void setBorder(Border b) { update(border_, b, Prop::Other); }
    bool maximizeBox() const { return maximizeBox_; }
    void setMaximizeBox(bool on) { maximizeBox_ = on; }
    bool centered() const { return centered_; }
    void setCentered(bool on) { centered_ = on; }
    bool stayOnTop() const { return stayOnTop_; }
    void setStayOnTop(bool on);

    // The root of the main menu bar, if the form has one.
    MenuItem* mainMenu() const { return mainMenu_; }
    void setMainMenu(MenuItem* root) { mainMenu_ = root; }

    int modalResult() const { return modalResult_; }
    void setModalResult(int mr) { modalResult_ = mr; }
    bool isModal() const { return modal_; }

    // Shows the form modally and runs its loop until it closes; returns its modal result.
    int showModal();
    // Shows the form without a loop of its own (the program's main form).
    void showForm();
    void hideForm();
    // The frame's close control, or a rule's Close.
    void close();

    Control* find(std::string_view name) const;
    const std::vector<Control*>& allControls() const { return controls_; }
    // Keyboard: the default button of the form (Enter presses it), if one is showing.
    Button* defaultButton() const;

    Handler onCreate;
    Handler onActivate;
    Handler onDeactivate;
    std::function<void(bool& canClose)> onCloseQuery;
    std::function<void(CloseAction& action)> onClose;

private:
    friend class Control;
    friend class Application;
    void registerControl(Control* c) { controls_.push_back(c); }
    void unregisterControl(Control* c);
    // Runs the close-query and close handlers; true when the form may close.
    bool queryClose();
    void closeModal();

    Application& app_;
    std::vector<Control*> controls_;
    // Fixed unless a design makes it sizeable: every window of the game is laid out for the one
    // size it is given.
    Border border_ = Border::Single;
    bool maximizeBox_ = true;
    bool centered_ = false;
    bool stayOnTop_ = false;
    MenuItem* mainMenu_ = nullptr;
    int modalResult_ = mrNone;
    bool modal_ = false;
};

}  // namespace forms

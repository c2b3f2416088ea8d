// The window of one form: the menu bar, the client area with a widget for every control, the
// popup menus. Left and top of a form are the outer frame's place on the screen; its width and
// height are the outer size, so the client area (with the menu bar above it) is the form's client
// size. The frame's close control posts the closing of the form; Enter and Esc press the form's
// default and cancel buttons. A modal form stands above the window it was opened from
// (qt/Owner.h). F10 highlights the menu bar's first menu without opening it, Alt with a menu's
// underlined letter (its first letter where it has none) opens that menu, as on Windows; a button's
// or option's underlined letter presses it even without Alt when the focus is on a control that
// takes no text.
#pragma once

#include <QPointer>
#include <QWidget>

#include "forms/Form.h"
#include "qt/Menus.h"
#include "qt/View.h"

class QMenuBar;

namespace qtui {

class FormView : public QWidget, public View {
public:
    FormView(forms::Form& form, Input& input);
    ~FormView() override;

    void sync(Props props) override;
    QWidget* container() override { return client_; }

    QMenuBar* menuBar() const { return menuBar_; }
    // The client area is at least this high, for a text that has wrapped onto more lines than
    // the window was drawn for.
    void makeRoomDown(int bottom);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool openMenu(const QKeyEvent& event);
    void highlightMenuBar();
    bool pressAccessKey(const QKeyEvent& event);
    void resizeEvent(QResizeEvent* event) override;

private:
    void build(forms::Control& parent, QWidget* widget);
    void applyFlags();
    void applyGeometry();
    void showWindow();
    void keepFramePlace();

    forms::Form& form_;
    Input& input_;
    QMenuBar* menuBar_ = nullptr;
    QWidget* client_;
    MenuViews menus_;
    // The window a modal form was opened over, while it is open.
    QPointer<QWidget> owner_;
    forms::Rect placed_{};
    bool everPlaced_ = false;
    int contentBottom_ = 0;
};

}  // namespace qtui

// The internet window. Every opening dials up first: the gauge fills to 100 while the label
// names the phase, and only then do the four commands work: the program list with its download
// button, the target list of the hacking window, the mailbox, and "Disconnect". The program list
// and the target list share one area of the window; at most one of them is shown.
#pragma once

#include "forms/Form.h"

namespace game {

class Windows;

class Tinternet : public forms::Form {
public:
    explicit Tinternet(Windows& windows);

    forms::Timer Timer1{*this, "Timer1", 1, false, [this] { Timer1Timer(); }};

    forms::Label Label1{this, "Label1"};
    forms::GroupBox GroupBox1{this, "GroupBox1"};
    forms::Range Gauge1{&GroupBox1, "Gauge1", forms::Kind::Gauge};
    forms::Button Button1{this, "Button1"};
    forms::Button Button2{this, "Button2"};
    forms::Button Button3{this, "Button3"};
    forms::Button Button4{this, "Button4"};

    // The program list.
    forms::RadioButton RadioButton1{this, "RadioButton1"};
    forms::RadioButton RadioButton2{this, "RadioButton2"};
    forms::RadioButton RadioButton3{this, "RadioButton3"};
    forms::RadioButton RadioButton4{this, "RadioButton4"};
    forms::RadioButton RadioButton5{this, "RadioButton5"};
    forms::RadioButton RadioButton6{this, "RadioButton6"};
    forms::Button Button5{this, "Button5"};

    // The target list.
    forms::Button Button6{this, "Button6"};
    forms::Button Button7{this, "Button7"};
    forms::Button Button8{this, "Button8"};
    forms::Button Button9{this, "Button9"};
    forms::Button Button10{this, "Button10"};
    forms::Button Button11{this, "Button11"};

    // The connection rule of the main window's internet button: refuses without a modem,
    // otherwise dials up (from where the last dial-up stopped) and shows the window modally.
    void goOnline();

    void Timer1Timer();
    void FormCloseQuery(bool& canClose);
    void FormClose(forms::CloseAction& action);

private:
    void disconnect();
    void designPrograms();
    void designTargets();
    void bindHandlers();
    void showPrograms(bool on);
    void showTargets(bool on);
    void enableCommands(bool on);

    Windows& windows_;
};

}  // namespace game

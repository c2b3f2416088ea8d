// The software shop: operating systems, anti-virus programs and games. Programs cost no money but
// take disk space: pointing at an item shows its size, a click installs at the size shown last,
// within the free space, through the installation window.
#pragma once

#include "forms/Form.h"

namespace game {

struct Game;

class Tsoft : public forms::Form {
public:
    explicit Tsoft(Game& game);
    // The software rule of the main window's software button: refuses without a computer or a
    // hard disk, enables the items the computer can run, and shows the shop.
    void openShop();

    forms::GroupBox GroupBox1{this, "GroupBox1"};
    forms::Button Button1{&GroupBox1, "Button1"};
    forms::Button Button2{&GroupBox1, "Button2"};
    forms::Button Button5{&GroupBox1, "Button5"};
    forms::Button Button6{&GroupBox1, "Button6"};
    forms::Button Button7{&GroupBox1, "Button7"};
    forms::Button Button8{&GroupBox1, "Button8"};
    forms::GroupBox GroupBox2{this, "GroupBox2"};
    forms::Button Button4{&GroupBox2, "Button4"};
    forms::Button Button9{&GroupBox2, "Button9"};
    forms::Button Button10{&GroupBox2, "Button10"};
    forms::Button Button11{&GroupBox2, "Button11"};
    forms::Button Button12{&GroupBox2, "Button12"};
    forms::Button Button13{&GroupBox2, "Button13"};
    forms::GroupBox GroupBox3{this, "GroupBox3"};
    forms::Button Button3{&GroupBox3, "Button3"};
    forms::Button Button14{&GroupBox3, "Button14"};
    forms::Button Button16{&GroupBox3, "Button16"};
    forms::Button Button18{&GroupBox3, "Button18"};
    forms::Button Button19{&GroupBox3, "Button19"};
    forms::Button Button20{&GroupBox3, "Button20"};
    forms::Label Label2{this, "Label2"};
    forms::Label mb{this, "mb"};

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void Button8Click();
    void Button9Click();
    void Button10Click();
    void Button11Click();
    void Button12Click();
    void Button13Click();
    void Button14Click();
    void Button16Click();
    void Button18Click();
    void Button19Click();
    void Button20Click();
    void Button1MouseMove();
    void Button2MouseMove();
    void Button3MouseMove();
    void Button4MouseMove();
    void Button5MouseMove();
    void Button6MouseMove();
    void Button7MouseMove();
    void Button8MouseMove();
    void Button9MouseMove();
    void Button10MouseMove();
    void Button11MouseMove();
    void Button12MouseMove();
    void Button13MouseMove();
    void Button14MouseMove();
    void Button16MouseMove();
    void Button18MouseMove();
    void Button19MouseMove();
    void Button20MouseMove();

private:
    // Every item: pointing shows its size, a click installs at the size shown.
    void showSize(const forms::Button& button);
    void install(const forms::Button& button);
    void enableItemsFor(std::string_view computer);

    Game& game_;
};

}  // namespace game

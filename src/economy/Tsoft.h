// The software shop: operating systems, anti-virus programs and games. Programs cost no money but
// take disk space: pointing at an item shows its size, a click installs at the size shown last,
// within the free space, through the installation window.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "forms/Form.h"

namespace game {

class Windows;

class Tsoft : public forms::Form {
public:
    explicit Tsoft(Windows& windows);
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

    // The computers of the hardware shop, weakest first: each runs the programs of those before it.
    enum Computer { k286, k386, k486, kIbm, kPentium, kPentium2, kPentium3, kServer };
    enum class Group { Os, Antivirus, Games };
    // One item: its one binding point. The button with its design values, the game's names of
    // its click and pointing handlers, and what installing it does.
    struct Item {
        forms::Button& button;
        std::string_view onClick;
        std::string_view onMouseMove;
        Group group;
        std::string_view caption;
        int top;
        int height;
        std::int32_t size;  // megabytes, shown in `mb` on pointing
        Computer minimum;   // the weakest computer that runs it
        int game;           // games only: the games window's game it enables, from 0
    };

private:
    // Every item: pointing shows its size, a click installs at the size shown.
    void install(const Item& item);
    void enableItemsFor(std::string_view computer);

    Windows& windows_;
    std::array<Item, 18> catalogue_;
};

}  // namespace game

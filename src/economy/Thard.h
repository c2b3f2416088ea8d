// The hardware shop: 48 items in six boxes and two loose buttons. Pointing at an item shows its
// price in the red label `price`; a click buys at whatever price that label shows, closes the shop
// and records the item's caption in its equipment field. Every item is a row of one catalogue that
// both the window's construction and the handlers read.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "forms/Form.h"

namespace game {

class Windows;
struct GameState;

inline constexpr std::string_view kPurchaseNote = "С покупкой вас";

class Thard : public forms::Form {
public:
    explicit Thard(Windows& windows);

    forms::GroupBox GroupBox1{this, "GroupBox1"};
    forms::Button BitBtn1{&GroupBox1, "BitBtn1"};
    forms::Button BitBtn2{&GroupBox1, "BitBtn2"};
    forms::Button BitBtn3{&GroupBox1, "BitBtn3"};
    forms::Button BitBtn4{&GroupBox1, "BitBtn4"};
    forms::Button BitBtn5{&GroupBox1, "BitBtn5"};
    forms::Button BitBtn6{&GroupBox1, "BitBtn6"};
    forms::Button BitBtn7{&GroupBox1, "BitBtn7"};
    forms::Button BitBtn8{&GroupBox1, "BitBtn8"};
    forms::Label Label1{&GroupBox1, "Label1"};
    forms::Label now_comp{&GroupBox1, "now_comp"};
    forms::GroupBox GroupBox2{this, "GroupBox2"};
    forms::Button BitBtn13{&GroupBox2, "BitBtn13"};
    forms::Button BitBtn12{&GroupBox2, "BitBtn12"};
    forms::Button BitBtn11{&GroupBox2, "BitBtn11"};
    forms::Button BitBtn14{&GroupBox2, "BitBtn14"};
    forms::Button BitBtn9{&GroupBox2, "BitBtn9"};
    forms::Button BitBtn10{&GroupBox2, "BitBtn10"};
    forms::Label Label3{&GroupBox2, "Label3"};
    forms::Label now_moni{&GroupBox2, "now_moni"};
    forms::Label now_mon{&GroupBox2, "now_mon"};
    forms::GroupBox GroupBox3{this, "GroupBox3"};
    forms::Button BitBtn19{&GroupBox3, "BitBtn19"};
    forms::Button BitBtn18{&GroupBox3, "BitBtn18"};
    forms::Button BitBtn17{&GroupBox3, "BitBtn17"};
    forms::Button BitBtn21{&GroupBox3, "BitBtn21"};
    forms::Button BitBtn20{&GroupBox3, "BitBtn20"};
    forms::Button BitBtn15{&GroupBox3, "BitBtn15"};
    forms::Button BitBtn16{&GroupBox3, "BitBtn16"};
    forms::Button BitBtn22{&GroupBox3, "BitBtn22"};
    forms::Label Label4{&GroupBox3, "Label4"};
    forms::Label now_vint{&GroupBox3, "now_vint"};
    forms::GroupBox GroupBox4{this, "GroupBox4"};
    forms::Button BitBtn27{&GroupBox4, "BitBtn27"};
    forms::Button BitBtn26{&GroupBox4, "BitBtn26"};
    forms::Button BitBtn25{&GroupBox4, "BitBtn25"};
    forms::Button BitBtn29{&GroupBox4, "BitBtn29"};
    forms::Button BitBtn28{&GroupBox4, "BitBtn28"};
    forms::Button BitBtn23{&GroupBox4, "BitBtn23"};
    forms::Button BitBtn24{&GroupBox4, "BitBtn24"};
    forms::Button BitBtn30{&GroupBox4, "BitBtn30"};
    forms::Label Label5{&GroupBox4, "Label5"};
    forms::Label now_proc{&GroupBox4, "now_proc"};
    forms::Label now_prs{&GroupBox4, "now_prs"};
    forms::GroupBox GroupBox5{this, "GroupBox5"};
    forms::Button BitBtn35{&GroupBox5, "BitBtn35"};
    forms::Button BitBtn34{&GroupBox5, "BitBtn34"};
    forms::Button BitBtn33{&GroupBox5, "BitBtn33"};
    forms::Button BitBtn37{&GroupBox5, "BitBtn37"};
    forms::Button BitBtn36{&GroupBox5, "BitBtn36"};
    forms::Button BitBtn31{&GroupBox5, "BitBtn31"};
    forms::Button BitBtn32{&GroupBox5, "BitBtn32"};
    forms::Button BitBtn38{&GroupBox5, "BitBtn38"};
    forms::Label Label6{&GroupBox5, "Label6"};
    forms::Label now_mode{&GroupBox5, "now_mode"};
    forms::GroupBox GroupBox6{this, "GroupBox6"};
    forms::Button BitBtn43{&GroupBox6, "BitBtn43"};
    forms::Button BitBtn42{&GroupBox6, "BitBtn42"};
    forms::Button BitBtn41{&GroupBox6, "BitBtn41"};
    forms::Button BitBtn45{&GroupBox6, "BitBtn45"};
    forms::Button BitBtn44{&GroupBox6, "BitBtn44"};
    forms::Button BitBtn39{&GroupBox6, "BitBtn39"};
    forms::Button BitBtn40{&GroupBox6, "BitBtn40"};
    forms::Button BitBtn46{&GroupBox6, "BitBtn46"};
    forms::Label Label8{&GroupBox6, "Label8"};
    forms::Label ozu{&GroupBox6, "ozu"};
    forms::Label Label2{this, "Label2"};
    forms::Button Button1{this, "Button1"};
    forms::Button Button2{this, "Button2"};
    forms::Label Label7{this, "Label7"};
    forms::Label price{this, "price"};

    // The refresh of the "you now have" labels each time the shop opens.
    void FormActivate();

    // A modem sets the pace of the dial-up and of the downloads (milliseconds a step).
    struct Modem {
        int dialUp;
        int download;
    };
    // One item: its one binding point. The button with its design values, the game's names of
    // its click and pointing handlers (so that a handler name finds its row) and what a purchase
    // does.
    struct Item {
        forms::Button& button;
        std::string_view onClick;
        std::string_view onMouseMove;
        std::string_view caption;
        forms::Rect place;
        std::int32_t shownPrice;                     // what pointing at it shows
        forms::Label& (*field)(Thard&, GameState&);  // receives the item's caption
        bool note;                                   // the purchase posts the congratulation
        std::optional<Modem> modem;
        std::string_view capacity;  // a hard disk's free space once bought; empty for other items
    };

private:
    void designWindow();
    void buy(const Item& item);

    Windows& windows_;
    std::array<Item, 48> catalogue_;
};

}  // namespace game

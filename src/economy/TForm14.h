// The leisure window: five kinds of rest bought for money, each raising the mood, and the door to
// the games. Pointing at a rest shows its price; a click pays the price shown last.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "forms/Form.h"

namespace game {

class Windows;

class TForm14 : public forms::Form {
public:
    explicit TForm14(Windows& windows);

    forms::Label Label3{this, "Label3"};
    forms::Button Button6{this, "Button6"};
    forms::Button Button1{this, "Button1"};
    forms::Button Button2{this, "Button2"};
    forms::Button Button3{this, "Button3"};
    forms::Button Button4{this, "Button4"};
    forms::Button Button5{this, "Button5"};
    forms::Label Label2{this, "Label2"};
    forms::Label Label1{this, "Label1"};

    // One rest: its one binding point. The button with its design values, the game's names of
    // its pointing and click handlers, its price and its mood gain.
    struct Rest {
        forms::Button& button;
        std::string_view onMouseMove;
        std::string_view onClick;
        std::string_view caption;
        forms::Rect bounds;
        std::int32_t price;  // shown in the price label on pointing
        std::int32_t mood;
    };

private:
    // Every rest button: pointing shows its price, a click buys at the price shown.
    void buy(const Rest& rest);

    Windows& windows_;
    std::array<Rest, 5> rests_;
};

}  // namespace game

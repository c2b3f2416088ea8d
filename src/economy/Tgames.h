// The games window: plays the games installed from the software shop. A game costs nothing; it
// runs its bar in the play window and raises the mood once that window has closed.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "forms/Form.h"

namespace game {

class Windows;

class Tgames : public forms::Form {
public:
    explicit Tgames(Windows& windows);

    forms::Label Label1{this, "Label1"};
    forms::Button Button1{this, "Button1"};
    forms::Button Button2{this, "Button2"};
    forms::Button Button3{this, "Button3"};
    forms::Button Button4{this, "Button4"};
    forms::Button Button5{this, "Button5"};
    forms::Button Button6{this, "Button6"};
    forms::Link OvcURL1{this, "OvcURL1"};

    // The game rule of the software shop: installing the game at `index` (from 0, top to bottom)
    // makes its button usable.
    void enableGame(int index);

    // One game: its one binding point. The button with its design values, the game's name of its
    // click handler, the play bar's length and the mood gain.
    struct Row {
        forms::Button& button;
        std::string_view onClick;
        std::string_view caption;
        int top;
        int steps;  // the play bar's maximum: one step a tick of the play timer
        std::int32_t mood;
    };

private:
    void playGame(const Row& row);

    Windows& windows_;
    std::array<Row, 6> games_;
};

}  // namespace game

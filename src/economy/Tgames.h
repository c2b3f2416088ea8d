// The games window: plays the games installed from the software shop. A game costs nothing; it
// runs its bar in the play window and raises the mood once that window has closed.
#pragma once

#include "forms/Form.h"

namespace game {

struct Game;

class Tgames : public forms::Form {
public:
    explicit Tgames(Game& game);

    forms::Label Label1{this, "Label1"};
    forms::Button Button1{this, "Button1"};
    forms::Button Button2{this, "Button2"};
    forms::Button Button3{this, "Button3"};
    forms::Button Button4{this, "Button4"};
    forms::Button Button5{this, "Button5"};
    forms::Button Button6{this, "Button6"};
    forms::Link OvcURL1{this, "OvcURL1"};

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();

private:
    // Every game button, with the game's own steps and mood gain.
    void playGame(const forms::Button& game);

    Game& game_;
};

}  // namespace game

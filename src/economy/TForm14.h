// The leisure window: five kinds of rest bought for money, each raising the mood, and the door to
// the games. Pointing at a rest shows its price; a click pays the price shown last.
#pragma once

#include "forms/Form.h"

namespace game {

struct Game;

class TForm14 : public forms::Form {
public:
    explicit TForm14(Game& game);

    forms::Label Label3{this, "Label3"};
    forms::Button Button6{this, "Button6"};
    forms::Button Button1{this, "Button1"};
    forms::Button Button2{this, "Button2"};
    forms::Button Button3{this, "Button3"};
    forms::Button Button4{this, "Button4"};
    forms::Button Button5{this, "Button5"};
    forms::Label Label2{this, "Label2"};
    forms::Label Label1{this, "Label1"};

    void Button1MouseMove();
    void Button2MouseMove();
    void Button3MouseMove();
    void Button4MouseMove();
    void Button5MouseMove();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();

private:
    // Every rest button: pointing shows its price, a click buys at the price shown.
    void showPrice(const forms::Button& rest);
    void buy(const forms::Button& rest);

    Game& game_;
};

}  // namespace game

// The notice of an installation refused for want of disk space, shown over the software shop.
#pragma once

#include "forms/Form.h"

namespace game {

struct Game;

class Tnofree : public forms::Form {
public:
    explicit Tnofree(Game& game);

    forms::Label Label1{this, "Label1"};
    forms::Button Button1{this, "Button1"};

    void Button1Click();
};

}  // namespace game

// About the author: a few lines about the author and a link for writing a comment on the game.
#pragma once

#include "forms/Form.h"

namespace game {

struct Game;

class Tmail_author : public forms::Form {
public:
    explicit Tmail_author(Game& game);

    forms::Label OvcRotatedLabel1{this, "OvcRotatedLabel1"};
    forms::Label OvcRotatedLabel2{this, "OvcRotatedLabel2"};
    forms::Label OvcRotatedLabel3{this, "OvcRotatedLabel3"};
    forms::Label OvcPictureLabel1{this, "OvcPictureLabel1"};
    forms::Label OvcLabel1{this, "OvcLabel1"};
    forms::Link OvcURL1{this, "OvcURL1"};
};

}  // namespace game

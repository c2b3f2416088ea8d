// About the author: a few lines about the author and a link for writing a comment on the game.
#pragma once

#include "forms/Form.h"

namespace game {

class Windows;

class Tmail_author : public forms::Form {
public:
    explicit Tmail_author(Windows& windows);

    forms::Label OvcRotatedLabel1{this, "OvcRotatedLabel1"};
    forms::Label OvcRotatedLabel2{this, "OvcRotatedLabel2"};
    forms::Label OvcRotatedLabel3{this, "OvcRotatedLabel3"};
    forms::Label OvcPictureLabel1{this, "OvcPictureLabel1"};
    forms::Label OvcLabel1{this, "OvcLabel1"};
    forms::Link OvcURL1{this, "OvcURL1"};
};

}  // namespace game

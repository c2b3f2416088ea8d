// The advertising offer: the prices of a text line and a banner in the game, and a link for
// ordering by mail.
#pragma once

#include "forms/Form.h"

namespace game {

class Windows;

class Tad : public forms::Form {
public:
    explicit Tad(Windows& windows);

    forms::Label OvcLabel1{this, "OvcLabel1"};
    forms::Label Label1{this, "Label1"};
    forms::Label Label2{this, "Label2"};
    forms::Label Label3{this, "Label3"};
    forms::Label Label4{this, "Label4"};
    forms::Link OvcURL1{this, "OvcURL1"};
};

}  // namespace game

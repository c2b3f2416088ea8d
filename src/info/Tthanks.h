// The acknowledgements window: seven lines of thanks and a close button that thanks once more.
#pragma once

#include "forms/Form.h"

namespace game {

class Windows;

class Tthanks : public forms::Form {
public:
    explicit Tthanks(Windows& windows);

    forms::Label OvcRotatedLabel1{this, "OvcRotatedLabel1"};
    forms::Label OvcRotatedLabel2{this, "OvcRotatedLabel2"};
    forms::Label OvcRotatedLabel3{this, "OvcRotatedLabel3"};
    forms::Label OvcRotatedLabel4{this, "OvcRotatedLabel4"};
    forms::Label OvcRotatedLabel5{this, "OvcRotatedLabel5"};
    forms::Label OvcRotatedLabel6{this, "OvcRotatedLabel6"};
    forms::Label OvcRotatedLabel7{this, "OvcRotatedLabel7"};
    forms::Button Button1{this, "Button1"};

private:
    Windows& windows_;
};

}  // namespace game

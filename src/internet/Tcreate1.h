// The sending window: five canned letters, one an option. Choosing an option that was not
// selected sends its letter; four kinds bring a canned reply into the mailbox, the fifth opens
// the about-the-author window.
#pragma once

#include <string_view>

#include "forms/Form.h"

namespace game {

class Windows;

class Tcreate1 : public forms::Form {
public:
    explicit Tcreate1(Windows& windows);

    forms::Memo Memo1{this, "Memo1"};
    forms::RadioButton RadioButton1{this, "RadioButton1"};
    forms::RadioButton RadioButton2{this, "RadioButton2"};
    forms::RadioButton RadioButton3{this, "RadioButton3"};
    forms::RadioButton RadioButton4{this, "RadioButton4"};
    forms::RadioButton RadioButton5{this, "RadioButton5"};

    void FormActivate();

private:
    // The letter goes into the memo, the player is told it has gone, the reply comes in.
    void send(std::string_view letter, std::string_view reply);

    Windows& windows_;
};

}  // namespace game

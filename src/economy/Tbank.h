// The bank: a second store of money beside the player's. Deposits and withdrawals move money
// between the two; every closing of the window pays a bonus of 5050 into the account when the
// account's text sorts at or above "100000".
#pragma once

#include "forms/Form.h"

namespace game {

class Windows;

class Tbank : public forms::Form {
public:
    explicit Tbank(Windows& windows);

    forms::Label OvcLabel1{this, "OvcLabel1"};
    forms::Label Label3{this, "Label3"};
    forms::Label Label4{this, "Label4"};
    forms::Label Label2{this, "Label2"};
    forms::Label Label5{this, "Label5"};
    forms::Label Label6{this, "Label6"};
    forms::Label Label7{this, "Label7"};
    forms::Edit Edit1{this, "Edit1"};
    forms::Edit Edit2{this, "Edit2"};
    forms::Button Button1{this, "Button1"};
    forms::Button Button2{this, "Button2"};

    void FormActivate();
    void FormClose(forms::CloseAction& action);

private:
    void deposit();
    void withdraw();
    Windows& windows_;
};

}  // namespace game

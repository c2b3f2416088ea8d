// The mailbox: one inbox slot holding the reply to the last letter sent. "Исходящие" hides the
// inbox and opens the sending window; the reply shows again only after "Входящие".
#pragma once

#include "forms/Form.h"

namespace game {

class Windows;

class Tmail : public forms::Form {
public:
    explicit Tmail(Windows& windows);

    forms::Label Label1{this, "Label1"};
    forms::Button Button1{this, "Button1"};
    forms::Button Button2{this, "Button2"};
    forms::Button Button3{this, "Button3"};

private:
    Windows& windows_;
};

}  // namespace game

// The notice of a purchase refused for want of money, shown modally over the hardware shop.
#pragma once

#include "forms/Form.h"

namespace game {

class Windows;

class Tnomoney : public forms::Form {
public:
    explicit Tnomoney(Windows& windows);

    forms::Label Label1{this, "Label1"};
    forms::Button Button1{this, "Button1"};
};

}  // namespace game

// The notice of an installation refused for want of disk space, shown over the software shop.
#pragma once

#include "forms/Form.h"

namespace game {

class Windows;

class Tnofree : public forms::Form {
public:
    explicit Tnofree(Windows& windows);

    forms::Label Label1{this, "Label1"};
    forms::Button Button1{this, "Button1"};
};

}  // namespace game

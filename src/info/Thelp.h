// The help window: the text of help.txt, read afresh at each opening, and a link to the
// program's page.
#pragma once

#include "forms/Form.h"

namespace game {

class Windows;

class Thelp : public forms::Form {
public:
    explicit Thelp(Windows& windows);

    forms::Label Label1{this, "Label1"};
    forms::Memo Memo1{this, "Memo1"};
    forms::Link OvcURL1{this, "OvcURL1"};

    void FormActivate();

private:
    Windows& windows_;
};

}  // namespace game

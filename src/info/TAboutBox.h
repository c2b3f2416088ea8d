// The about box. It opens showing only the notice of rights; a tenth of a second later the panel
// shrinks slightly and everything else shows at once. The reveal happens once a run: later
// openings find the box already revealed.
#pragma once

#include <array>

#include "forms/Form.h"

namespace game {

class Windows;

class TAboutBox : public forms::Form {
public:
    explicit TAboutBox(Windows& windows);

    forms::Panel Panel1{this, "Panel1"};
    forms::Image ProgramIcon{&Panel1, "ProgramIcon"};
    forms::Label OvcLabel1{&Panel1, "OvcLabel1"};
    forms::Label Label1{&Panel1, "Label1"};
    forms::Label Label2{&Panel1, "Label2"};
    forms::Label Label3{&Panel1, "Label3"};
    forms::Link OvcURL1{&Panel1, "OvcURL1"};
    forms::Label Label4{&Panel1, "Label4"};
    forms::Link OvcURL2{&Panel1, "OvcURL2"};
    forms::Label OvcRotatedLabel1{&Panel1, "OvcRotatedLabel1"};
    forms::Button OKButton{this, "OKButton"};
    forms::Timer Timer1{*this, "Timer1", 100, false, [this] { Timer1Timer(); }};

    void FormActivate();
    void Timer1Timer();

private:
    // What the first tick after the opening shows: all of the box but the notice of rights.
    std::array<forms::Control*, 9> revealed();
};

}  // namespace game

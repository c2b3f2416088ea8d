// The window that sets the running line's speed: the interval of the main window's line timer,
// from the track bar or as typed.
#pragma once

#include "forms/Form.h"

namespace game {

class Windows;

class Tspeed : public forms::Form {
public:
    explicit Tspeed(Windows& windows);

    forms::Label Label1{this, "Label1"};
    forms::Label Label2{this, "Label2"};
    forms::Range TrackBar1{this, "TrackBar1", forms::Kind::TrackBar};
    forms::Label Label3{this, "Label3"};
    forms::Edit Edit1{this, "Edit1"};
    forms::Button Button1{this, "Button1"};

private:
    void followTrackBar();
    void followEdit();
    Windows& windows_;
};

}  // namespace game

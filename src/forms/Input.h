// A player's action as the application hears it: what was done, to which control or window, and
// its arguments. The window's views, the scenario runner and the recorder all speak it; how an
// action is written down is the scenario language's business, not this layer's.
#pragma once

#include <string>

#include "forms/Types.h"

namespace forms {

class Control;
class Form;

enum class Action {
    Hover,
    Click,
    Press,
    Type,   // text added at the end, one change event per character
    Clear,  // the whole text deleted
    Edit,   // the whole text replaced, as a real text box reports a change: one event
    Slide,
    Menu,
    Key,
    Answer,
    Close,
    File,
    Cancel,
    Font,
    Color,
    Media,  // a button of a media player: play, pause (or resume), stop
};

struct Input {
    Action action = Action::Click;
    Control* control = nullptr;          // hover .. menu, media
    Form* form = nullptr;                // key, close
    std::string text{};                  // type, edit; key: the keys; answer: Enter or Esc; file
    int position = 0;                    // slide
    MsgButton button = MsgButton::None;  // answer by a button
    Font font{};                         // font
    Color color = clWhite;               // color
    MediaOp media = MediaOp::Play;       // media: Play, Pause or Stop
};

// An answer of the platform that changed what the game does: a media player's command that
// failed with the device's text, an address that could not be opened, a program that could not
// be started.
struct PlatformFailure {
    enum class Kind { Media, Open, Launch };
    Kind kind = Kind::Media;
    const Control* player = nullptr;  // media
    MediaOp op = MediaOp::Open;       // media
    std::string subject{};            // open: the address; launch: the program
    std::string text{};               // media: the device's text
};

}  // namespace forms

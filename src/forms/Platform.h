// What the window layer needs of the world outside it: an event source, a renderer for the
// forms, message boxes and system dialogs, sound and music, addresses, program launching, the
// multimedia command strings and the beep. The Qt platform supplies the real ones; the headless
// platform plays a scenario file and writes a transcript.
#pragma once

#include <string>

#include "forms/Types.h"

namespace forms {

class Application;
class Control;
class MediaPlayer;
struct MessageBox;
struct Dialog;
enum class Prop;

class Platform {
public:
    virtual ~Platform() = default;

    // Waits for the next event (a player's action, a due timer, ...) and handles it through the
    // application. Called over and over by every loop, nested or not.
    virtual void waitEvent(Application& app) = 0;

    // The renderer: a control's property changed (for forms: Visible means shown or hidden).
    virtual void controlChanged(Control& control, Prop what) = 0;
    // A control (not a form) is being destroyed: the renderer lets go of its view.
    virtual void controlDestroyed(Control&) {}
    virtual void messageOpened(MessageBox& box) = 0;
    virtual void messageClosed(MessageBox& box) = 0;
    virtual void dialogOpened(Dialog& dialog) = 0;
    virtual void dialogClosed(Dialog& dialog) = 0;
    // The game has read or written in full the file the player chose in a file dialog.
    virtual void fileUsed(const std::string& /*path*/) {}

    // Sound and music. Returns the empty text on success, or the device's failure text.
    virtual std::string media(MediaPlayer& player, MediaOp op) = 0;
    // Hands a web or "mailto:" address to the system's handler; false when it could not.
    virtual bool openAddress(const std::string& address) = 0;
    // Starts a program beside the game without waiting; false when it could not.
    virtual bool launch(const std::string& program) = 0;
    // A multimedia command string; its result is ignored by the game.
    virtual void sendCommand(const std::string& command) = 0;
    virtual void beep() = 0;

    // The program has ended (the main form closed).
    virtual void programEnded() = 0;

    // The screen, for forms placed in its centre.
    virtual Rect screen() const { return {0, 0, 800, 600}; }
};

}  // namespace forms

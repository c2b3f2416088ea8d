// What the real window hands to the desktop: addresses, the calculator, the CD tray, the beep.
#pragma once

#include <string>

namespace qtui {

// A web or "mailto:" address to the desktop's handler; false when it could not.
bool openAddress(const std::string& address);
// Starts the desktop's calculator for the program name "calc" without waiting and without a
// shell; false when none could be started.
bool launchProgram(const std::string& program);
// The multimedia command strings "Set cdaudio door open wait" / "... close wait": the tray of
// the first CD drive. Every failure is ignored.
void sendCdCommand(const std::string& command);
void beep();

}  // namespace qtui

#include "qt/Desktop.h"

namespace qtui {

bool openAddress(const std::string&) { return false; }
bool launchProgram(const std::string&) { return false; }
void sendCdCommand(const std::string&) {}
void beep() {}

}  // namespace qtui

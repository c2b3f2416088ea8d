// Text files of the game (the news, the help, saved games). Inside the program texts are UTF-8;
// files are read as UTF-8 when they are valid UTF-8 with non-ASCII text, and as Windows-1251
// otherwise; files are written in Windows-1251 with CR LF line ends.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace state {

// The whole text of a file, decoded; nothing when it cannot be read.
std::optional<std::string> readTextFile(const std::string& path);

// Writes the lines, each ended by CR LF, in Windows-1251, replacing the file atomically.
// False when the file cannot be written.
bool writeTextFile(const std::string& path, const std::vector<std::string>& lines);

std::string decodeWindows1251(std::string_view bytes);
std::string encodeWindows1251(std::string_view utf8);

// The game's shipped files: the current directory first, then the folder of the executable,
// then the installed data folder. Returns the path to open (the bare name when none has it).
std::string findDataFile(const std::string& name);
// Set once at start-up from the executable's own path.
void setProgramDirectory(std::string dir);

}  // namespace state

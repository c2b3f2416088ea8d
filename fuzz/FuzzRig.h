// What the fuzzing harnesses share: a scratch folder of their own as the current directory, files
// written into it, and scenarios played on the headless platform with their output dropped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzzrig {

// Makes an empty folder under the system's temporary folder the current directory (removed at
// exit) and silences the game's own standard error (the sanitizers write past it).
void enterScratchFolder();

// Empties the scratch folder: what one input saved cannot steer the next.
void clearScratchFolder();

void writeFile(const std::string& name, std::string_view bytes);

// Plays the scenario text; returns the scenario runner's exit status.
int playScenario(std::string_view scenario);
// Replays the text as a recording and checks its end (`--headless --check`); returns the status.
int checkRecording(std::string_view recording);

inline std::string_view bytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzzrig

// The recorder: the game the player plays, written as a scenario that replays it, and the check
// of a replay against the state the recording ends with.
//
// Contract:
// - Each action the application hears is written at once, after a `wait` that brings the virtual
//   clock from the time of the action before it to the scheduler's time now; every line is
//   flushed, so a game cut short leaves its recording up to its last action.
// - An action that no scenario line can say (a typed text with a line break) is written as a
//   comment.
// - Every text file the game reads or writes is noted in a comment with the hash of its bytes:
//   `# read PATH fnv1a64=HEX` or `# wrote PATH fnv1a64=HEX` (state/Fingerprint.h).
// - finish() writes, once, a `wait` to now, a `state` command and the state as it is then, each
//   field a comment line `# NAME=VALUE` as `state` prints it.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "forms/Application.h"

namespace headless {

class Recorder final : public forms::InputTap {
public:
    Recorder(forms::Application& app, std::ostream& out);
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    void heard(const forms::Input& input) override;
    void finish();

private:
    void catchUp();
    void write(const std::string& command);
    void line(const std::string& text);

    forms::Application& app_;
    std::ostream& out_;
    std::int64_t last_ = 0;
    bool finished_ = false;
};

// A file note as the recorder writes it, e.g. "read news.txt fnv1a64=...".
std::string fileNote(const std::string& path, bool written, std::string_view bytes);

// The state lines a recording ends with (the comments right after its last `state` command), or
// nothing when it has none.
std::optional<std::vector<std::string>> recordedState(const std::vector<std::string>& lines);
// The file notes of a recording, in order.
std::vector<std::string> recordedFiles(const std::vector<std::string>& lines);

// The first field in which a replayed state differs from the recorded one, as
// "FIELD: recorded VALUE, replayed VALUE"; empty when they agree.
std::string firstDifference(const std::vector<std::string>& recorded,
                            const std::vector<std::string>& replayed);

}  // namespace headless

// The recorder: the game the player plays, written as a scenario that replays it, and the check
// of a replay against the state the recording ends with.
//
// Contract:
// - The recording opens with a heading and the header's lines, each a comment.
// - Each action the application hears is written at once, after a `wait` that brings the virtual
//   clock from the time of the action before it to the scheduler's time now; every line is
//   flushed, so a game cut short leaves its recording up to its last action.
// - An action that no scenario line can say (a typed text with a line break) is written as a
//   comment.
// - Each failure of the platform (a sound or music command, an address, a program) is written as
//   a `platform` note at its time, so that a replay answers as the platform did.
// - A refused action is marked by a `refused REASON` line right after it; one refused after
//   other lines were written (its handler opened a box first) gets a comment instead.
// - Every text file the game reads or writes is noted in a comment with the hash of its bytes:
//   `# file read "PATH" fnv1a64=HEX` or `# file wrote "PATH" fnv1a64=HEX` (state/Fingerprint.h),
//   the path portable (portablePath); the bytes of a file read, up to kMaxEmbedded, follow in
//   its `contents` lines, so that a replay elsewhere reads them. A file dialog's answer is
//   written with its portable path too.
// - finish() writes, once, a `wait` to now, a `state` command and the state as it is then, each
//   field a comment line `# NAME=VALUE` as `state` prints it, then the end as describeEnd says it
//   (`stopped`: the game was stopped by a signal).
// - Every write is checked: at the first that fails the recording stops (nothing more is written,
//   the game goes on) and `onFailure` hears why, once.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "forms/Application.h"

namespace headless {

class Recorder final : public forms::InputTap {
public:
    // Files read up to this size are embedded in the recording; larger ones only noted.
    static constexpr std::size_t kMaxEmbedded = std::size_t{1} << 20;

    using FailureTap = std::function<void(const std::string& why)>;
    // `header`: the comment lines the recording opens with (how and where it was recorded).
    Recorder(forms::Application& app, std::ostream& out,
             const std::vector<std::string>& header = {}, FailureTap onFailure = {});
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    void heard(const forms::Input& input) override;
    void refused(const forms::Input& input, const std::string& reason) override;
    void failed(const forms::PlatformFailure& failure) override;
    void finish(bool stopped = false);
    // False once a write has failed.
    bool writing() const { return !failed_; }

private:
    void catchUp();
    void write(const std::string& command);
    void line(const std::string& text);

    forms::Application& app_;
    std::ostream& out_;
    FailureTap onFailure_;
    std::int64_t last_ = 0;
    bool finished_ = false;
    bool afterAction_ = false;  // the last line written is an action's
    bool failed_ = false;
};

// Why `path` cannot take a recording, or nothing when it can: a regular file (made when it is
// missing) or a terminal. A folder, a FIFO (its opening blocks until a reader comes), a socket or
// any other device (one that swallows or refuses what is written) cannot.
std::optional<std::string> recordingTargetProblem(const std::string& path);

// A file note as the recorder writes it, e.g. "read news.txt fnv1a64=...".
std::string fileNote(const std::string& path, bool written, std::string_view bytes);

// The state lines a recording ends with (the comments right after its last `state` command), or
// nothing when it has none. A state line the recorder could not have written (one cut short,
// say) throws ScenarioError naming it. A state line that describeState could not have written (one
// cut short, say) throws ScenarioError naming it.
std::optional<std::vector<std::string>> recordedState(const std::vector<std::string>& lines);
// The refusal marks of a recording: the number (from 1) of each refused action's line, with the
// reason it was refused for.
std::map<int, std::string> recordedRefusals(const std::vector<std::string>& lines);
// The file notes of a recording, in order.
std::vector<std::string> recordedFiles(const std::vector<std::string>& lines);

// Every field in which a replayed state differs from the recorded one, in the recording's order
// (the replay's own fields after), each as "FIELD: recorded VALUE, replayed VALUE"; a field one
// side lacks has the value "nothing" there. Empty when they agree.
std::vector<std::string> differences(const std::vector<std::string>& recorded,
                                     const std::vector<std::string>& replayed);

}  // namespace headless

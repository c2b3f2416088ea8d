/*
 * Writes a played session as a scenario that can be replayed, and reads the data for checking a
 * replay back out of such lines. The application's input tap brings actions, refusals and platform
 * failures; the file tap adds a note for a file read or written. Before an action or a failure,
 * catchUp writes the time passed as a wait, so the recording keeps the scheduler's pace. finish
 * closes the recording with a state command and the state in comment lines, which recordedState
 * later extracts and differences compares with the replayed one.
 */
#include "headless/Recorder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <sstream>

#include "headless/Scenario.h"
#include "state/Fingerprint.h"
#include "state/TextFile.h"

namespace headless {

namespace {
constexpr std::string_view kStateNote = "# ";
// Starts with kStateNote as well, so recordedState has to test for a file note separately or it
// would take one for a state line.
constexpr std::string_view kFileNote = "# file ";

// A state line's field: `main.money` of `main.money="101"` or of `main.Timer1 enabled=1 ...`.
std::string fieldOf(const std::string& line) { return line.substr(0, line.find_first_of("= ")); }

// The line must begin with the field. An empty line stands for a field missing on that side and
// reads as "nothing"; a timer's line gives the whole rest, such as enabled=1 interval=50.
std::string valueOf(const std::string& line, const std::string& field) {
    if (line.empty()) return "nothing";
    const std::string value = line.substr(field.size());
    if (value.starts_with('=')) return value.substr(1);
    const std::size_t start = value.find_first_not_of(' ');
    return start == std::string::npos ? std::string() : value.substr(start);
}

// Whether every quoted text of a line is closed: a line cut inside one is not.
bool quotesClosed(std::string_view text) {
    bool inside = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Inside quotes a backslash takes the next character with it, so an escaped quote does not
        // close the text.
        if (inside && text[i] == '\\') {
            ++i;
        } else if (text[i] == '"') {
            inside = !inside;
        }
    }
    return !inside;
}

bool isNumber(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// A state line as the recorder writes it: a field, then `=VALUE` or ` KEY=VALUE...`, its quoted
// texts closed, nothing cut after a `=` or a blank; a timer's exactly `FIELD enabled=0|1
// interval=N`.
bool isStateLine(const std::string& line) {
    const std::string field = fieldOf(line);
    if (field.empty() || field.size() + 1 >= line.size()) return false;
    if (line.ends_with('=') || line.ends_with(' ') || !quotesClosed(line)) return false;
    const std::string_view rest = std::string_view(line).substr(field.size());
    constexpr std::string_view kEnabled = " enabled=";
    constexpr std::string_view kInterval = " interval=";
    if (!rest.starts_with(kEnabled)) return true;
    // The order of these tests keeps each substr within the line: the digits are cut out only once
    // the interval key has been found. A line cut off after "interval=" fails, as an empty text is
    // no number.
    return rest.size() > kEnabled.size() &&
           (rest[kEnabled.size()] == '0' || rest[kEnabled.size()] == '1') &&
           rest.substr(kEnabled.size() + 1).starts_with(kInterval) &&
           isNumber(rest.substr(kEnabled.size() + 1 + kInterval.size()));
}
}  // namespace

Recorder::Recorder(forms::Application& app, std::ostream& out,
                   const std::vector<std::string>& header, FailureTap onFailure)
    : app_(app), out_(out), onFailure_(std::move(onFailure)) {
    // The heading goes out before the taps are set, so no action or file note can come ahead of
    // it.
    line("# A game recorded in the window. Replay it: zubrix --headless --check FILE");
    for (const std::string& note : header) line("# " + note);
    app_.setInputTap(this);
    // Both taps refer to this recorder, which is why the destructor takes them away.
    state::setFileTap([this](const std::string& path, bool written, std::string_view bytes) {
        const std::string portable = portablePath(path);
        line(std::string(kFileNote) + fileNote(portable, written, bytes));
        // A written file is noted by its fingerprint alone, and so is a read of more than
        // kMaxEmbedded bytes; smaller reads carry their contents along.
        if (written || bytes.size() > kMaxEmbedded) return;
        for (const std::string& piece : formatContents(portable, bytes)) line(piece);
    });
}

Recorder::~Recorder() {
    state::setFileTap({});
    app_.setInputTap(nullptr);
}

void Recorder::line(const std::string& text) {
    if (failed_) return;
    // Cleared so that an error left by some earlier call is not reported as the reason for this
    // write's failure.
    errno = 0;
    out_ << text << '\n' << std::flush;
    // Any line resets the flag and write() sets it again after a command, so it is true only while
    // the last line is an action.
    afterAction_ = false;
    if (out_) return;
    // Set before the callback, so the failure is reported once and a line written from within the
    // callback returns at once.
    failed_ = true;
    if (onFailure_) onFailure_(errno != 0 ? std::strerror(errno) : "write error");
}

void Recorder::catchUp() {
    const std::int64_t now = app_.scheduler().now();
    // With the last command at 1200 and now at 1500 this writes "wait 300"; several commands at
    // the same time get no wait between them.
    if (now > last_) line("wait " + std::to_string(now - last_));
    last_ = std::max(last_, now);
}

namespace {
// The one character an edit added at the end of the text, or nothing for any other change. A
// blank is no such character: a line's trailing blanks do not survive every mail and editor.
std::optional<std::string> typedCharacter(const std::string& before, const std::string& after) {
    if (after.size() <= before.size() || !after.starts_with(before)) return std::nullopt;
    std::string added = after.substr(before.size());
    // The first added byte tells how long its UTF-8 character is; more bytes than that mean
    // several characters were added. From "ab" to "abc" gives "c", to "abcd" gives nothing.
    if (added.size() != forms::utf8Length(static_cast<unsigned char>(added[0])))
        return std::nullopt;
    if (added == " " || added == "\t") return std::nullopt;
    return added;
}
}  // namespace

// An edit is written as the one change it was: a character added at the end is typed, a text
// deleted is cleared, any other change (a deletion, a select-and-retype, a paste) is an `edit`.
void Recorder::heard(const forms::Input& input) {
    if (input.action == forms::Action::File) {
        forms::Input as = input;
        // The same mapping as in the file tap, so the command and the file's note name the file
        // alike.
        as.text = portablePath(input.text);
        write(format(as));
        return;
    }
    if (input.action != forms::Action::Edit) {
        write(format(input));
        return;
    }
    forms::Input as = input;
    // The control must still hold its text from before the edit here, because the comparison takes
    // the old text from it.
    if (auto typed = typedCharacter(forms::editText(*input.control), input.text)) {
        as.action = forms::Action::Type;
        as.text = *typed;
    } else if (input.text.empty()) {
        as.action = forms::Action::Clear;
    }
    write(format(as));
}

void Recorder::write(const std::string& command) {
    if (finished_) return;
    catchUp();
    // A command is one line of the scenario, and a line break in its text would split it in two.
    // Such a command is kept as a quoted comment, and the flag stays false, so a refusal of it is
    // spelled out in full.
    if (command.find_first_of("\r\n") == std::string::npos) {
        line(command);
        afterAction_ = true;
    } else {
        line("# not replayable, a text with a line break: " + quote(command));
    }
}

void Recorder::refused(const forms::Input& input, const std::string& reason) {
    if (finished_) return;
    // A refusal mark belongs to the last action before it. If other lines, such as a file note,
    // have followed that action, the refusal becomes a plain comment that repeats the action.
    if (afterAction_) {
        line(refusalMark(reason));
    } else {
        line("# refused after the lines above: " + format(input) + ": " + reason);
    }
}

void Recorder::failed(const forms::PlatformFailure& failure) {
    if (finished_) return;
    catchUp();
    line(format(failure));
}

void Recorder::finish(bool stopped) {
    if (finished_) return;
    catchUp();
    // From here on actions, refusals and platform failures are dropped; line() does not look at
    // this flag, so the state below still goes out.
    finished_ = true;
    line("state");
    std::istringstream fields(describeState(app_) + describeEnd(app_, stopped));
    for (std::string field; std::getline(fields, field);) line(std::string(kStateNote) + field);
}

// Returns nothing when the path can take a recording: it does not exist yet, or it is a regular
// file or a terminal. Otherwise returns the reason.
std::optional<std::string> recordingTargetProblem(const std::string& path) {
    struct stat about {};
    if (::stat(path.c_str(), &about) != 0) {
        if (errno == ENOENT) return std::nullopt;
        return std::string(std::strerror(errno));
    }
    if (S_ISREG(about.st_mode)) return std::nullopt;
    if (S_ISCHR(about.st_mode)) {
        // Opened only to ask isatty: O_NONBLOCK keeps the open from waiting on the device, and
        // O_NOCTTY keeps a terminal from becoming the controlling one. A device that cannot be
        // opened counts as no terminal.
        const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        const bool terminal = fd >= 0 && ::isatty(fd) == 1;
        if (fd >= 0) ::close(fd);
        if (terminal) return std::nullopt;
    }
    return std::string("not a regular file or a terminal");
}

std::string fileNote(const std::string& path, bool written, std::string_view bytes) {
    return std::string(written ? "wrote " : "read ") + quote(path) +
           " fnv1a64=" + state::fingerprintHex(bytes);
}

std::optional<std::vector<std::string>> recordedState(const std::vector<std::string>& lines) {
    std::optional<std::vector<std::string>> state;
    bool after = false;  // in the comment lines right after a `state`
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line == "state") {
            // A later state command discards what an earlier one gathered, so the last one in the
            // file counts.
            state.emplace();
            after = true;
        } else if (after && line.starts_with(kStateNote) && !line.starts_with(kFileNote)) {
            std::string field = line.substr(kStateNote.size());
            if (!isStateLine(field)) {
                throw ScenarioError{static_cast<int>(i + 1), "malformed state line"};
            }
            state->push_back(std::move(field));
        } else {
            // Any other line ends the run of state notes; comments further down are not read as
            // state until the next state command.
            after = false;
        }
    }
    // A state command with no notes after it gives nothing to compare, the same as none at all.
    if (state && state->empty()) return std::nullopt;
    return state;
}

std::vector<std::string> recordedFiles(const std::vector<std::string>& lines) {
    std::vector<std::string> files;
    for (const std::string& line : lines) {
        if (line.starts_with(kFileNote)) files.push_back(line.substr(kFileNote.size()));
    }
    return files;
}

// Keyed by the action's line number, counted from 1: an action at index 4 with a mark below it
// gives key 5. Marks before the first action are ignored, and a second mark for the same action
// replaces the first.
std::map<int, std::string> recordedRefusals(const std::vector<std::string>& lines) {
    std::map<int, std::string> refusals;
    int action = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string reason;
        if (isAction(lines[i])) {
            action = static_cast<int>(i) + 1;
        } else if (action && isRefusalMark(lines[i], reason)) {
            refusals[action] = reason;
        }
    }
    return refusals;
}

// Fields are matched by name, so the order of lines does not matter. Changed and missing fields
// come first, in recorded order, then those found only in the replay.
std::vector<std::string> differences(const std::vector<std::string>& recorded,
                                     const std::vector<std::string>& replayed) {
    auto find = [](const std::vector<std::string>& lines, const std::string& field) {
        return std::find_if(lines.begin(), lines.end(),
                            [&field](const std::string& l) { return fieldOf(l) == field; });
    };
    std::vector<std::string> found;
    auto note = [&found](const std::string& field, const std::string& was, const std::string& is) {
        found.push_back(field + ": recorded " + valueOf(was, field) + ", replayed " +
                        valueOf(is, field));
    };
    for (const std::string& was : recorded) {
        const std::string field = fieldOf(was);
        auto is = find(replayed, field);
        if (is == replayed.end()) {
            note(field, was, {});
        } else if (*is != was) {
            note(field, was, *is);
        }
    }
    for (const std::string& is : replayed) {
        if (find(recorded, fieldOf(is)) == recorded.end()) note(fieldOf(is), {}, is);
    }
    return found;
}

}  // namespace headless

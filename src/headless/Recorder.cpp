#include "headless/Recorder.h"

#include <sstream>

#include "headless/Scenario.h"
#include "state/Fingerprint.h"
#include "state/TextFile.h"

namespace headless {

namespace {
constexpr std::string_view kStateNote = "# ";
constexpr std::string_view kFileNote = "# file ";

// A state line's field: `main.money` of `main.money="101"` or of `main.Timer1 enabled=1 ...`.
std::string fieldOf(const std::string& line) { return line.substr(0, line.find_first_of("= ")); }

std::string valueOf(const std::string& line, const std::string& field) {
    if (line.empty()) return "nothing";
    if (fieldOf(line) != field) return line;
    std::string value = line.substr(field.size());
    return value.starts_with('=') ? value.substr(1) : value.substr(value.find_first_not_of(' '));
}
}  // namespace

Recorder::Recorder(forms::Application& app, std::ostream& out) : app_(app), out_(out) {
    line("# A game recorded in the window. Replay it: zubrix --headless --check FILE");
    app_.setInputTap(this);
    state::setFileTap([this](const std::string& path, bool written, std::string_view bytes) {
        line(std::string(kFileNote) + fileNote(path, written, bytes));
    });
}

Recorder::~Recorder() {
    state::setFileTap({});
    app_.setInputTap(nullptr);
}

void Recorder::line(const std::string& text) { out_ << text << '\n' << std::flush; }

void Recorder::catchUp() {
    const std::int64_t now = app_.scheduler().now();
    if (now > last_) line("wait " + std::to_string(now - last_));
    last_ = std::max(last_, now);
}

// An edit heard as the scenario says it: an added ending is typed, any other change clears and
// retypes. A replay so runs one change event per typed character where the window ran one in all.
void Recorder::heard(const forms::Input& input) {
    if (input.action != forms::Action::Edit) {
        write(format(input));
        return;
    }
    const std::string before = forms::editText(*input.control);
    const bool added = input.text.starts_with(before);
    if (!added || input.text.empty()) {
        write(format(forms::Input{.action = forms::Action::Clear, .control = input.control}));
    }
    const std::string typed = added ? input.text.substr(before.size()) : input.text;
    if (!typed.empty()) {
        write(format(
            forms::Input{.action = forms::Action::Type, .control = input.control, .text = typed}));
    }
}

void Recorder::write(const std::string& command) {
    if (finished_) return;
    catchUp();
    if (command.find_first_of("\r\n") == std::string::npos) {
        line(command);
    } else {
        line("# not replayable, a text with a line break: " + quote(command));
    }
}

void Recorder::finish() {
    if (finished_) return;
    catchUp();
    finished_ = true;
    line("state");
    std::istringstream fields(describeState(app_));
    for (std::string field; std::getline(fields, field);) line(std::string(kStateNote) + field);
}

std::string fileNote(const std::string& path, bool written, std::string_view bytes) {
    return std::string(written ? "wrote " : "read ") + quote(path) +
           " fnv1a64=" + state::fingerprintHex(bytes);
}

std::optional<std::vector<std::string>> recordedState(const std::vector<std::string>& lines) {
    std::optional<std::vector<std::string>> state;
    bool after = false;  // in the comment lines right after a `state`
    for (const std::string& line : lines) {
        if (line == "state") {
            state.emplace();
            after = true;
        } else if (after && line.starts_with(kStateNote) && !line.starts_with(kFileNote)) {
            state->push_back(line.substr(kStateNote.size()));
        } else {
            after = false;
        }
    }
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

std::string firstDifference(const std::vector<std::string>& recorded,
                            const std::vector<std::string>& replayed) {
    for (std::size_t i = 0; i < std::max(recorded.size(), replayed.size()); ++i) {
        const std::string was = i < recorded.size() ? recorded[i] : std::string();
        const std::string is = i < replayed.size() ? replayed[i] : std::string();
        if (was == is) continue;
        const std::string field = fieldOf(was.empty() ? is : was);
        return field + ": recorded " + valueOf(was, field) + ", replayed " + valueOf(is, field);
    }
    return {};
}

}  // namespace headless

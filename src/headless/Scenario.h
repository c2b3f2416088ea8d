// The scenario language in one place: the table of its commands, each with one parse (a line into
// a Command, names looked up in the application) and one format (a Command back into its line);
// the runner that plays a scenario's lines on any platform; and the transcript's answers to
// `print` and `state`.
//
// Contract:
// - format(parse(line)) is the line as the recorder writes it; parse(format(command)) is the
//   command again, for every command a line can say.
// - A line that is no command, or names no window or control, throws ScenarioError naming the
//   line (the run stops with exit status 2).
// - The runner runs one command a call, at the virtual time the waits before it add up to; blank
//   lines and `#` comments are skipped.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "forms/Application.h"
#include "forms/Input.h"

namespace headless {

// Unwinds the game when the scenario has no more commands (the program exits with status 0).
struct ScenarioFinished {};

// A line that is no command or names nothing: the run stops with exit status 2.
struct ScenarioError {
    int line;
    std::string message;
};

// The report of a bad line on standard error: "FILE: line N: MESSAGE", the message cut after its
// first kShownBytes bytes (at a character's start) and marked as cut.
inline constexpr std::size_t kShownBytes = 200;
std::string badLineReport(const std::string& file, const ScenarioError& error);

// A scenario line, parsed: an action of the player, or one of the runner's own commands.
struct Command {
    // Refused: a recording's mark that the action before it was refused, for the reason in
    // input.text; a replay that checks compares it, any other run passes over it.
    // Platform: a recording's note of a failure of the platform, which a replay answers again.
    // Contents: a file's bytes embedded in the scenario, on the `lines` quoted lines after it.
    enum class Kind { Action, Wait, Print, State, Refused, Platform, Contents };
    Kind kind = Kind::Action;
    forms::Input input;                // the action; for print, the control or the window printed
    std::int64_t ms = 0;               // wait
    forms::PlatformFailure failure{};  // platform: what failed (the player by its name)
    std::string player{};              // platform: the media player's W.C
    std::string path{};                // contents: the file, as a portable path
    std::size_t lines = 0;             // contents: how many lines of bytes follow
};

// The command a line says (leading blanks and a CR line end removed); throws ScenarioError with
// line 0 (the runner names the line).
Command parse(const std::string& line, const forms::Application& app);
// The line that says the command.
std::string format(const Command& command);
std::string format(const forms::Input& input);
// A recording's note of a failure of the platform.
std::string format(const forms::PlatformFailure& failure);
// A file's bytes embedded in a scenario: its `contents` line and its lines of bytes.
std::vector<std::string> formatContents(const std::string& path, std::string_view bytes);
// A path as a scenario names it to stay true on another machine: below the saved games' folder
// `$SAVES/...`, a shipped data file `$DATA/NAME`, below the home folder `~/...`, any other as
// it is. localPath() is the path such a name stands for here.
std::string portablePath(const std::string& path);
std::string localPath(const std::string& portable);
// The saved games' folder: $XDG_DATA_HOME/zubrix/saves (~/.local/share when it is unset).
std::string savesFolder();
// A recording's mark of a refused action.
std::string refusalMark(const std::string& reason);
// Whether the line is an action's (by its command's name alone; names are not looked up), and
// whether it is a refusal mark (its reason in `reason`).
bool isAction(const std::string& line);
bool isRefusalMark(const std::string& line, std::string& reason);

// The lines of a scenario as a file holds them, without what mail and editors add: a UTF-8 byte
// order mark and the CR of CR LF line ends.
std::vector<std::string> readLines(std::istream& in);

// Plays a scenario's lines: on the headless platform, or in a window that plays it.
class ScenarioRunner {
public:
    // A scenario's waits take its clock at most this far (30 days): a wait beyond is a bad line.
    static constexpr std::int64_t kMaxVirtualTime = std::int64_t{30} * 24 * 60 * 60 * 1000;

    ScenarioRunner(std::vector<std::string> lines, std::ostream& out);

    // The virtual time the next command is due at (the sum of the waits so far).
    std::int64_t due() const { return waitUntil_; }
    // Runs the next command (a `wait` only moves the due time on). False at the end of the file.
    bool runNext(forms::Application& app);
    // The platform's answer the scenario gives for what the game asks at virtual time `now`: a
    // failure noted at that time (media: its text), each note answered once; nothing when the
    // platform is to answer as usual (it did what it was asked).
    std::optional<std::string> failure(const forms::PlatformFailure& asked, std::int64_t now);
    // The files the scenario embeds, by their local path, with their bytes.
    const std::vector<std::pair<std::string, std::string>>& embedded() const { return embedded_; }
    // Called before each action with its line and its control, if it has one.
    std::function<void(const std::string& line, forms::Control* control)> beforeAction;
    // Takes the `t=MS refused LINE: REASON` reports instead of the transcript.
    std::function<void(const std::string& report)> onRefused;
    // Hears each action's outcome once it has run: its line number, its line and its refusal
    // (empty when it was done).
    std::function<void(int number, const std::string& line, const std::string& refusal)> onOutcome;

private:
    void run(forms::Application& app, const std::string& line);
    void report(forms::Application& app, const std::string& line, const std::string& refusal);

    struct Noted {
        std::int64_t at;
        Command note;
        bool answered = false;
    };
    void scan();

    std::vector<Noted> failures_;
    std::vector<std::pair<std::string, std::string>> embedded_;
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
    int lineNumber_ = 0;
    std::int64_t waitUntil_ = 0;
    std::ostream& out_;
};

// Formatting of the transcript's answers to `print` and `state`.
std::string quote(const std::string& text);
std::string describe(const forms::Control& control);
std::string describeState(const forms::Application& app);
// What a recording's end compares beyond the state, one a line: `end=running` (the game still
// runs, or was stopped by a signal) or `end=ended after "TEXT"` (the last message box's text),
// then the application's shown fields: a window's or a control's text, a status bar's panels.
std::string describeEnd(const forms::Application& app, bool stopped);

}  // namespace headless

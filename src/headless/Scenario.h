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
#include <string>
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

// A scenario line, parsed: an action of the player, or one of the runner's own commands.
struct Command {
    enum class Kind { Action, Wait, Print, State };
    Kind kind = Kind::Action;
    forms::Input input;   // the action; for print, the control or the window printed
    std::int64_t ms = 0;  // wait
};

// The command a line says (leading blanks and a CR line end removed); throws ScenarioError with
// line 0 (the runner names the line).
Command parse(const std::string& line, const forms::Application& app);
// The line that says the command.
std::string format(const Command& command);
std::string format(const forms::Input& input);

// Plays a scenario's lines: on the headless platform, or in a window that plays it.
class ScenarioRunner {
public:
    ScenarioRunner(std::vector<std::string> lines, std::ostream& out);

    // The virtual time the next command is due at (the sum of the waits so far).
    std::int64_t due() const { return waitUntil_; }
    // Runs the next command (a `wait` only moves the due time on). False at the end of the file.
    bool runNext(forms::Application& app);
    // Called before each action with its line and its control, if it has one.
    std::function<void(const std::string& line, forms::Control* control)> beforeAction;
    // Takes the `t=MS refused LINE: REASON` reports instead of the transcript.
    std::function<void(const std::string& report)> onRefused;

private:
    void run(forms::Application& app, const std::string& line);
    void report(forms::Application& app, const std::string& line, const std::string& refusal);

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

}  // namespace headless

// The headless platform: plays a scenario file on a virtual clock and writes the transcript.
// No display, no sound device, no real time. Each call of waitEvent fires the next timer due
// before the end of the current wait, or else runs the next command of the scenario; at the end
// of the file it stops the run.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "forms/Application.h"
#include "forms/Platform.h"

namespace headless {

// Unwinds the game when the scenario has no more commands (the program exits with status 0).
struct ScenarioFinished {};

// A line that is no command or names nothing: the run stops with exit status 2.
struct ScenarioError {
    int line;
    std::string message;
};

class HeadlessPlatform : public forms::Platform {
public:
    HeadlessPlatform(std::vector<std::string> lines, std::ostream& out);

    void waitEvent(forms::Application& app) override;
    void controlChanged(forms::Control& control, forms::Prop what) override;
    void messageOpened(forms::MessageBox& box) override;
    void messageClosed(forms::MessageBox&) override {}
    void dialogOpened(forms::Dialog& dialog) override;
    void dialogClosed(forms::Dialog&) override {}
    std::string media(forms::MediaPlayer& player, forms::MediaOp op) override;
    bool openAddress(const std::string& address) override;
    bool launch(const std::string& program) override;
    void sendCommand(const std::string& command) override;
    void beep() override;
    void programEnded() override;

    // The clock is only known once the application exists.
    void attach(forms::Application& app) { app_ = &app; }

    // The runner of the scenario's commands, also for a window that plays it: the virtual time
    // the next command is due at (the sum of the waits so far), and running it (a `wait` only
    // moves the due time on). False at the end of the file.
    std::int64_t due() const { return waitUntil_; }
    bool runNext(forms::Application& app);
    // Called before each action with its command and its control, if it has one.
    std::function<void(const std::string& line, forms::Control* control)> beforeAction;
    // Takes the `t=MS refused LINE: REASON` reports instead of the transcript.
    std::function<void(const std::string& report)> onRefused;

private:
    void run(forms::Application& app, const std::string& line);
    std::ostream& event();
    forms::Form& window(const std::string& name) const;
    forms::Control& control(const std::string& path) const;
    void report(const std::string& line, const std::string& refusal);
    forms::Control& aim(const std::string& line, forms::Control& control);
    [[noreturn]] void fail(const std::string& message) const;

    std::vector<std::string> lines_;
    std::size_t next_ = 0;
    int lineNumber_ = 0;
    std::int64_t waitUntil_ = 0;
    std::ostream& out_;
    forms::Application* app_ = nullptr;
};

// Formatting of the transcript's answers to `print` and `state`.
std::string quote(const std::string& text);
std::string describe(const forms::Control& control);
std::string describeState(const forms::Application& app);

}  // namespace headless

// The real window: renders every form with Qt Widgets and runs the game's event loop on Qt's
// events, without ever entering QApplication::exec().
//
// Contract:
// - Qt callbacks never run game handlers. They post an action; waitEvent handles Qt's events,
//   then runs one posted action, or fires one due timer, on its own stack frame. So a handler's
//   nested loop, and the end of the program that unwinds it, never cross a Qt frame.
// - One scheduler, one Qt timer: when nothing is due, waitEvent arms a single Qt timer for the next
//   due time (never sooner than kMinWake after the last wake-up, so that the 1 ms timers do not
//   wake the process a thousand times a second) and blocks until it or the player wakes it.
//   Timers that came due meanwhile then fire in a burst, in their order, so every timer keeps its
//   rate. After a stall of more than Scheduler::kMaxLag the late timers skip ahead instead,
//   unless every tick is kept (a recorded or played game, which must replay tick for tick).
// - Timers due at the scheduler's own time fire before any input: an action falls between ticks
//   of different times, never between two of the same time, as in a scenario's replay.
// - A played scenario runs each command when the clock reaches its due time, after every timer
//   due by then and before any later one; the player's own input is ignored meanwhile. Sound,
//   links and programs still go to the system, but the game hears the failures the scenario
//   notes and, where it notes none, that they worked, as on the headless platform. Its clock
//   starts with the first window or box shown; a message box or dialog left open for
//   kUnanswered of the game's time while no command runs ends the play (Unanswered).
// - The clock starts when the first window is shown (the event loop runs): timers do not fire in
//   the loop of a message box shown while the windows are being created.
// - Changes of controls are collected and reach the widgets at most once a frame (kFrame) and
//   always before the loop blocks or a message box or dialog opens.
#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "audio/Player.h"
#include "forms/Input.h"
#include "forms/Platform.h"
#include "qt/Popups.h"
#include "qt/View.h"

namespace qtui {

class QtPlatform : public forms::Platform, private Input {
public:
    static constexpr forms::Scheduler::Time kMinWake = 16;
    static constexpr forms::Scheduler::Time kMaxSleep = 100;
    static constexpr forms::Scheduler::Time kFrame = 16;
    static constexpr forms::Scheduler::Time kUnanswered = 60000;

    QtPlatform();
    ~QtPlatform() override;

    void waitEvent(forms::Application& app) override;
    void controlChanged(forms::Control& control, forms::Prop what) override;
    void controlDestroyed(forms::Control& control) override;
    void messageOpened(forms::MessageBox& box) override;
    void messageClosed(forms::MessageBox& box) override;
    void dialogOpened(forms::Dialog& dialog) override;
    void dialogClosed(forms::Dialog& dialog) override;
    void fileUsed(const std::string& path) override { popups_.fileUsed(path); }
    std::string media(forms::MediaPlayer& player, forms::MediaOp op) override;
    bool openAddress(const std::string& address) override;
    bool launch(const std::string& program) override;
    void sendCommand(const std::string& command) override;
    void beep() override;
    void programEnded() override;
    forms::Rect screen() const override;

    // Brings every widget in step with its control now.
    void flush();
    // Some input of the player waits to be run.
    bool hasPostedActions() const { return !posted_.empty(); }
    // Runs `action` at a next event, as the player's input runs (not from a Qt callback).
    void later(Action action) { post(nullptr, std::move(action)); }
    // Takes every window down; called once the game has ended, before its controls go.
    void shutdown();

    // A scenario the window plays: its next command is due at a virtual time.
    class Script {
    public:
        virtual forms::Scheduler::Time due() const = 0;
        virtual void runNext(forms::Application& app) = 0;
        // The failure the scenario notes for what the game asks now, if any.
        virtual std::optional<std::string> failure(const forms::PlatformFailure& asked) = 0;

    protected:
        ~Script() = default;
    };
    // A played scenario left a message box or a dialog unanswered: the play ends.
    struct Unanswered {
        std::string message;
    };
    // Plays the script with the clock running `speed` times faster than real time.
    void play(Script& script, int speed);
    void keepEveryTick() { skipStalls_ = false; }
    // Moves the pointer to the middle of the control's widget, when it is on the screen.
    void pointAt(forms::Control& control);
    // The game ends at its next event; safe to call from a signal handler.
    static void requestEnd();
    // Whether requestEnd() ended the game.
    static bool endWasRequested();

private:
    void post(forms::Control* subject, Action action) override;
    bool runAction(forms::Application& app);
    bool fireTimer(forms::Scheduler& scheduler);
    bool fireOverdue(forms::Scheduler& scheduler);
    bool runScript(forms::Application& app);
    void requireAnswers(forms::Application& app);
    void startClockForScript();
    forms::Scheduler::Time scriptDue() const;
    void block(forms::Scheduler& scheduler);
    void markDirty(forms::Control& control, Props props);
    void syncControl(forms::Control& control, Props props);
    void syncInherited(forms::Control& parent, Props props);
    void syncForm(forms::Form& form, Props props);
    forms::Scheduler::Time clock() const {
        return elapsed_.isValid() ? elapsed_.elapsed() * speed_ : 0;
    }

    struct Posted {
        forms::Control* subject;
        Action action;
    };

    QElapsedTimer elapsed_;
    QTimer wake_;
    forms::Scheduler::Time lastWake_ = 0;
    forms::Scheduler::Time lastFlush_ = 0;
    forms::Scheduler::Time lastPoll_ = -1;
    std::deque<Posted> posted_;
    Script* script_ = nullptr;
    int speed_ = 1;
    forms::Scheduler::Time unansweredSince_ = -1;
    bool skipStalls_ = true;
    std::vector<std::pair<forms::Control*, Props>> dirty_;
    std::unordered_map<forms::Control*, std::size_t> dirtyAt_;
    std::vector<std::unique_ptr<View>> forms_;
    Popups popups_;
    audio::Player audio_;
};

}  // namespace qtui

// The game in a browser page: every form drawn by the page's script (web/page.js) as absolutely
// placed elements, the player's input queued by the page and run by the game's own loop.
//
// Contract:
// - The page never runs game handlers. Its input arrives as lines of the scenario language
//   ("click main.Button2", "menu main.N19", "key main Ctrl+S", "answer OK", "file NAME", ...,
//   and "edit WINDOW.CONTROL TEXT" for a text box's new text) that waitEvent runs one at a time
//   on its own stack frame, through the application's player input, so that a refused action
//   is refused as on the desktop. The page's "ended music" tells that the music has played
//   to its end.
// - The modal loops nest as on the desktop: waitEvent never blocks the page. When nothing is
//   due it suspends (Asyncify) until the next due timer or the player's next input, whichever
//   comes first, and never sooner than kMinWake after the last wake-up; timers that came due
//   meanwhile fire in a burst, in their order. After a stall of more than Scheduler::kMaxLag
//   the late timers skip ahead, unless every tick is kept (a recorded game).
// - Changes of controls are collected and reach the page at most once a frame (kFrame), and
//   always before the loop suspends or a message box or dialog opens.
// - With a driver (a scenario played by the headless platform), the driver runs the clock and
//   answers sound, addresses and programs; this platform only draws, suspending once a frame so
//   that the page shows the game as fast as the virtual clock goes.
// - The clock starts when the first window is shown.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "forms/Application.h"
#include "forms/Platform.h"

namespace web {

class WebPlatform : public forms::Platform {
public:
    static constexpr forms::Scheduler::Time kMinWake = 16;
    static constexpr forms::Scheduler::Time kMaxSleep = 100;
    static constexpr double kFrame = 16;

    // `driver`, if given, plays the game (see above); it must outlive this platform.
    explicit WebPlatform(forms::Platform* driver = nullptr) : driver_(driver) {}

    void waitEvent(forms::Application& app) override;
    void controlChanged(forms::Control& control, forms::Prop what) override;
    void controlDestroyed(forms::Control& control) override;
    void messageOpened(forms::MessageBox& box) override;
    void messageClosed(forms::MessageBox& box) override;
    void dialogOpened(forms::Dialog& dialog) override;
    void dialogClosed(forms::Dialog& dialog) override;
    std::string media(forms::MediaPlayer& player, forms::MediaOp op) override;
    bool openAddress(const std::string& address) override;
    bool launch(const std::string& program) override;
    void sendCommand(const std::string& command) override;
    void beep() override;
    void programEnded() override;
    forms::Rect screen() const override;

    void keepEveryTick() { skipStalls_ = false; }
    // Sends every collected change to the page now.
    void flush();

private:
    bool runInput(forms::Application& app);
    std::string run(forms::Application& app, const std::string& line);
    bool fireTimer(forms::Scheduler& scheduler);
    void block(forms::Scheduler& scheduler);
    void drive(forms::Application& app);
    int idOf(const forms::Control& control);
    void markDirty(forms::Control& control);
    void markTree(forms::Control& control);
    bool drawn(const forms::Control& control) const;
    forms::Scheduler::Time clock() const;

    forms::Platform* driver_;
    forms::Application* app_ = nullptr;
    forms::MediaPlayer* music_ = nullptr;  // the player the page's music plays for
    double startedAt_ = -1;
    forms::Scheduler::Time lastWake_ = 0;
    double lastFlush_ = 0;
    bool skipStalls_ = true;
    int nextId_ = 1;
    std::unordered_map<const forms::Control*, int> ids_;
    std::vector<forms::Control*> dirty_;
    std::unordered_set<const forms::Control*> drawnForms_;
    std::vector<std::string> notes_;  // the page's other news since the last flush (boxes, ...)
};

}  // namespace web

// A scripted platform for the window layer's own tests: each waitEvent fires the next timer due
// by `until`, else runs the next queued step, else ends the test run (Idle).
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "forms/Application.h"

namespace formstest {

// Thrown by waitEvent when nothing is left to do. It is the only way out of a test's endless wait
// loop, so the test has to catch it.
struct Idle {};

class FakePlatform : public forms::Platform {
public:
    std::deque<std::function<void()>> steps;
    std::vector<std::string> log;
    // The latest time timers may fire at. A test raises it before waiting again; at 0, a timer
    // with interval 1 stays silent.
    forms::Scheduler::Time until = 0;

    // One call does one thing, so timers due by `until` all fire before any step runs. With an
    // interval of 5 and `until` 12, the ticks at 5 and 10 come first, then the clock moves to 12
    // and the first step runs.
    void waitEvent(forms::Application& app) override {
        if (app.scheduler().fireNext(until)) return;
        if (app.scheduler().now() < until) app.scheduler().setNow(until);
        if (steps.empty()) throw Idle{};
        // The step leaves the queue before it runs, since it may open a message box that waits
        // here again; the nested call must find the next step, not this one.
        auto step = std::move(steps.front());
        steps.pop_front();
        step();
    }
    void controlChanged(forms::Control& c, forms::Prop what) override {
        if (c.kind() == forms::Kind::Form && what == forms::Prop::Visible) {
            log.push_back((c.visible() ? "show " : "hide ") + c.name());
        }
    }
    void controlDestroyed(forms::Control& c) override { log.push_back("destroyed " + c.name()); }
    void messageOpened(forms::MessageBox& box) override {
        log.push_back("message " + box.title + ": " + box.text);
    }
    void messageClosed(forms::MessageBox&) override {}
    void dialogOpened(forms::Dialog&) override { log.push_back("dialog"); }
    void dialogClosed(forms::Dialog&) override {}
    std::string media(forms::MediaPlayer&, forms::MediaOp) override { return {}; }
    bool openAddress(const std::string& a) override {
        log.push_back("open " + a);
        return false;
    }
    bool launch(const std::string&) override { return true; }
    void sendCommand(const std::string&) override {}
    void beep() override { log.push_back("beep"); }
    void programEnded() override { log.push_back("end"); }
};

}  // namespace formstest

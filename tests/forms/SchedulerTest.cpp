#include <gtest/gtest.h>

#include "FakePlatform.h"

namespace {

using formstest::FakePlatform;
using formstest::Idle;

struct Clock : testing::Test {
    FakePlatform platform;
    forms::Application app{platform};
    forms::Form form{app, "f"};
    std::vector<std::string> fired;

    void runUntil(forms::Scheduler::Time t) {
        platform.until = t;
        try {
            for (;;) app.waitEvent();
        } catch (const Idle&) {
        }
    }
    void record(forms::Timer& t) {
        t.onTimer = [this, &t] {
            fired.push_back(t.name() + "@" + std::to_string(app.scheduler().now()));
        };
    }
};

TEST_F(Clock, DueTimeThenCreationOrder) {
    forms::Timer slow{form, "slow", 3};
    forms::Timer fast{form, "fast", 1};
    forms::Timer off{form, "off", 1, false};
    forms::Timer zero{form, "zero", 0};
    for (forms::Timer* t : {&slow, &fast, &off, &zero}) record(*t);
    runUntil(3);
    EXPECT_EQ(fired, (std::vector<std::string>{"fast@1", "fast@2", "slow@3", "fast@3"}));
}

TEST_F(Clock, EnablingTwiceKeepsTheCountAndANewIntervalRestartsIt) {
    forms::Timer t{form, "t", 10};
    record(t);
    runUntil(6);
    t.setTimerEnabled(true);  // already enabled: the count goes on
    runUntil(10);
    t.setInterval(10);  // the same interval: nothing changes
    t.setInterval(5);   // restarts from now (10): due at 15
    runUntil(14);
    EXPECT_EQ(fired, (std::vector<std::string>{"t@10"}));
    runUntil(20);
    EXPECT_EQ(fired, (std::vector<std::string>{"t@10", "t@15", "t@20"}));
}

TEST_F(Clock, ATimerFiresAgainWhileItsOwnHandlerWaitsInAMessageBox) {
    forms::Timer t{form, "t", 5};
    int depth = 0;
    std::vector<int> depths;
    t.onTimer = [&] {
        depths.push_back(++depth);
        if (depth == 1) app.information("waiting");
        --depth;
    };
    platform.until = 12;
    platform.steps.push_back([&] { app.answer(forms::MsgButton::OK); });
    runUntil(12);
    EXPECT_EQ(depths, (std::vector<int>{1, 2}));
}

TEST_F(Clock, AStallSkipsAheadInsteadOfBursting) {
    forms::Timer t{form, "t", 1};
    int count = 0;
    t.onTimer = [&] { ++count; };
    app.scheduler().setNow(5000);
    app.scheduler().skipStalled(1000);
    runUntil(5000);
    EXPECT_EQ(count, 1);  // once, at the moment the clock resumes
    runUntil(5003);
    EXPECT_EQ(count, 4);
}

// A real clock's step: a stall of more than kMaxLag skips ahead when stalls may be skipped, and
// bursts tick for tick when every tick is kept; a clock read behind the scheduler never takes it
// back.
TEST_F(Clock, ARealClockSkipsAStallOnlyWhenAllowed) {
    struct Case {
        bool skipStalls;
        forms::Scheduler::Time clock;
        int fired;  // by fireByClock until it reports none due
        forms::Scheduler::Time endsAt;
    };
    const Case cases[] = {
        {true, 1000, 1000, 1000},  // a lag of kMaxLag is no stall
        {true, 1002, 1, 1002},     // a stall: once, at the moment the clock resumes
        {false, 1002, 1002, 1002},
        {true, -5, 0, 0},
    };
    for (const Case& c : cases) {
        forms::Timer t{form, "t", 1};
        int count = 0;
        t.onTimer = [&] { ++count; };
        while (app.scheduler().fireByClock(c.clock, c.skipStalls)) {
        }
        EXPECT_EQ(count, c.fired) << c.clock << " " << c.skipStalls;
        EXPECT_EQ(app.scheduler().now(), c.endsAt) << c.clock;
        app.scheduler().setNow(0);
    }
}

}  // namespace

namespace {

TEST_F(Clock, AQuietTimerWakesNobodyUntilACaptionChanges) {
    forms::Timer quiet{form, "quiet", 1};
    forms::Timer slow{form, "slow", 50};
    forms::Label label{&form, "label"};
    quiet.setQuiet(true);
    record(quiet);
    EXPECT_EQ(app.scheduler().nextWake(), 1);  // it has not looked yet
    runUntil(1);
    EXPECT_EQ(app.scheduler().nextWake(), 50);  // nothing changed: only the slow timer counts
    label.setCaption("changed");
    EXPECT_EQ(app.scheduler().nextWake(), 2);
    runUntil(5);  // its ticks still come one a millisecond, in order
    EXPECT_EQ(fired,
              (std::vector<std::string>{"quiet@1", "quiet@2", "quiet@3", "quiet@4", "quiet@5"}));
}

}  // namespace

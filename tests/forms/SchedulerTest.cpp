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

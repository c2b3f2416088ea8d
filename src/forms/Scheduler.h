// The one scheduler of the game: every timer of every window is registered here.
//
// Contract:
// - A timer fires at its due time; timers due at the same time fire in the order they were created.
// - A timer is rescheduled (due += interval) before its handler runs, so it can come due again
// while
//   its own handler waits in a nested loop.
// - Interval 0 never fires. Enabling an enabled timer changes nothing; changing the interval of an
//   enabled timer restarts its count from now.
// - Time is in milliseconds, virtual or real: the platform moves `now` forward (headless: by the
//   scenario's waits; Qt: to the real elapsed time) and asks for the due timers one at a time.
#pragma once

#include <cstdint>
#include <vector>

namespace forms {

class Timer;

class Scheduler {
public:
    using Time = std::int64_t;
    static constexpr Time kNever = INT64_MAX;
    // The clock goes no further: a timer armed at any time up to it still has a due time.
    static constexpr Time kLatest = kNever - INT32_MAX - 1;

    Time now() const { return now_; }
    void setNow(Time t) { now_ = t; }

    // The earliest due time worth waking up for: quiet timers count only after a caption change.
    Time nextWake() const;
    // A caption has changed somewhere (quiet timers have something to look at again).
    void noteChange() { ++changes_; }

    // Fires the earliest timer due at or before `limit`; the clock moves to its due time.
    // Returns false when none is due.
    bool fireNext(Time limit);

    // How many timer events have fired so far.
    std::uint64_t fired() const { return fired_; }

    // After a stall: timers that are behind `now_` by more than `maxLag` skip ahead to now.
    void skipStalled(Time maxLag);

    // How far a real clock may leave the timers behind before they skip ahead (a stall).
    static constexpr Time kMaxLag = 1000;
    // One step of a real clock that reads `clock` (the clock never goes back): fires the earliest
    // timer due by then, the late timers first skipping ahead after a stall of more than kMaxLag
    // when `skipStalls`; when none is due the scheduler's time moves to the clock's. Returns
    // whether a timer fired.
    bool fireByClock(Time clock, bool skipStalls);

    // Called by Timer.
    void add(Timer* timer);
    void remove(Timer* timer);
    void arm(Timer* timer);
    void disarm(Timer* timer);

private:
    struct Entry {
        Time due;
        std::uint64_t order;
        Timer* timer;
    };
    std::vector<Entry> armed_;  // small: linear scans beat a heap at this size
    std::uint64_t nextOrder_ = 0;
    std::uint64_t changes_ = 0;
    std::uint64_t fired_ = 0;
    Time now_ = 0;
};

}  // namespace forms

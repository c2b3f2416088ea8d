/*
 * Keeps the armed timers in an unsorted list and scans it for the earliest. Arming gives an entry
 * a due time counted from the scheduler's now; firing picks the least due time, then the lowest
 * creation order, and moves now up to it. fireByClock drives the same path from a real clock, at
 * most one timer a call.
 */
#include "forms/Scheduler.h"

#include <algorithm>

#include "forms/Controls.h"

namespace forms {

namespace {
bool earlier(Scheduler::Time dueA, std::uint64_t orderA, Scheduler::Time dueB,
             std::uint64_t orderB) {
    return dueA < dueB || (dueA == dueB && orderA < orderB);
}
}  // namespace

Scheduler::Time Scheduler::nextWake() const {
    Time best = kNever;
    for (const Entry& e : armed_) {
        if (!e.timer->quiet_ || e.timer->seenChanges_ != changes_) best = std::min(best, e.due);
    }
    return best;
}

bool Scheduler::fireNext(Time limit) {
    Entry* best = nullptr;
    for (Entry& e : armed_) {
        if (e.due <= limit && (!best || earlier(e.due, e.order, best->due, best->order))) best = &e;
    }
    if (!best) return false;
    Timer* timer = best->timer;
    now_ = std::max(now_, best->due);
    // All bookkeeping comes before fire(): the handler may arm or disarm timers, which moves the
    // entries that best points into.
    best->due += timer->interval();
    timer->seenChanges_ = changes_;
    ++fired_;
    timer->fire();
    return true;
}

void Scheduler::skipStalled(Time maxLag) {
    for (Entry& e : armed_) {
        // With now at 5000 and maxLag 1000, a timer due at 3900 moves to 5000, while one due at
        // 4000 keeps its missed ticks.
        if (now_ - e.due > maxLag) e.due = now_;
    }
}

bool Scheduler::fireByClock(Time clock, bool skipStalls) {
    const Time now = std::max(now_, clock);
    if (skipStalls && now - now_ > kMaxLag) {
        now_ = now;
        skipStalled(kMaxLag);
    }
    if (fireNext(now)) return true;
    now_ = now;
    return false;
}

void Scheduler::add(Timer* timer) { timer->order_ = nextOrder_++; }

void Scheduler::remove(Timer* timer) { disarm(timer); }

void Scheduler::arm(Timer* timer) {
    disarm(timer);
    armed_.push_back(Entry{now_ + timer->interval(), timer->order_, timer});
}

void Scheduler::disarm(Timer* timer) {
    std::erase_if(armed_, [timer](const Entry& e) { return e.timer == timer; });
}

}  // namespace forms

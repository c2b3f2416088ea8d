// The yardstick of the headless game's speed: the least a timer loop with the game's shape can do.
// A binary heap of four timers (the wage and the schedule at 1 ms, the running line at 90 ms, the
// mood at 1 s) whose handlers are std::function, with the money kept as decimal text that the
// wage tick reads, adds to and writes back. Plays the same virtual time as the headless benchmark
// and prints its events and events per second (the fastest of ROUNDS).
//   tight_loop VIRTUAL_MS [ROUNDS]
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <queue>
#include <string>
#include <vector>

namespace {

struct Due {
    std::int64_t at;
    int timer;
    bool operator>(const Due& other) const {
        return at > other.at || (at == other.at && timer > other.timer);
    }
};

struct Timer {
    std::int64_t interval;
    std::function<void()> onTimer;
};

std::int32_t readNumber(const std::string& text) {
    std::int32_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

void writeNumber(std::string& text, std::int32_t value) {
    char buffer[16];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    (void)error;
    text.assign(buffer, end);
}

struct Result {
    std::uint64_t events = 0;
    double seconds = 0;
    std::string money;
};

Result play(std::int64_t virtualMs) {
    Result result;
    std::string money = "100000";
    int linePosition = 0;
    int mood = 1000;
    std::vector<Timer> timers{
        {1, [&money] { writeNumber(money, readNumber(money) + 1); }},
        {1, [&money] { money.size() == 3 && money == "100" ? void(money += '!') : void(); }},
        {90, [&linePosition] { linePosition -= 4; }},
        {1000, [&mood] { --mood; }},
    };
    std::priority_queue<Due, std::vector<Due>, std::greater<>> heap;
    for (int i = 0; i < static_cast<int>(timers.size()); ++i) heap.push({timers[i].interval, i});

    const auto start = std::chrono::steady_clock::now();
    while (heap.top().at <= virtualMs) {
        Due due = heap.top();
        heap.pop();
        heap.push({due.at + timers[due.timer].interval, due.timer});
        timers[due.timer].onTimer();
        ++result.events;
    }
    result.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    result.money = money + " " + std::to_string(linePosition + mood);
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s VIRTUAL_MS [ROUNDS]\n", argv[0]);
        return 2;
    }
    const std::int64_t virtualMs = std::stoll(argv[1]);
    const int rounds = argc > 2 ? std::max(1, std::stoi(argv[2])) : 5;
    Result best;
    for (int i = 0; i < rounds; ++i) {
        Result run = play(virtualMs);
        if (i == 0 || run.seconds < best.seconds) best = run;
    }
    std::printf("events=%llu seconds=%.4f events_per_second=%.0f money=%s\n",
                static_cast<unsigned long long>(best.events), best.seconds,
                static_cast<double>(best.events) / best.seconds, best.money.c_str());
    return 0;
}

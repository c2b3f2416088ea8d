// The headless game's speed: plays a scenario in-process (the transcript kept in memory) a few
// times and counts every timer event the scheduler fires, by wrapping each timer's handler.
// Prints the events, the fastest run's real time and events per second, and the scenario's
// last transcript line (the `state` answer ends with the wage timer).
//   headless_bench FILE [ROUNDS]
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/Startup.h"
#include "forms/Controls.h"
#include "forms/Form.h"
#include "headless/HeadlessPlatform.h"

namespace {

struct Run {
    std::uint64_t events = 0;
    double seconds = 0;
    std::string transcript;
};

// Every timer of every window counts its firings into `events`.
void countTimerEvents(game::Game& game, std::uint64_t& events) {
    for (const auto& window : game.windows) {
        for (forms::Control* c : window->allControls()) {
            if (c->kind() != forms::Kind::Timer) continue;
            auto* timer = static_cast<forms::Timer*>(c);
            timer->onTimer = [&events, handler = std::move(timer->onTimer)] {
                ++events;
                if (handler) handler();
            };
        }
    }
}

Run play(const std::vector<std::string>& lines, const char* argv0) {
    Run run;
    std::ostringstream transcript;
    headless::HeadlessPlatform platform(lines, transcript);
    forms::Application application(platform);
    platform.attach(application);
    app::initProgram(application, argv0);
    auto game = app::createGame(application);
    countTimerEvents(*game, run.events);
    const auto start = std::chrono::steady_clock::now();
    try {
        application.run();
    } catch (const headless::ScenarioFinished&) {
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.transcript = transcript.str();
    return run;
}

std::string lastLine(const std::string& text) {
    std::size_t end = text.find_last_not_of('\n');
    if (end == std::string::npos) return "";
    std::size_t begin = text.rfind('\n', end);
    return text.substr(begin == std::string::npos ? 0 : begin + 1, end - begin);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: " << argv[0] << " FILE [ROUNDS]\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << "cannot open " << argv[1] << '\n';
        return 2;
    }
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    const int rounds = argc > 2 ? std::max(1, std::stoi(argv[2])) : 5;

    Run best;
    for (int i = 0; i < rounds; ++i) {
        try {
            Run run = play(lines, argv[0]);
            if (i == 0 || run.seconds < best.seconds) best = std::move(run);
        } catch (const headless::ScenarioError& e) {
            std::cerr << argv[1] << ": line " << e.line << ": " << e.message << '\n';
            return 2;
        }
    }
    std::printf("events=%llu seconds=%.4f events_per_second=%.0f\n",
                static_cast<unsigned long long>(best.events), best.seconds,
                static_cast<double>(best.events) / best.seconds);
    std::printf("last=%s\n", lastLine(best.transcript).c_str());
    return 0;
}

// The game in its real window, played from inside by a driver timer of its own, as a player
// would: agree to the terms, start as Anonymous, and leave the main window open.
//   window_bench idle [plain]  no job, the music playing: the CPU used from 1 to 11 s after the
//                              main window shows, from 17 to 59 s (the music goes on), and from
//                              65 to 75 s (the music, a minute long, has ended); with "plain" the
//                              messenger schedule's timer wakes the loop at each tick like any
//                              other
//   window_bench wage          the wage timer at 1 ms (the boss job's pace, set as taking the job
//                              sets it): after 1 s, the wage ticks per real second over 10 s
//   window_bench line          the running line of the news.txt of the current folder: the CPU
//                              from 2 to 12 s after the main window shows, and the peak memory
// Prints a line as bench::report does for each span (with "phase=NAME" before it for idle), then
// ends the game by closing the start window.
#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <iterator>

#include "ProcStat.h"
#include "app/Session.h"
#include "forms/Controls.h"
#include "qt/QtPlatform.h"
#include "shell/Tform1.h"
#include "shell/Tmain.h"

namespace {

constexpr double kStartAt = 0.5;  // seconds after the windows were created

// A span measured, in seconds after the main window was shown.
struct Span {
    const char* name;
    double from;
    double to;
};
constexpr Span kIdleSpans[] = {{"first", 1, 11}, {"steady", 17, 59}, {"after", 65, 75}};
constexpr Span kWageSpans[] = {{"wage", 1, 11}};
constexpr Span kLineSpans[] = {{"line", 2, 12}};

// Seconds since `origin`, by the clock alone: the driver must not add work of its own (a
// Sample reads /proc) to the main thread that it measures.
double since(std::chrono::steady_clock::time_point origin) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - origin).count();
}

}  // namespace

int main(int argc, char** argv) {
    const bool wage = argc == 2 && std::strcmp(argv[1], "wage") == 0;
    const bool line = argc == 2 && std::strcmp(argv[1], "line") == 0;
    const bool idle = argc >= 2 && std::strcmp(argv[1], "idle") == 0;
    const bool plain = idle && argc == 3 && std::strcmp(argv[2], "plain") == 0;
    if (!(wage || line || (idle && argc == 2) || plain)) {
        std::cerr << "usage: " << argv[0] << " idle [plain] | wage | line\n";
        return 2;
    }
    QApplication qt(argc, argv);
    qtui::QtPlatform platform;
    app::Session session(platform, argv[0]);
    session.createWindows();
    auto& form1 = session.game().get<game::Tform1>();
    auto& main = session.game().get<game::Tmain>();
    if (plain) main.Timer4.setQuiet(false);

    std::uint64_t wageTicks = 0;
    main.Timer1.onTimer = [&wageTicks, handler = std::move(main.Timer1.onTimer)] {
        ++wageTicks;
        if (handler) handler();
    };

    // The driver fires inside the nested loops too. It wakes only at the spans' edges, so that
    // its own wake-ups cost the measured thread nothing worth counting.
    const Span* spans = wage   ? std::begin(kWageSpans)
                        : line ? std::begin(kLineSpans)
                               : std::begin(kIdleSpans);
    const Span* end = wage   ? std::end(kWageSpans)
                      : line ? std::end(kLineSpans)
                             : std::end(kIdleSpans);
    const Span* span = spans;
    bool started = false;
    bool inside = false;
    const auto created = std::chrono::steady_clock::now();
    double shown = 0;
    bench::Sample from;
    forms::Timer driver{form1, "benchDriver", 250, true};
    auto wakeAt = [&](double t) {
        driver.setInterval(std::max(1, static_cast<int>((t - since(created)) * 1000)));
    };
    driver.onTimer = [&] {
        if (!started) {
            started = true;
            if (wage) {
                main.Timer1.setInterval(1);
                main.Timer1.setTimerEnabled(true);
            }
            shown = since(created);
            wakeAt(shown + span->from);
            session.app().click(form1.Button2);  // stops the terms and allows the start
            session.app().click(form1.Button1);  // shows the main window: returns when it closes
            return;
        }
        if (span == end) return;
        if (!inside) {
            inside = true;
            from = bench::Sample::now(wageTicks);
            wakeAt(shown + span->to);
            return;
        }
        inside = false;
        const bench::Sample to = bench::Sample::now(wageTicks);
        if (!wage) std::printf("phase=%s ", span->name);
        if (line) std::printf("vmhwm_kb=%ld ", bench::peakMemoryKb(::getpid()));
        bench::report(from, to);
        if (++span == end) {
            form1.close();
            return;
        }
        wakeAt(shown + span->from);
    };
    driver.setInterval(static_cast<int>(kStartAt * 1000));
    session.app().run();
    platform.shutdown();
    return span == end ? 0 : 1;
}

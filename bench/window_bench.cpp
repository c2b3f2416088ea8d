// The game in its real window, played from inside by a driver timer of its own, as a player
// would: agree to the terms, start as Anonymous, and leave the main window open.
//   window_bench idle   no job: after 1 s, the CPU used over 10 s
//   window_bench wage   the wage timer at 1 ms (the boss job's pace, set as taking the job sets
//                       it): after 1 s, the wage ticks per real second over 10 s
// Prints a line as bench::report does, then ends the game by closing the start window.
#include <QApplication>
#include <chrono>
#include <cstring>
#include <iostream>

#include "ProcStat.h"
#include "app/Startup.h"
#include "forms/Controls.h"
#include "qt/QtPlatform.h"
#include "shell/Tform1.h"
#include "shell/Tmain.h"

namespace {

constexpr double kStartAt = 0.5;  // seconds after the windows were created
constexpr double kWarmUp = 1.0;
constexpr double kLength = 10.0;

// Seconds since `origin`, by the clock alone: the driver must not add work of its own (a
// Sample reads /proc) to the main thread that it measures.
double since(std::chrono::steady_clock::time_point origin) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - origin).count();
}

}  // namespace

int main(int argc, char** argv) {
    const bool wage = argc == 2 && std::strcmp(argv[1], "wage") == 0;
    if (argc != 2 || (!wage && std::strcmp(argv[1], "idle") != 0)) {
        std::cerr << "usage: " << argv[0] << " idle|wage\n";
        return 2;
    }
    QApplication qt(argc, argv);
    qtui::QtPlatform platform;
    forms::Application application(platform);
    app::initProgram(application, argv[0]);
    auto game = app::createGame(application);
    game::Tform1& form1 = *game->form1;
    game::Tmain& main = *game->main;

    std::uint64_t wageTicks = 0;
    main.Timer1.onTimer = [&wageTicks, handler = std::move(main.Timer1.onTimer)] {
        ++wageTicks;
        if (handler) handler();
    };

    // The driver fires inside the nested loops too: each step is taken once, before it runs.
    // It ticks four times a second, so that its own wake-ups cost the measured thread little.
    enum class Step { Start, Measure, Finish, Done };
    Step step = Step::Start;
    const auto created = std::chrono::steady_clock::now();
    bench::Sample from;
    forms::Timer driver{form1, "benchDriver", 250, true};
    driver.onTimer = [&] {
        const double t = since(created);
        if (step == Step::Start && t >= kStartAt) {
            step = Step::Measure;
            if (wage) {
                main.Timer1.setInterval(1);
                main.Timer1.setTimerEnabled(true);
            }
            application.click(form1.Button2);  // stops the terms and allows the start
            application.click(form1.Button1);  // shows the main window: returns when it closes
        } else if (step == Step::Measure && t >= kStartAt + kWarmUp) {
            step = Step::Finish;
            // Not woken again until the measurement ends.
            driver.setInterval(static_cast<int>(kLength * 1000));
            from = bench::Sample::now(wage ? wageTicks : 0);
        } else if (step == Step::Finish) {
            step = Step::Done;
            bench::report(from, bench::Sample::now(wage ? wageTicks : 0));
            form1.close();
        }
    };
    application.run();
    platform.shutdown();
    return step == Step::Done ? 0 : 1;
}

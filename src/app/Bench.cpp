/*
 * Every round builds its own transcript, headless platform and session, plays the fixed scenario
 * to its end and returns a count, a time and a signature. The caller compares the signatures
 * between rounds and prints one line for the quickest, so figures appear only when the rounds
 * agreed.
 */
#include "app/Bench.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <sstream>
#include <vector>

#include "app/Session.h"
#include "headless/HeadlessPlatform.h"
#include "state/Fingerprint.h"

namespace app {

namespace {

// The administrator start (100000 dollars), a Server, the boss job (its wage timer at 1 ms), then
// 499 s of play: about a million timer events (the wage and the schedule timers at 1 ms, the
// running line, the mood). The mood would reach 0 at 500 s.
const std::vector<std::string> kGame = {
    "clear form1.Edit1",  "type form1.Edit1 zorvik",  "click form1.Button2", "click form1.Button1",
    "answer OK",          "click main.Button2",       "hover hard.BitBtn8",  "click hard.BitBtn8",
    "click main.Button1", "click Form4.RadioButton8", "wait 499000",         "state",
};

struct Round {
    std::uint64_t events = 0;
    double seconds = 0;
    std::string signature;
};

Round play(const std::string& argv0) {
    std::ostringstream transcript;
    headless::HeadlessPlatform platform(kGame, transcript);
    Session session(platform, argv0);
    session.createWindows();
    // The clock starts once the windows exist, so building them is left out of the time.
    const auto start = std::chrono::steady_clock::now();
    session.run();
    Round round;
    round.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    round.events = session.app().scheduler().fired();
    // The longest text fits: 7 characters of "events=", up to 20 digits, 12 of " transcript=" and
    // 16 of hex make 55, and the closing null 56.
    char text[64];
    std::snprintf(text, sizeof text, "events=%llu transcript=%016llx",
                  static_cast<unsigned long long>(round.events),
                  static_cast<unsigned long long>(state::fingerprint(transcript.str())));
    round.signature = text;
    return round;
}

}  // namespace

// Needs at least one round: until one has been played, best holds only its zero defaults.
int runBench(const std::string& argv0, int rounds, std::ostream& out, std::ostream& err) {
    Round best;
    try {
        for (int i = 0; i < rounds; ++i) {
            Round round = play(argv0);
            // Comparing with best is enough to compare with all earlier rounds, since a round
            // replaces best only after its signature matched.
            if (i > 0 && round.signature != best.signature) {
                err << "bench: the rounds played different games: " << best.signature << ", "
                    << round.signature << '\n';
                return 1;
            }
            if (i == 0 || round.seconds < best.seconds) best = round;
        }
    } catch (const headless::ScenarioError& e) {
        // A bad line can surface while the windows are created as well as in the event loop;
        // play() lets both through to here.
        err << "bench: line " << e.line << ": " << e.message << '\n';
        return 2;
    }
    char figures[96];
    std::snprintf(figures, sizeof figures, " seconds=%.4f events_per_second=%.0f", best.seconds,
                  static_cast<double>(best.events) / best.seconds);
    out << best.signature << figures << '\n';
    return 0;
}

}  // namespace app

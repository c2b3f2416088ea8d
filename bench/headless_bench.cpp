// The headless game's speed: plays a scenario in-process (the transcript kept in memory) a few
// times and counts every timer event the scheduler fires. Prints the run's signature (its events
// and a hash of its transcript, both fixed for a scenario), the fastest run's real time and events
// per second, and the scenario's last transcript line (the `state` answer ends with the wage
// timer). With a signature file (one line as printed: "events=N transcript=HASH") it ends with
// status 1 when the run's signature differs, or when two rounds differ.
//   headless_bench FILE [ROUNDS [SIGNATURE_FILE]]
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
#include "headless/HeadlessPlatform.h"
#include "state/Fingerprint.h"

namespace {

struct Run {
    std::uint64_t events = 0;
    double seconds = 0;
    std::string transcript;
};

Run play(const std::vector<std::string>& lines, const char* argv0) {
    Run run;
    std::ostringstream transcript;
    headless::HeadlessPlatform platform(lines, transcript);
    forms::Application application(platform);
    platform.attach(application);
    app::initProgram(application, argv0);
    auto game = app::createGame(application);
    const auto start = std::chrono::steady_clock::now();
    try {
        application.run();
    } catch (const headless::ScenarioFinished&) {
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.events = application.scheduler().fired();
    run.transcript = transcript.str();
    return run;
}

std::string signatureOf(const Run& run) {
    char text[64];
    std::snprintf(text, sizeof text, "events=%llu transcript=%016llx",
                  static_cast<unsigned long long>(run.events),
                  static_cast<unsigned long long>(state::fingerprint(run.transcript)));
    return text;
}

// The first line of the signature file, or nothing when it cannot be read.
std::string expectedSignature(const char* file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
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
    bool steady = true;
    for (int i = 0; i < rounds; ++i) {
        try {
            Run run = play(lines, argv[0]);
            if (i > 0) steady = steady && signatureOf(run) == signatureOf(best);
            if (i == 0 || run.seconds < best.seconds) best = std::move(run);
        } catch (const headless::ScenarioError& e) {
            std::cerr << argv[1] << ": line " << e.line << ": " << e.message << '\n';
            return 2;
        }
    }
    const std::string signature = signatureOf(best);
    std::printf("%s seconds=%.4f events_per_second=%.0f\n", signature.c_str(), best.seconds,
                static_cast<double>(best.events) / best.seconds);
    std::printf("last=%s\n", lastLine(best.transcript).c_str());
    if (!steady) {
        std::cerr << "the rounds played different games\n";
        return 1;
    }
    if (argc > 3 && signature != expectedSignature(argv[3])) {
        std::cerr << "signature " << signature << " differs from " << argv[3] << ": \""
                  << expectedSignature(argv[3]) << "\"\n";
        return 1;
    }
    return 0;
}

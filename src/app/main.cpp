// zubrix: the game in its window, or `zubrix --headless FILE` to play a scenario; `--help` lists
// the options. Neither the help, the version nor a wrong option needs a display.
#include <iostream>
#include <string>
#include <vector>

#include "app/Bench.h"
#include "app/CommandLine.h"
#include "app/Session.h"
#include "app/Startup.h"
#include "state/TextFile.h"

#ifdef ZUBRIX_HAS_QT
#include "app/Windowed.h"
#endif

#ifndef ZUBRIX_VERSION
#define ZUBRIX_VERSION "unknown"
#endif

int main(int argc, char** argv) {
    const std::string program = "zubrix";
    const app::ParseResult parsed =
        app::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    // The usage lists the data folders, which start from the executable's own.
    state::setProgramDirectory(app::executableFolder(argv[0]));
    if (!parsed.error.empty()) {
        std::cerr << program << ": " << parsed.error << '\n';
        app::printUsage(std::cerr, program);
        return 2;
    }
    const app::CommandLine& line = parsed.line;
    if (line.help) {
        app::printUsage(std::cout, program);
        return 0;
    }
    if (line.version) {
        std::cout << program << ' ' << ZUBRIX_VERSION << '\n';
        return 0;
    }
    if (line.bench) return app::runBench(argv[0], 3, std::cout, std::cerr);
    if (line.headless) {
        std::ios::sync_with_stdio(false);
        return line.check ? app::checkRecording(*line.headless, argv[0], std::cout, std::cerr)
                          : app::runScenario(*line.headless, argv[0], std::cout, std::cerr);
    }
#ifdef ZUBRIX_HAS_QT
    return app::runWindowed(argc, argv, line);
#else
    std::cerr << program << ": this build has no window: use --headless FILE\n";
    return 2;
#endif
}

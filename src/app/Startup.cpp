#include "app/Startup.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>

#include "app/Session.h"
#include "headless/HeadlessPlatform.h"
#include "headless/Recorder.h"
#include "state/TextFile.h"

namespace app {

namespace {
std::vector<std::string> readLines(std::istream& in) {
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(std::move(line));
    return lines;
}

// The lines of a scenario file, "-" for standard input; nothing when it cannot be read (the
// reason on `err`).
std::optional<std::vector<std::string>> scenarioLines(const std::string& file, std::ostream& err) {
    if (file == "-") return readLines(std::cin);
    std::error_code ec;
    std::ifstream in(file);
    if (!in || std::filesystem::is_directory(file, ec)) {
        err << "cannot open scenario " << file << '\n';
        return std::nullopt;
    }
    return readLines(in);
}

// Plays the lines; `atEnd` sees the game as the scenario or the program has left it.
int play(std::vector<std::string> lines, const std::string& file, const std::string& argv0,
         std::ostream& out, std::ostream& err,
         const std::function<void(const forms::Application&)>& atEnd,
         const PlatformAround& around = {}) {
    headless::HeadlessPlatform platform(std::move(lines), out);
    std::unique_ptr<forms::Platform> outer = around ? around(platform) : nullptr;
    Session session(outer ? *outer : platform, argv0);
    try {
        session.createWindows();
        session.run();
        if (atEnd) atEnd(session.app());
    } catch (const headless::ScenarioFinished&) {
    } catch (const headless::ScenarioError& e) {
        out.flush();
        err << file << ": line " << e.line << ": " << e.message << '\n';
        return 2;
    }
    return 0;
}

std::vector<std::string> splitLines(const std::string& text) {
    std::istringstream in(text);
    return readLines(in);
}
}  // namespace

int runScenario(const std::string& file, const std::string& argv0, std::ostream& out,
                std::ostream& err) {
    auto lines = scenarioLines(file, err);
    if (!lines) return 2;
    return play(std::move(*lines), file, argv0, out, err, {});
}

int runScenarioWithin(std::vector<std::string> lines, const std::string& file,
                      const std::string& argv0, std::ostream& out, std::ostream& err,
                      const PlatformAround& around) {
    return play(std::move(lines), file, argv0, out, err, {}, around);
}

int checkRecording(const std::string& file, const std::string& argv0, std::ostream& out,
                   std::ostream& err) {
    auto lines = scenarioLines(file, err);
    if (!lines) return 2;
    const auto recorded = headless::recordedState(*lines);
    if (!recorded) {
        err << file << ": no recorded state to check against (no `state` command)\n";
        return 2;
    }
    const std::vector<std::string> files = headless::recordedFiles(*lines);
    std::vector<std::string> replayedFiles;
    state::setFileTap(
        [&replayedFiles](const std::string& path, bool written, std::string_view bytes) {
            replayedFiles.push_back(headless::fileNote(path, written, bytes));
        });
    std::vector<std::string> replayed;
    const int status =
        play(std::move(*lines), file, argv0, out, err, [&replayed](const forms::Application& app) {
            replayed = splitLines(headless::describeState(app));
        });
    state::setFileTap({});
    if (status != 0) return status;
    out.flush();
    for (std::size_t i = 0; i < std::min(files.size(), replayedFiles.size()); ++i) {
        if (files[i] == replayedFiles[i]) continue;
        err << "check: the replay's files differ from the recording's: recorded " << files[i]
            << ", replayed " << replayedFiles[i] << '\n';
        break;
    }
    if (std::string difference = headless::firstDifference(*recorded, replayed);
        !difference.empty()) {
        err << "check: the final state differs: " << difference << '\n';
        return 1;
    }
    err << "check: the final state is the recorded one\n";
    return 0;
}

}  // namespace app

/*
 * Plays a scenario's lines on the headless platform and turns the outcome into an exit status. The
 * entry points that run a scenario all end in play(), which builds the platform, the session and
 * the file overlay, runs the game and maps a scenario error to 2; a Watch carries what differs
 * between them. checkRecording() first takes the expected files, refusals and end state out of the
 * lines, then replays and compares. The write mode, overlay and file tap are set through functions
 * of state and belong to no object here, so two runs must not overlap.
 */
#include "app/Startup.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>

#include "app/Session.h"
#include "headless/HeadlessPlatform.h"
#include "headless/Recorder.h"
#include "headless/Scenario.h"
#include "headless/ScenarioFile.h"
#include "state/TextFile.h"

namespace app {

std::optional<std::vector<std::string>> scenarioLines(const std::string& file, std::ostream& err) {
    return headless::readScenario(file, std::cin, err);
}

ReplayFiles::ReplayFiles(const headless::ScenarioRunner& runner, state::Writes writes) {
    state::setWrites(writes);
    for (const auto& [path, bytes] : runner.embedded()) state::overlayFile(path, bytes);
    // The window's file dialog makes the saved games' folder when it opens.
    if (const std::string saves = headless::savesFolder(); !saves.empty()) {
        state::overlayFolder(saves);
    }
}

// Sets the mode to Real, not to the one found at construction, and clears the whole overlay, so an
// instance nested in another would end the outer one's redirection too.
ReplayFiles::~ReplayFiles() {
    state::setWrites(state::Writes::Real);
    state::clearOverlay();
}

namespace {
// How play() runs the game: where its writes go; `prepare` sees the runner before the game
// starts, `atEnd` the game as the scenario or the program has left it; `around`, if given, makes
// the platform the game runs on around the headless one.
struct Watch {
    state::Writes writes = state::Writes::RealInCurrentFolder;
    std::function<void(headless::ScenarioRunner&)> prepare;
    std::function<void(const forms::Application&)> atEnd;
    PlatformAround around{};
};

// A replayed action whose acceptance differs from the recording's.
struct OutcomeDiffers {
    std::string message;
};

// Plays the lines.
int play(std::vector<std::string> lines, const std::string& file, const std::string& argv0,
         std::ostream& out, std::ostream& err, const Watch& watch) {
    // Declared first and so destroyed last: `outer` is made around it, and the session runs on one
    // of the two.
    headless::HeadlessPlatform platform(std::move(lines), out);
    std::unique_ptr<forms::Platform> outer = watch.around ? watch.around(platform) : nullptr;
    Session session(outer ? *outer : platform, argv0);
    const ReplayFiles files(platform.runner(), watch.writes);
    if (watch.prepare) watch.prepare(platform.runner());
    // OutcomeDiffers is not caught here: it unwinds to checkRecording(), and the destructor of
    // `files` makes writes real again on the way.
    try {
        session.createWindows();
        session.run();
        if (watch.atEnd) watch.atEnd(session.app());
    } catch (const headless::ScenarioFinished&) {
    } catch (const headless::ScenarioError& e) {
        out.flush();
        err << headless::badLineReport(file, e) << '\n';
        return 2;
    }
    // Reached when run() returns and also when ScenarioFinished ends the game, so both count as
    // success.
    return 0;
}

// Fails the check at the first action whose acceptance differs from the recorded one.
void compareOutcomes(headless::ScenarioRunner& runner, std::map<int, std::string> refusals) {
    runner.onOutcome = [refusals = std::move(refusals)](int number, const std::string& line,
                                                        const std::string& refusal) {
        auto recorded = refusals.find(number);
        const bool wasRefused = recorded != refusals.end();
        if (wasRefused == !refusal.empty()) return;
        const std::string what = "check: line " + std::to_string(number) + " (" + line + ") was ";
        throw OutcomeDiffers{
            wasRefused
                ? what + "refused in the recording (" + recorded->second + "), done on replay"
                : what + "done in the recording, refused on replay (" + refusal + ")"};
    };
}

// A file note without its path: whether the file was read or written, and its fingerprint. A
// note edited down to one word is compared whole.
std::string contentOf(const std::string& note) {
    // The path may hold spaces, so the cut runs from the first space to the last: "read my
    // game.txt 1f3c" gives "read" and " 1f3c", joined as "read 1f3c".
    const std::size_t first = note.find(' ');
    if (first == std::string::npos) return note;
    return note.substr(0, first) + note.substr(note.rfind(' '));
}

std::vector<std::string> splitLines(const std::string& text) {
    std::istringstream in(text);
    return headless::readLines(in);
}
}  // namespace

int runScenario(const std::string& file, const std::string& argv0, std::ostream& out,
                std::ostream& err) {
    auto lines = headless::readScenario(file, std::cin, err);
    if (!lines) return 2;
    return play(std::move(*lines), file, argv0, out, err, Watch{});
}

int runScenarioWithin(std::vector<std::string> lines, const std::string& file,
                      const std::string& argv0, std::ostream& out, std::ostream& err,
                      const PlatformAround& around) {
    Watch watch;
    watch.around = around;
    return play(std::move(lines), file, argv0, out, err, watch);
}

int checkRecording(const std::string& file, const std::string& argv0, std::ostream& out,
                   std::ostream& err) {
    auto lines = headless::readScenario(file, std::cin, err);
    if (!lines) return 2;
    std::optional<std::vector<std::string>> recorded;
    try {
        recorded = headless::recordedState(*lines);
    } catch (const headless::ScenarioError& e) {
        err << headless::badLineReport(file, e) << '\n';
        return 2;
    }
    if (!recorded) {
        err << file << ": no recorded state to check against (no `state` command)\n";
        return 2;
    }
    // Taken, like the state above and the refusals below, before play() is handed the lines by
    // move.
    const std::vector<std::string> files = headless::recordedFiles(*lines);
    std::vector<std::string> replayedFiles;
    // The tap fills a local by reference, so it has to be removed before this function returns.
    state::setFileTap(
        [&replayedFiles](const std::string& path, bool written, std::string_view bytes) {
            replayedFiles.push_back(headless::fileNote(path, written, bytes));
        });
    std::vector<std::string> replayed;
    const Watch watch{
        state::Writes::Overlay,
        [refusals = headless::recordedRefusals(*lines)](headless::ScenarioRunner& runner) {
            compareOutcomes(runner, refusals);
        },
        [&replayed](const forms::Application& app) {
            // Described during the run, because the session and its application are gone once
            // play() returns.
            replayed = splitLines(headless::describeState(app) + headless::describeEnd(app, false));
        }};
    int status = 0;
    try {
        status = play(std::move(*lines), file, argv0, out, err, watch);
    } catch (const OutcomeDiffers& differs) {
        state::setFileTap({});
        out.flush();
        err << differs.message << '\n';
        return 1;
    }
    state::setFileTap({});
    if (status != 0) return status;
    out.flush();
    // A difference in the files is only reported; the exit status rests on the state below. Notes
    // are paired by position up to the shorter list, so 5 recorded and 3 replayed give at most 3
    // comparisons.
    for (std::size_t i = 0; i < std::min(files.size(), replayedFiles.size()); ++i) {
        if (contentOf(files[i]) == contentOf(replayedFiles[i])) continue;
        err << "check: the replay's files differ from the recording's: recorded " << files[i]
            << ", replayed " << replayedFiles[i] << '\n';
        break;
    }
    const std::vector<std::string> differences = headless::differences(*recorded, replayed);
    for (const std::string& difference : differences) {
        err << "check: the final state differs: " << difference << '\n';
    }
    if (!differences.empty()) return 1;
    err << "check: the final state is the recorded one\n";
    return 0;
}

}  // namespace app

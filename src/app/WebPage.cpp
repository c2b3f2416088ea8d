// The game in a browser page (build-web/web/index.html). The page starts it with the arguments
// of its address: none (the game), `--record FILE` (the game, recorded into FILE of the page's
// memory) or `--play FILE` (the scenario FILE played on the virtual clock while drawn; its
// transcript goes to the page). The shipped files are in /zubrix, the saved games in the
// current folder, which the page keeps in the browser's storage.
#include <emscripten.h>
#include <sys/stat.h>

#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/Session.h"
#include "app/Startup.h"
#include "headless/Recorder.h"
#include "web/WebPlatform.h"

namespace {

// The program as the page's file system holds it: its shipped files beside it.
constexpr const char* kProgram = "/zubrix/zubrix";

EM_JS(void, page_transcript, (const char* text, int status),
      { Module.page.transcript(UTF8ToString(text), status); });
EM_JS(void, page_recorded, (const char* file), { Module.page.recorded(UTF8ToString(file)); });

// The game being played, for the benchmark's count of timer events.
forms::Application* running = nullptr;

std::vector<std::string> linesOf(const std::string& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

int playScenario(const std::string& file) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = app::runScenarioWithin(
        linesOf(file), file, kProgram, out, err,
        [](forms::Platform& headless) { return std::make_unique<web::WebPlatform>(&headless); });
    page_transcript((out.str() + err.str()).c_str(), status);
    return status;
}

int playGame(const std::optional<std::string>& recordTo) {
    web::WebPlatform platform;
    app::Session session(platform, kProgram);
    std::ofstream recording;
    std::optional<headless::Recorder> recorder;
    if (recordTo) {
        recording.open(*recordTo, std::ios::binary | std::ios::trunc);
        recorder.emplace(session.app(), recording);
        platform.keepEveryTick();
    }
    running = &session.app();
    session.createWindows();
    session.run();
    running = nullptr;
    if (recorder) {
        recorder->finish();
        recording.close();
        page_recorded(recordTo->c_str());
    }
    return 0;
}

}  // namespace

// How many timer events the game has fired so far (bench/web).
extern "C" EMSCRIPTEN_KEEPALIVE double zubrix_timer_events() {
    return running ? static_cast<double>(running->scheduler().fired()) : 0;
}

// An exception other than the game's own is a programming error: it ends the program, as natively.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
    // The engine starts with the file mask 0777, which leaves every new file (a saved game)
    // without permissions, so that it cannot be read back; a page has no process to take a mask
    // from: the usual one.
    ::umask(022);
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "--play") return playScenario(args[1]);
    if (args.size() == 2 && args[0] == "--record") return playGame(args[1]);
    return playGame(std::nullopt);
}

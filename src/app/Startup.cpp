#include "app/Startup.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>

#include "economy/TForm14.h"
#include "economy/TForm4.h"
#include "economy/Tbank.h"
#include "economy/Tgames.h"
#include "economy/Thard.h"
#include "economy/Tnofree.h"
#include "economy/Tnomoney.h"
#include "economy/Tplay.h"
#include "economy/Tsetup.h"
#include "economy/Tsoft.h"
#include "headless/HeadlessPlatform.h"
#include "headless/Recorder.h"
#include "info/TAboutBox.h"
#include "info/Tad.h"
#include "info/Thelp.h"
#include "info/Tmail_author.h"
#include "info/Tthanks.h"
#include "internet/Taska.h"
#include "internet/Tcreate1.h"
#include "internet/Tdownload.h"
#include "internet/Thack.h"
#include "internet/Tinternet.h"
#include "internet/Tmail.h"
#include "shell/Tform1.h"
#include "shell/Tmain.h"
#include "shell/Tpause.h"
#include "shell/Tsize.h"
#include "shell/Tspeed.h"
#include "state/TextFile.h"

namespace app {

namespace {

// Creates one window: its controls with their design values, its media players opened (a file
// that cannot be opened is left closed: playing it reports the failure), then its creation handler.
template <class W>
W* create(game::Game& g) {
    auto window = std::make_unique<W>(g);
    W* raw = window.get();
    g.windows.push_back(std::move(window));
    for (forms::Control* c : raw->allControls()) {
        if (c->kind() != forms::Kind::MediaPlayer) continue;
        try {
            static_cast<forms::MediaPlayer*>(c)->open();
        } catch (const forms::Failure&) {
        }
    }
    g.application.dispatch(raw->onCreate);
    return raw;
}

}  // namespace

std::unique_ptr<game::Game> createGame(forms::Application& application) {
    auto g = std::make_unique<game::Game>(application);
    g->form1 = create<game::Tform1>(*g);
    g->main = create<game::Tmain>(*g);
    g->help = create<game::Thelp>(*g);
    g->Form4 = create<game::TForm4>(*g);
    g->hard = create<game::Thard>(*g);
    g->nomoney = create<game::Tnomoney>(*g);
    g->soft = create<game::Tsoft>(*g);
    g->setup = create<game::Tsetup>(*g);
    g->internet = create<game::Tinternet>(*g);
    g->nofree = create<game::Tnofree>(*g);
    g->download = create<game::Tdownload>(*g);
    g->hack = create<game::Thack>(*g);
    g->Form14 = create<game::TForm14>(*g);
    g->AboutBox = create<game::TAboutBox>(*g);
    g->bank = create<game::Tbank>(*g);
    g->size = create<game::Tsize>(*g);
    g->mail = create<game::Tmail>(*g);
    g->create1 = create<game::Tcreate1>(*g);
    g->pause = create<game::Tpause>(*g);
    g->speed = create<game::Tspeed>(*g);
    g->games = create<game::Tgames>(*g);
    g->play = create<game::Tplay>(*g);
    g->mail_author = create<game::Tmail_author>(*g);
    g->aska = create<game::Taska>(*g);
    g->thanks = create<game::Tthanks>(*g);
    g->ad = create<game::Tad>(*g);
    const game::GameState& s = g->state();
    application.setStateFields({&s.money, &s.free, &s.work, &s.comp, &s.vint, &s.ozu, &s.cdr,
                                &s.snd, &s.os, &s.prg, &s.mdm, &s.mood, &g->bank->Label5,
                                &g->bank->Label4, &s.wage});
    return g;
}

std::string executableFolder(const std::string& argv0) {
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) self = std::filesystem::absolute(argv0, ec);
    return self.parent_path().string();
}

void initProgram(forms::Application& application, const std::string& argv0) {
    application.setTitleFromExecutable(argv0);
    state::setProgramDirectory(executableFolder(argv0));
}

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
         const std::function<void(const forms::Application&)>& atEnd) {
    headless::HeadlessPlatform platform(std::move(lines), out);
    forms::Application application(platform);
    platform.attach(application);
    initProgram(application, argv0);
    try {
        auto g = createGame(application);
        try {
            application.run();
        } catch (const headless::ScenarioFinished&) {
        }
        if (atEnd) atEnd(application);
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

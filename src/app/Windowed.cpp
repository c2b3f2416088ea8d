#include "app/Windowed.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QScreen>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iostream>
#include <optional>

#include "app/Display.h"
#include "app/Session.h"
#include "app/Startup.h"
#include "audio/SoundLibrary.h"
#include "headless/Recorder.h"
#include "headless/Scenario.h"
#include "headless/ScenarioFile.h"
#include "qt/QtPlatform.h"
#include "qt/Style.h"
#include "qt/Translation.h"

namespace app {

namespace {

// A scenario played in the window by the scenario runner: the pointer moves to
// each control before its action, every action is shown in a line at the foot of the screen, and
// a refusal is shown there and on standard error as the runner reports it. `print` and `state`
// answer on standard output. At the end of the file the game ends.
class Played final : public qtui::QtPlatform::Script {
public:
    Played(std::vector<std::string> lines, qtui::QtPlatform& platform, forms::Application& app)
        : runner_(std::move(lines), std::cout), app_(app) {
        line_.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                             Qt::WindowDoesNotAcceptFocus);
        line_.setAttribute(Qt::WA_ShowWithoutActivating);
        line_.setMargin(3);
        line_.setAutoFillBackground(true);
        runner_.beforeAction = [this, &platform](const std::string& line, forms::Control* c) {
            show(line, false);
            if (c) platform.pointAt(*c);
        };
        runner_.onRefused = [this](const std::string& report) {
            std::cerr << report << '\n';
            show(report, true);
        };
    }

    const headless::ScenarioRunner& runner() const { return runner_; }
    forms::Scheduler::Time due() const override { return runner_.due(); }
    void runNext(forms::Application& app) override {
        if (!runner_.runNext(app)) app.terminate();
    }
    std::optional<std::string> failure(const forms::PlatformFailure& asked) override {
        return runner_.failure(asked, app_.scheduler().now());
    }

private:
    void show(const std::string& text, bool refusal) {
        line_.setText(qtui::toQt(text));
        line_.setStyleSheet(refusal ? "background: #ffe0e0; color: #a00000;"
                                    : "background: #ffffe0; color: black;");
        line_.adjustSize();
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            line_.move(area.left(), area.bottom() - line_.height());
        }
        line_.show();
    }

    headless::ScenarioRunner runner_;
    forms::Application& app_;
    QLabel line_;
};

// The game ends by a signal as by the farewell, at the next turn of its loop: the windows close,
// the sound stops and a recording gets its end state.
void endOnSignals() {
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        std::signal(signal, [](int) { qtui::QtPlatform::requestEnd(); });
    }
}

// The command line's language, else the one the player's language list prefers.
void takeLanguage(const CommandLine& line) {
    using qtui::Language;
    const Language wanted = line.lang ? (*line.lang == "en" ? Language::English : Language::Russian)
                                      : qtui::preferredLanguage(QLocale::system().uiLanguages());
    if (!qtui::setLanguage(wanted)) {
        std::cerr << "zubrix: cannot load the English texts (zubrix_en.qm): the window is in "
                     "Russian\n";
    }
}

// The words of the command line, as typed.
std::string commandLine(int argc, char** argv) {
    std::string words;
    for (int i = 0; i < argc; ++i) words += (i ? " " : "") + std::string(argv[i]);
    return words;
}

// The locale the environment sets, as the C library takes it: the first of these that is set.
std::string locale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(name); value && *value) return value;
    }
    return "C";
}

// How and where the game was recorded, for whoever replays it.
std::vector<std::string> recordingHeader(const std::string& command) {
    std::array<char, 32> date{};
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    std::strftime(date.data(), date.size(), "%Y-%m-%d %H:%M:%S UTC", gmtime_r(&now, &utc));
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    std::string screen = "none";
    if (const QScreen* shown = QGuiApplication::primaryScreen()) {
        screen = std::to_string(shown->geometry().width()) + "x" +
                 std::to_string(shown->geometry().height()) + ", " +
                 QString::number(shown->devicePixelRatio()).toStdString() +
                 " device pixels a pixel";
    }
    return {
        std::string("version: zubrix ") + ZUBRIX_VERSION,
        std::string("recorded: ") + date.data(),
        "command line: " + command,
        "locale: " + locale(),
        "sound driver: " + std::string(driver && *driver ? driver : "SDL's own choice"),
        "screen: " + screen,
    };
}

// Opens the recording's file, or says on standard error why it cannot take one.
bool openRecording(const std::string& path, std::ofstream& recording) {
    std::optional<std::string> problem = headless::recordingTargetProblem(path);
    if (!problem) {
        recording.open(path, std::ios::binary | std::ios::trunc);
        if (!recording) problem = std::strerror(errno);
    }
    if (problem)
        std::cerr << "zubrix: cannot write the recording " << path << ": " << *problem << '\n';
    return !problem;
}

// A write to the recording has failed: the player hears it on standard error and in a box, and
// plays on.
void reportLostRecording(qtui::QtPlatform& platform, const std::string& path,
                         const std::string& why) {
    const std::string text = "The recording " + path + " has stopped: it cannot be written (" +
                             why + "). The game goes on unrecorded";
    std::cerr << "zubrix: " << text << '\n';
    platform.later([text](forms::Application& app) {
        app.dispatch([&app, &text] { app.error(text + "."); });
    });
}

}  // namespace

int runWindowed(int argc, char** argv, const CommandLine& line) {
    const std::string command = commandLine(argc, argv);
    std::optional<std::vector<std::string>> scenario;
    if (line.play) {
        scenario = scenarioLines(*line.play, std::cerr);
        if (!scenario) return 2;
    }
    std::ofstream recording;
    if (line.record && !openRecording(*line.record, recording)) return 2;
    // A reader of the recording or of the standard streams that goes away is no reason to end.
    std::signal(SIGPIPE, SIG_IGN);
    // The sound stack opens on its own thread while Qt starts.
    audio::sound::preload();
    endOnSignals();
    const Display display(argc, argv);
    takeLanguage(line);
    qtui::QtPlatform platform;
    Session session(platform, argv[0]);
    std::optional<headless::Recorder> recorder;
    if (line.record) {
        recorder.emplace(session.app(), recording, recordingHeader(command),
                         [&platform, &line](const std::string& why) {
                             reportLostRecording(platform, *line.record, why);
                         });
        platform.keepEveryTick();
    }
    std::optional<Played> played;
    std::optional<ReplayFiles> files;
    if (scenario) {
        played.emplace(std::move(*scenario), platform, session.app());
        // A played scenario writes no file of the player's.
        files.emplace(played->runner(), state::Writes::Overlay);
        platform.play(*played, line.speed);
    }
    int status = 0;
    try {
        session.createWindows();
        session.run();
        if (recorder) recorder->finish(qtui::QtPlatform::endWasRequested());
        if (recorder && !recorder->writing()) status = 1;
    } catch (const headless::ScenarioError& e) {
        std::cout.flush();
        std::cerr << headless::badLineReport(*line.play, e) << '\n';
        status = 2;
    } catch (const qtui::QtPlatform::Unanswered& e) {
        std::cout.flush();
        std::cerr << *line.play << ": " << e.message << '\n';
        status = 1;
    }
    platform.shutdown();
    return status;
}

}  // namespace app

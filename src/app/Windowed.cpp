#include "app/Windowed.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QScreen>
#include <csignal>
#include <fstream>
#include <iostream>
#include <optional>

#include "app/Session.h"
#include "headless/Recorder.h"
#include "headless/Scenario.h"
#include "qt/QtPlatform.h"
#include "qt/SoundLibrary.h"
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
    Played(std::vector<std::string> lines, qtui::QtPlatform& platform)
        : runner_(std::move(lines), std::cout) {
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

    forms::Scheduler::Time due() const override { return runner_.due(); }
    void runNext(forms::Application& app) override {
        if (!runner_.runNext(app)) app.terminate();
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
    QLabel line_;
};

// A recorded game ends by a signal as by the farewell: its recording gets its end state.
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

std::optional<std::vector<std::string>> readScenario(const std::string& file) {
    std::ifstream in(file);
    if (!in) return std::nullopt;
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace

int runWindowed(int argc, char** argv, const CommandLine& line) {
    // The sound stack opens on its own thread while Qt starts.
    qtui::sound::preload();
    QApplication qt(argc, argv);
    takeLanguage(line);
    qtui::QtPlatform platform;
    Session session(platform, argv[0]);
    std::ofstream recording;
    std::optional<headless::Recorder> recorder;
    if (line.record) {
        recording.open(*line.record, std::ios::binary | std::ios::trunc);
        if (!recording) {
            std::cerr << "zubrix: cannot write the recording " << *line.record << '\n';
            return 2;
        }
        recorder.emplace(session.app(), recording);
        platform.keepEveryTick();
        endOnSignals();
    }
    std::optional<Played> played;
    if (line.play) {
        auto lines = readScenario(*line.play);
        if (!lines) {
            std::cerr << "cannot open scenario " << *line.play << '\n';
            return 2;
        }
        played.emplace(std::move(*lines), platform);
        platform.play(*played, line.speed);
    }
    int status = 0;
    try {
        session.createWindows();
        session.run();
        if (recorder) recorder->finish();
    } catch (const headless::ScenarioError& e) {
        std::cout.flush();
        std::cerr << *line.play << ": line " << e.line << ": " << e.message << '\n';
        status = 2;
    }
    platform.shutdown();
    return status;
}

}  // namespace app

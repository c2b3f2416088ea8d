// What a player sees: every window of the game, in its first state and in a few played states,
// drawn by the real renderer off screen and compared pixel for pixel with its reference picture
// (reference/NAME@Sx.png, S the device pixels a pixel, from ZUBRIX_PICTURE_SCALE), in the
// language the player's language list chooses, as the game chooses it, and every window's first
// state in English too (NAME-en@Sx.png). A picture that
// differs is written beside the build with a picture of its differences (differences/); with
// ZUBRIX_UPDATE_PICTURES=1 the references are written instead (update.sh). Without the fonts that
// setup.sh installs the pictures cannot match, and the test is skipped.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QLocale>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "app/Game.h"
#include "forms/Form.h"
#include "game/Addresses.h"
#include "qt/FormView.h"
#include "qt/QtPlatform.h"
#include "qt/QtRig.h"
#include "qt/Speaking.h"
#include "state/TextFile.h"

namespace {

// The real window, except that it plays nothing, answers every box at once (a box's own loop
// would wait for a player) and plays its steps: each wait of the game's loops runs the next one,
// and the game ends when none is left.
struct Offscreen : qttest::Answering<qtui::QtPlatform> {
    void waitEvent(forms::Application& app) override {
        flush();
        if (steps.empty()) app.terminate();
        const std::function<void()> step = std::move(steps.front());
        steps.pop_front();
        step();
    }

    std::deque<std::function<void()>> steps;
};

// The language of a picture: English, or the one the player's environment chooses.
qtui::Language languageOf(bool english) {
    return english ? qtui::Language::English
                   : qtui::preferredLanguage(QLocale::system().uiLanguages());
}

// A new game with every window made, as at start-up.
struct Played {
    explicit Played(bool english = false) : speaking(languageOf(english)) {
        state::setProgramDirectory(ZUBRIX_ASSET_DIR);
        game.createWindows();
    }
    Played(const Played&) = delete;
    Played& operator=(const Played&) = delete;
    ~Played() { platform.shutdown(); }

    forms::Form& form(const std::string& name) const { return *app.findForm(name); }
    QImage picture(const std::string& name) const {
        platform.flush();
        auto* window = dynamic_cast<qtui::FormView*>(qtui::viewOf(form(name)));
        if (!window) return {};
        return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // The player's actions, from the start window on, then the picture of a window.
    QImage play(const std::vector<std::function<void(Played&)>>& steps, const std::string& name) {
        for (const auto& step : steps) platform.steps.emplace_back([this, step] { step(*this); });
        QImage shot;
        platform.steps.emplace_back([this, &shot, &name] { shot = picture(name); });
        app.run();
        return shot;
    }
    // The window shown as it is made, with its opening rule run.
    QImage open(const std::string& name) {
        form(name).showForm();
        return picture(name);
    }

    qttest::Speaking speaking;  // before the window's platform, as the game takes its language
    mutable Offscreen platform;
    forms::Application app{platform};
    game::Game game{app};
};

using Step = std::function<void(Played&)>;

// Clicks a control, found by its window's and its own name.
Step click(const char* form, const char* name) {
    return [form, name](Played& p) { p.app.click(*p.form(form).find(name)); };
}

Step edit(const char* form, const char* name, const char* text) {
    return [form, name, text](Played& p) { p.app.edit(*p.form(form).find(name), text); };
}

// The game's clock runs on, every timer due meanwhile firing in its turn.
Step wait(forms::Scheduler::Time ms) {
    return [ms](Played& p) {
        forms::Scheduler& clock = p.app.scheduler();
        const forms::Scheduler::Time until = clock.now() + ms;
        while (clock.fireNext(until)) {
        }
        clock.setNow(until);
    };
}

// One picture: the window it shows, in its first state, or after what was played.
struct Shot {
    std::string name;
    std::string window;
    std::vector<Step> steps;
    bool english = false;
};

// The start window's line stopped, and the game begun: the main window is open.
std::vector<Step> started(std::vector<Step> steps) {
    steps.insert(steps.begin(), {click("form1", "Button2"), click("form1", "Button1")});
    return steps;
}

const Step kRich = [](Played& p) { p.game.state().money.setCaption("5000"); };
const Step kLongNote = [](Played& p) { p.game.postNote(game::kVisitAuthorNote); };

std::vector<Shot> shots() {
    std::vector<Shot> all;
    Played names;
    for (const forms::Form* form : names.app.forms())
        all.push_back({form->name(), form->name(), {}});
    const std::vector<Step> job = started(
        {click("main", "Button1"), click("Form4", "RadioButton1"), click("Form4", "BitBtn2")});
    // A rich player buys a monitor, a computer and a processor, then looks into the shop.
    const std::vector<Step> equipment =
        started({kRich, click("main", "Button2"), click("hard", "BitBtn10"),
                 click("main", "Button2"), click("hard", "BitBtn8"), click("main", "Button2"),
                 click("hard", "BitBtn30"), click("main", "Button2")});
    const std::vector<Step> deposit =
        started({click("main", "Button4"), edit("bank", "Edit1", "60"), click("bank", "Button1")});
    all.push_back({"main-job", "main", job});
    all.push_back({"main-equipment", "main", equipment});
    all.push_back({"main-note", "main", started({kLongNote})});
    all.push_back({"hard-equipment", "hard", equipment});
    all.push_back({"bank-deposit", "bank", deposit});
    all.push_back({"AboutBox-shown", "AboutBox", started({click("main", "N7"), wait(2000)})});
    all.push_back({"aska-note", "aska", started({kLongNote, click("main", "SpeedButton1")})});
    for (const forms::Form* form : names.app.forms()) {
        all.push_back({form->name() + "-en", form->name(), {}, true});
    }
    return all;
}

int scale() {
    const int s = qEnvironmentVariableIntValue("ZUBRIX_PICTURE_SCALE");
    return s > 0 ? s : 1;
}

// The fonts the windows are drawn in, as setup.sh installs them; empty when all are there.
std::string missingFonts() {
    std::string missing;
    for (const char* family : {"Liberation Sans", "Liberation Mono", "Liberation Serif"}) {
        if (!QFontDatabase::hasFamily(QString::fromLatin1(family))) {
            missing += std::string(family) + " (fonts-liberation) ";
        }
    }
    if (QFontInfo(QApplication::font()).family() != QStringLiteral("Tahoma")) {
        missing += "Tahoma (fonts-wine)";
    }
    return missing;
}

// The differing pixels in red over a pale copy of the reference.
QImage differences(const QImage& want, const QImage& got) {
    QImage out(want.size(), QImage::Format_RGB32);
    for (int y = 0; y < want.height(); ++y) {
        for (int x = 0; x < want.width(); ++x) {
            const QRgb w = want.pixel(x, y);
            const int pale = 192 + qGray(w) / 4;
            out.setPixel(x, y, w == got.pixel(x, y) ? qRgb(pale, pale, pale) : qRgb(255, 0, 0));
        }
    }
    return out;
}

QString fileName(const std::string& name) {
    return QString::fromStdString(name) + QStringLiteral("@%1x").arg(scale());
}

class PictureTest : public ::testing::TestWithParam<Shot> {};

TEST_P(PictureTest, LooksAsItsReference) {
    Played played(GetParam().english);
    ASSERT_TRUE(played.speaking.loaded) << "no English texts in the build";
    if (const std::string missing = missingFonts(); !missing.empty()) {
        GTEST_SKIP() << "the windows' fonts are missing: " << missing << "(scripts/setup.sh)";
    }
    const Shot& shot = GetParam();
    const QImage got =
        shot.steps.empty() ? played.open(shot.window) : played.play(shot.steps, shot.window);
    ASSERT_FALSE(got.isNull()) << shot.window << " was never shown";
    const QString reference = QStringLiteral(ZUBRIX_PICTURE_DIR "/") + fileName(shot.name) + ".png";
    if (qEnvironmentVariableIntValue("ZUBRIX_UPDATE_PICTURES")) {
        ASSERT_TRUE(got.save(reference)) << reference.toStdString();
        return;
    }
    const QImage want = QImage(reference).convertToFormat(QImage::Format_RGB32);
    const QString out = QStringLiteral(ZUBRIX_PICTURE_OUT "/") + fileName(shot.name);
    QFile::remove(out + ".png");
    QFile::remove(out + ".diff.png");
    if (got == want) return;
    QDir().mkpath(QStringLiteral(ZUBRIX_PICTURE_OUT));
    got.save(out + ".png");
    if (want.size() == got.size()) differences(want, got).save(out + ".diff.png");
    ADD_FAILURE() << shot.name << " differs from " << reference.toStdString() << " ("
                  << want.width() << "x" << want.height() << " against " << got.width() << "x"
                  << got.height() << "): see " << out.toStdString() << ".png and .diff.png";
}

INSTANTIATE_TEST_SUITE_P(Windows, PictureTest, ::testing::ValuesIn(shots()),
                         [](const ::testing::TestParamInfo<Shot>& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

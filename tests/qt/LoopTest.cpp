// The event loop: a message box waits without blocking Qt, every timer keeps firing meanwhile,
// and its answer comes back through the loop; the frame's close control ends the program from
// the loop, never from inside a Qt callback; input and a played scenario's commands fall between
// ticks of different times.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeySequence>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "QtRig.h"

namespace {

using qttest::windowOf;

class Clock : public forms::Form {
public:
    explicit Clock(forms::Application& app) : Form(app, "clock") {
        setBounds({50, 50, 200, 100});
        tick.onTimer = [this] { ++ticks; };
    }
    forms::Timer tick{*this, "tick", 1, true};
    int ticks = 0;
};

QMessageBox* openBox() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) return box;
    }
    return nullptr;
}

struct KeyCase {
    Qt::Key key;
    forms::MsgButton answer;
};

class MessageBoxTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(MessageBoxTest, IsAnsweredThroughTheLoopWhileTimersFire) {
    qttest::Rig rig;
    Clock& clock = rig.add<Clock>(rig.app);
    clock.showForm();

    QString title;
    Qt::WindowModality modality = Qt::NonModal;
    int ticksWhenShown = -1;
    QPoint offCentre;
    // Answer once the box is up and the clock has ticked under it: on a loaded machine the
    // first tick may come late, so poll rather than guess a delay (the rig's watchdog bounds it).
    QTimer poll;
    const int before = clock.ticks;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QMessageBox* box = openBox();
        if (box == nullptr || clock.ticks == before) return;
        poll.stop();
        offCentre =
            box->frameGeometry().center() - QGuiApplication::primaryScreen()->geometry().center();
        title = box->windowTitle();
        modality = box->windowModality();
        ticksWhenShown = clock.ticks;
        QTest::keyClick(box, GetParam().key);
        EXPECT_EQ(clock.ticks, ticksWhenShown) << "the answer waits for the loop";
    });
    poll.start(50);
    QElapsedTimer elapsed;
    elapsed.start();
    forms::MsgButton answer = rig.app.messageBox(forms::MessageIcon::Information, "Вопрос", "Да?",
                                                 {forms::MsgButton::Yes, forms::MsgButton::No});
    const int ticked = clock.ticks - before;

    EXPECT_EQ(answer, GetParam().answer);
    EXPECT_EQ(title, "Вопрос");
    EXPECT_EQ(modality, Qt::ApplicationModal);
    EXPECT_LE(offCentre.manhattanLength(), 2) << "centred on the screen";
    EXPECT_GT(ticksWhenShown, before) << "the timer fires while the box waits";
    EXPECT_LE(ticked, elapsed.elapsed() + 1) << "never more ticks than milliseconds";
    EXPECT_EQ(openBox(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(EnterAndEsc, MessageBoxTest,
                         ::testing::Values(KeyCase{Qt::Key_Return, forms::MsgButton::Yes},
                                           KeyCase{Qt::Key_Escape, forms::MsgButton::No}),
                         [](const testing::TestParamInfo<KeyCase>& info) {
                             return QKeySequence(info.param.key).toString().toStdString();
                         });

// A box with a very long word (a saved game's line of a million digits) shows the start of it
// wrapped within the screen, and the line that says it is cut.
TEST(MessageBoxText, AVeryLongWordWrapsWithinTheScreen) {
    qttest::Rig rig;
    QRect shown;
    QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QImage pixels;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QMessageBox* box = openBox();
        if (box == nullptr) return;
        poll.stop();
        shown = box->frameGeometry();
        pixels = box->grab().toImage();
        QTest::keyClick(box, Qt::Key_Return);
    });
    poll.start(50);
    rig.app.error("'" + std::string(std::size_t{1} << 20, '9') + "' is not a valid integer value.");
    ASSERT_FALSE(shown.isNull());
    EXPECT_TRUE(screen.contains(shown)) << shown.width() << "x" << shown.height();
    // The digits fill some twenty lines: dark pixels from near the top to near the buttons.
    int inkRows = 0;
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = pixels.width() / 3; x < pixels.width() * 2 / 3; ++x) {
            if (qGray(pixels.pixel(x, y)) < 96) {
                ++inkRows;
                break;
            }
        }
    }
    EXPECT_GT(inkRows, 20 * 6) << "the digits wrap into many lines";
}

TEST(LoopTest, TheFramesCloseControlEndsTheProgramThroughTheLoop) {
    qttest::Rig rig;
    Clock& clock = rig.add<Clock>(rig.app);
    QTimer::singleShot(100, [&] { windowOf(clock)->close(); });
    rig.app.run();
    EXPECT_TRUE(rig.app.ended());
    EXPECT_FALSE(windowOf(clock)->isVisible());
    EXPECT_GT(clock.ticks, 0);
}

// Two timers due at the same millisecond, the first one's tick bringing the player's input: the
// input waits for the second tick, as a replay's `wait` fires every timer due by its end first.
TEST(LoopTest, InputWaitsForTheOtherTicksOfTheSameTime) {
    qttest::Rig rig;
    struct Pair : forms::Form {
        explicit Pair(forms::Application& app) : Form(app, "pair") {
            setBounds({50, 50, 200, 100});
            button.setBounds({10, 10, 80, 25});
        }
        forms::Button button{this, "button"};
        forms::Timer first{*this, "first", 5, true};
        forms::Timer second{*this, "second", 5, true};
        int firstTicks = 0, secondTicks = 0;
        std::vector<std::pair<int, int>> seen;  // the ticks when the pointer came
    };
    Pair& pair = rig.add<Pair>(rig.app);
    pair.first.onTimer = [&pair] {
        if (++pair.firstTicks != 2) return;
        QWidget* widget = qttest::widgetOf(pair.button);
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &move);
    };
    pair.second.onTimer = [&pair] { ++pair.secondTicks; };
    pair.button.onMouseMove = [&pair] {
        pair.seen.emplace_back(pair.firstTicks, pair.secondTicks);
    };
    pair.showForm();
    ASSERT_TRUE(qttest::runUntil(rig.app, [&pair] { return !pair.seen.empty(); }));
    EXPECT_EQ(pair.seen.front(), std::make_pair(2, 2));
}

// A played scenario's command runs when the clock reaches its time: after every tick due by
// then, before any later one, also when the clock runs four times as fast.
TEST(LoopTest, APlayedCommandRunsBetweenTheTicksOfItsTime) {
    struct Script : qtui::QtPlatform::Script {
        forms::Scheduler::Time at = 100;
        std::vector<forms::Scheduler::Time> ran;
        int ticksWhenRun = -1;
        int* ticks = nullptr;
        forms::Scheduler::Time due() const override {
            return ran.empty() ? at : forms::Scheduler::kNever;
        }
        void runNext(forms::Application& app) override {
            ran.push_back(app.scheduler().now());
            ticksWhenRun = *ticks;
        }
        std::optional<std::string> failure(const forms::PlatformFailure&) override {
            return std::nullopt;
        }
    };
    for (int speed : {1, 4}) {
        qttest::Rig rig;
        Clock& clock = rig.add<Clock>(rig.app);
        clock.tick.setInterval(30);
        Script script;
        script.ticks = &clock.ticks;
        rig.platform.play(script, speed);
        clock.showForm();
        ASSERT_TRUE(qttest::runUntil(rig.app, [&script] { return !script.ran.empty(); }));
        EXPECT_EQ(script.ran.front(), 100) << "speed " << speed;
        EXPECT_EQ(script.ticksWhenRun, 3) << "ticks at 30, 60 and 90; speed " << speed;
    }
}

// A scenario whose noted failures are given by a table, and whose one command is due never.
struct Noting final : qtui::QtPlatform::Script {
    std::optional<std::string> noted;
    forms::Scheduler::Time due() const override { return forms::Scheduler::kNever; }
    void runNext(forms::Application&) override {}
    std::optional<std::string> failure(const forms::PlatformFailure& asked) override {
        return asked.kind == forms::PlatformFailure::Kind::Media ? noted : std::nullopt;
    }
};

// While a scenario plays, the game hears the platform's failures the scenario notes and no other:
// a sound file that cannot be opened opens all the same where the scenario notes nothing.
TEST(PlayedPlatform, AnswersAsTheScenarioNotes) {
    for (const std::optional<std::string>& noted :
         {std::optional<std::string>(), std::optional<std::string>("no device")}) {
        qttest::Rig rig;
        Clock& clock = rig.add<Clock>(rig.app);
        forms::MediaPlayer player{&clock, "player", forms::MediaPlayer::Channel::Sound};
        player.setFileName("no-such-sound.wav");
        Noting script;
        script.noted = noted;
        rig.platform.play(script, 1);
        if (noted) {
            EXPECT_THROW(player.open(), forms::Failure);
        } else {
            EXPECT_NO_THROW(player.open());
            EXPECT_NO_THROW(player.play()) << "a late failure of the device";
            EXPECT_NO_THROW(player.stop());
        }
    }
}

// A box the scenario leaves unanswered ends the play after the bound of the game's time, even a
// box shown before any window (the clock starts with it).
TEST(PlayedPlatform, ABoxLeftUnansweredEndsThePlay) {
    qttest::Rig rig;
    Noting script;
    rig.platform.play(script, 1000);
    QElapsedTimer real;
    real.start();
    try {
        rig.app.information("Нажмите OK");
        ADD_FAILURE() << "the box was answered";
    } catch (const qtui::QtPlatform::Unanswered& e) {
        EXPECT_NE(e.message.find("the message box \"Нажмите OK\" unanswered for 60 s"),
                  std::string::npos)
            << e.message;
    }
    EXPECT_LT(real.elapsed(), 20000);
}

}  // namespace

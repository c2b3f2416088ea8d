/*
 * Drives a forms::Application by scripted steps on a fake platform and checks which window, box or
 * control takes an input, how nested modal loops unwind, and what the renderer is told. Tests on
 * the Windows fixture mostly queue closures with `then()` and call `run()`, after which they
 * compare the order kept in `steps` with the calls logged by the platform. Modal calls block, so a
 * step queued after one that opens a box or a form runs inside that inner loop, and the order of
 * the steps is the order of the nesting. The later tests build their own application, and some
 * call the setters or `press` directly without running the loop.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "FakePlatform.h"

namespace {

using formstest::FakePlatform;
using formstest::Idle;

// A main form, a modal window over it and a third window over that.
struct Windows : testing::Test {
    // The order of these members matters: they are destroyed from the last to the first, so the
    // buttons go before their forms, the forms before the application, and the application before
    // the platform it refers to.
    FakePlatform platform;
    forms::Application app{platform};
    forms::Form start{app, "start"};
    forms::Form game{app, "game"};
    forms::Form shop{app, "shop"};
    forms::Button startButton{&start, "go"};
    forms::Button gameButton{&game, "open"};
    // What the handlers have reached, in order. It is not `platform.steps`, which holds the script
    // still to be run.
    std::vector<std::string> steps;

    // The line after a `showModal()` runs only once that window's loop has returned normally, so
    // "after game" and "after shop" in `steps` tell a window that closed from a loop that was
    // abandoned. The executable's name gives the title "zubrix", which the error box test expects
    // in the log.
    void SetUp() override {
        app.setTitleFromExecutable("/usr/games/zubrix.bin");
        startButton.onClick = [this] {
            start.hideForm();
            game.showModal();
            steps.push_back("after game");
            start.close();
        };
        gameButton.onClick = [this] {
            shop.showModal();
            steps.push_back("after shop");
        };
        game.onCloseQuery = [this](bool& ok) {
            steps.push_back("game close query");
            ok = true;
        };
        // Closing the game closes the start form too, which ends the program. That is why "after
        // game" is missing from the steps the first test expects: the start button's handler never
        // gets past its `showModal()`.
        game.onClose = [this](forms::CloseAction&) {
            steps.push_back("game close");
            start.close();
        };
    }
    void then(std::function<void()> step) { platform.steps.push_back(std::move(step)); }
    // Idle is the one exception taken as a normal stop; anything else leaves the test as a
    // failure. As this returns both after Idle and after a proper end, a test that needs the
    // program to have ended must ask `app.ended()`.
    void run() {
        try {
            app.run();
        } catch (const Idle&) {
        }
    }
};

// The player's way of closing the covered game window is refused, while the program's own
// `close()` is accepted but put off. So "closed" is noted first, then the shop is closed and its
// `showModal()` returns ("after shop"), and only then do the game's close query and close handlers
// run.
TEST_F(Windows, ClosingAWindowUnderAnotherWaitsForTheOneAbove) {
    then([this] { EXPECT_EQ(app.click(startButton), ""); });
    then([this] { EXPECT_EQ(app.click(gameButton), ""); });
    then([this] {
        EXPECT_EQ(app.closeWindow(game), "window game is not active");
        game.close();  // a rule closes the game window while the shop is open over it
        steps.push_back("closed");
    });
    then([this] { EXPECT_EQ(app.closeWindow(shop), ""); });
    run();
    EXPECT_EQ(steps,
              (std::vector<std::string>{"closed", "after shop", "game close query", "game close"}));
    EXPECT_TRUE(app.ended());
    EXPECT_EQ(platform.log.back(), "end");
}

TEST_F(Windows, EndingTheProgramUnwindsEveryLoopWithoutFurtherWork) {
    // The timer starts disabled and is switched on just before the shop opens, so its 50 ms run
    // out inside the innermost loop, within the wait until 100.
    forms::Timer end{game, "end", 50, false};
    end.onTimer = [this] { start.close(); };
    then([this] { app.click(startButton); });
    then([&] {
        end.setTimerEnabled(true);
        app.click(gameButton);
    });
    then([this] { platform.until = 100; });  // a wait: the timer ends the program in the shop
    then([] { ADD_FAILURE() << "a command ran after the end"; });
    run();
    EXPECT_TRUE(app.ended());
    // An empty list means that neither `showModal()` went on to its next line and that the game's
    // close handlers did not run. The message after `<<` is evaluated only on failure, so
    // `front()` is not called on an empty vector.
    EXPECT_TRUE(steps.empty()) << steps.front();
    EXPECT_TRUE(shop.visible());  // nothing is taken down visibly at the end
}

// `press` reaches only the kinds that take the keyboard focus; a pressed one runs its click.
TEST_F(Windows, PressReachesOnlyTheControlsThatTakeTheFocus) {
    forms::Button button{&start, "button"};
    forms::RadioButton option{&start, "option"};
    forms::Edit edit{&start, "edit"};
    forms::Memo memo{&start, "memo"};
    forms::Range track{&start, "track", forms::Kind::TrackBar};
    forms::Label label{&start, "label"};
    forms::Link link{&start, "link"};
    forms::SpeedButton speed{&start, "speed"};
    forms::Panel panel{&start, "panel"};
    forms::Range gauge{&start, "gauge", forms::Kind::Gauge};
    const struct {
        forms::Control& control;
        const char* refusal;
    } cases[] = {{button, ""},
                 {option, ""},
                 {edit, ""},
                 {memo, ""},
                 {track, ""},
                 {label, "takes no keyboard focus"},
                 {link, "takes no keyboard focus"},
                 {speed, "takes no keyboard focus"},
                 {panel, "takes no keyboard focus"},
                 {gauge, "takes no keyboard focus"}};
    std::vector<std::string> clicked;
    for (const auto& c : cases) {
        // `c` is a reference into `cases`, so the captured reference names the array's element and
        // stays valid after this loop, for as long as the array lives.
        c.control.onClick = [&clicked, &c] { clicked.push_back(c.control.name()); };
    }
    start.showForm();
    for (const auto& c : cases) EXPECT_EQ(app.press(c.control), c.refusal) << c.control.name();
    // The five refused controls have handlers as well, so their absence here shows that a refusal
    // runs no click.
    EXPECT_EQ(clicked, (std::vector<std::string>{"button", "option", "edit", "memo", "track"}));
}

TEST_F(Windows, InputGoesOnlyToTheInnermostWindow) {
    forms::RadioButton a{&game, "a"};
    forms::RadioButton b{&game, "b"};
    int changes = 0;
    // Both options share one counter. Of the three clicks on `a` only the first counts, as the
    // second finds it selected and the third meets the message box; the press on `b` makes it 2.
    a.onClick = b.onClick = [&] { ++changes; };
    then([this] { app.click(startButton); });
    then([&] {
        EXPECT_EQ(app.click(startButton), "window start is not active");
        EXPECT_EQ(app.click(a), "");
        EXPECT_EQ(app.click(a), "already selected");
        EXPECT_EQ(app.press(b), "");
        EXPECT_FALSE(a.checked());
        gameButton.setEnabled(false);
        EXPECT_EQ(app.click(gameButton), "disabled");
        // The button is still disabled here, so the answer "hidden" shows that being hidden is
        // reported before being disabled.
        gameButton.hide();
        EXPECT_EQ(app.click(gameButton), "hidden");
        EXPECT_EQ(app.answer(forms::MsgButton::OK), "no message box is open");
        // This has to be the step's last call: it blocks until the box is answered, and the next
        // step is what answers it.
        app.information("box");
    });
    then([&] {
        EXPECT_EQ(app.click(a), "a message box is open");
        // A refused answer leaves the box open, so Esc still finds it on the next line and
        // dismisses it, though its only button is OK.
        EXPECT_EQ(app.answer(forms::MsgButton::Yes), "the message box has no such button");
        EXPECT_EQ(app.answerKey("Esc"), "");
    });
    run();
    EXPECT_EQ(changes, 2);
}

TEST_F(Windows, AFailureShowsTheErrorBoxAndTheGameGoesOn) {
    // Replaces the fixture's handler, so the shop does not open in this test.
    gameButton.onClick = [] { throw forms::Failure("'x' is not a valid integer value"); };
    then([this] { app.click(startButton); });
    then([this] { app.click(gameButton); });
    then([this] {
        // ASSERT leaves only this closure when it fails, which is enough to keep the next line
        // from reading through a null box.
        ASSERT_NE(app.activeBox(), nullptr);
        EXPECT_EQ(app.activeBox()->icon, forms::MessageIcon::Error);
        app.answer(forms::MsgButton::OK);
    });
    then([this] { EXPECT_EQ(app.activeForm(), &game); });
    run();
    // The failure's text has no full stop at its end; the box adds it, and puts the title in
    // front.
    EXPECT_EQ(platform.log.back(), "message zubrix: 'x' is not a valid integer value.");
}

// A programming error is no game message: it leaves every loop, whichever event ran it, and
// shows no error box.
TEST(Dispatch, AnyOtherExceptionLeavesEveryLoopWithoutAnErrorBox) {
    for (const bool byTimer : {false, true}) {
        SCOPED_TRACE(byTimer ? "timer" : "click");
        FakePlatform platform;
        forms::Application app{platform};
        forms::Form main{app, "main"};
        forms::Form shop{app, "shop"};
        forms::Button open{&main, "open"};
        forms::Button buy{&shop, "buy"};
        // Enabled only in the timer's round, so in the click's round the exception can come from
        // nowhere but the button.
        forms::Timer timer{shop, "timer", 100, byTimer};
        // `at(0)` on an empty vector throws std::out_of_range, which is not a forms::Failure.
        const auto bug = [] { (void)std::vector<int>{}.at(0); };
        buy.onClick = bug;
        timer.onTimer = bug;
        open.onClick = [&] { shop.showModal(); };
        platform.steps.push_back([&] { app.click(open); });
        // Runs while the shop is open, so the exception has to pass through the shop's loop, the
        // handler that opened it and the main loop. Both branches are cast to void because the two
        // operands of `?:` would otherwise differ in type.
        platform.steps.push_back(
            [&] { byTimer ? void(platform.until = 1000) : void(app.click(buy)); });
        EXPECT_THROW(app.run(), std::out_of_range);
        // `rfind` from position 0 can match only at the start of the line, so this looks for lines
        // that begin with "message".
        for (const std::string& line : platform.log)
            EXPECT_NE(line.rfind("message", 0), 0U) << line;
    }
}

// A timer that opens a box, a modal form or a dialog at every tick opens them one inside another
// only up to the bound: beyond it nothing opens, the handler goes on as if the player had
// dismissed it, standard error says so once, and the game still answers.
TEST(Nesting, EveryModalLoopAtATimerStopsAtTheBound) {
    enum class Opens { Box, Question, Failure, Form, Dialog };
    struct Case {
        const char* what;
        Opens opens;
        // What the handler gets back once the bound is reached and nothing opens: "No" for the
        // question, 2 for the form, 0 for the dialog.
        std::string answerAfterRefusal;
    };
    const Case cases[] = {
        {"information", Opens::Box, "OK"},    {"a question", Opens::Question, "No"},
        {"an error box", Opens::Failure, ""}, {"a modal form", Opens::Form, "2"},
        {"a dialog", Opens::Dialog, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakePlatform platform;
        forms::Application app{platform};
        forms::Form main{app, "main"};
        // The forms must outlive the tick that made them, since their `showModal()` calls are
        // still on the stack while later ticks add more.
        std::vector<std::unique_ptr<forms::Form>> shops;  // a window of its own for each tick
        forms::Dialog dialog;
        std::vector<std::string> answers;
        forms::Timer timer{main, "timer", 1, true, [&] {
                               switch (c.opens) {
                                   case Opens::Box:
                                       app.information("rescue");
                                       answers.push_back("OK");
                                       break;
                                   case Opens::Question:
                                       answers.push_back(forms::buttonName(app.messageBox(
                                           forms::MessageIcon::None, "t", "q?",
                                           {forms::MsgButton::Yes, forms::MsgButton::No})));
                                       break;
                                   case Opens::Failure:
                                       // Noted before the throw, because nothing after it in the
                                       // handler would run. This is why a failure gives 1000
                                       // answers, while the other kinds note one only when their
                                       // call returns.
                                       answers.push_back("");
                                       throw forms::Failure("bad");
                                   case Opens::Form:
                                       shops.push_back(std::make_unique<forms::Form>(app, "shop"));
                                       answers.push_back(std::to_string(shops.back()->showModal()));
                                       break;
                                   case Opens::Dialog:
                                       answers.push_back(std::to_string(app.runDialog(dialog)));
                                       break;
                               }
                           }};
        // With a tick every millisecond this gives 1000 ticks. The first 64 stay open one inside
        // another until Idle unwinds them, and the other 936 are refused.
        platform.until = 1000;
        testing::internal::CaptureStderr();
        try {
            app.run();
        } catch (const Idle&) {
        }
        const std::string said = testing::internal::GetCapturedStderr();
        // Comparing the whole output proves that the warning came once for hundreds of refusals.
        // The 64 is written out in the text, so it has to change together with `kMaxNesting`.
        EXPECT_EQ(said,
                  "zubrix: 64 windows are open one inside another; further ones are not "
                  "opened\n");
        std::size_t opened = 0;
        for (const std::string& line : platform.log) {
            // Each kind leaves its own line in the log: the box, the question and the error box a
            // "message" line, the others "dialog" or "show shop". The comparison adds 1 or 0.
            opened += line.starts_with("message") || line == "dialog" || line == "show shop";
        }
        EXPECT_EQ(opened, forms::Application::kMaxNesting);
        // Every tick of the second ran; those past the bound were answered as dismissed (a failure
        // stops its handler before it hears anything).
        ASSERT_EQ(answers.size(),
                  c.opens == Opens::Failure ? 1000u : 1000u - forms::Application::kMaxNesting);
        EXPECT_EQ(answers.back(), c.answerAfterRefusal);
    }
}

// A box shows a bounded start of a long text, cut where a line or a word ends where it can, and
// says that it is cut; a text within the bounds is shown whole.
TEST(BoxText, ShowsTheStartOfALongTextAndSaysItIsCut) {
    const auto repeat = [](const std::string& piece, std::size_t times) {
        std::string out;
        for (std::size_t i = 0; i < times; ++i) out += piece;
        return out;
    };
    const auto cut = [](std::size_t all) {
        return "...\n(cut: the whole text has " + std::to_string(all) + " bytes)";
    };
    struct Case {
        const char* what;
        std::string text;
        std::string shown;
    };
    // The bounds are 1000 bytes and 20 lines, and a newline at the very end starts no further
    // line. With 21 lines the newline of the twentieth is dropped before the dots. Of 300 words of
    // 5 bytes, 200 fit in 1000 bytes, and the last space is dropped, leaving 999. The leading "x"
    // puts the letters of two bytes at odd offsets, so byte 1000 would split one: 1 + 2 * 499 =
    // 999 bytes are shown.
    const Case cases[] = {
        {"a short text", "Cannot open file a.sav", "Cannot open file a.sav"},
        {"the most bytes", std::string(1000, 'x'), std::string(1000, 'x')},
        {"the most lines", repeat("line\n", 20), repeat("line\n", 20)},
        {"one byte more", std::string(1001, 'x'), std::string(1000, 'x') + cut(1001)},
        {"a line more", repeat("line\n", 21), repeat("line\n", 19) + "line" + cut(105)},
        {"words", repeat("word ", 300), repeat("word ", 199) + "word" + cut(1500)},
        {"letters of two bytes", "x" + repeat("\xD0\xAF", 500000),
         "x" + repeat("\xD0\xAF", 499) + cut(1000001)},
    };
    for (const Case& c : cases) EXPECT_EQ(forms::boxText(c.text), c.shown) << c.what;
}

TEST_F(Windows, MessageBoxKeysFollowTheButtons) {
    // Starts as None, so a box that was never answered cannot pass for one answered No.
    forms::MsgButton answer = forms::MsgButton::None;
    then([&] {
        answer = app.messageBox(forms::MessageIcon::Information, "t", "q?",
                                {forms::MsgButton::Yes, forms::MsgButton::No});
    });
    // Runs inside the `messageBox` call of the step before, which returns only after this key. In
    // a box of Yes and No, Esc counts as No.
    then([&] { app.answerKey("Esc"); });
    run();
    EXPECT_EQ(answer, forms::MsgButton::No);
}

TEST_F(Windows, ALinkThatCannotBeOpenedBeeps) {
    forms::Link link{&start, "link"};
    link.setAddress("mailto:author@zubrix.example");
    // The click itself succeeds with an empty answer; that the address could not be opened is told
    // only by the beep logged after the attempt.
    then([&] { EXPECT_EQ(app.click(link), ""); });
    run();
    EXPECT_EQ(platform.log[platform.log.size() - 2], "open mailto:author@zubrix.example");
    EXPECT_EQ(platform.log.back(), "beep");
}

TEST(Title, IsTheExecutableNameUpToItsFirstDotWithLaterLettersLowered) {
    formstest::FakePlatform platform;
    forms::Application app{platform};
    app.setTitleFromExecutable("/opt/ZUBRIX.EXE");
    EXPECT_EQ(app.title(), "Zubrix");
    // A second call replaces the title. This name begins with a small letter, which shows that the
    // first letter is kept as it is and not raised.
    app.setTitleFromExecutable("zGame.v2");
    EXPECT_EQ(app.title(), "zgame");
}

}  // namespace

namespace {

TEST(Dock, DockedControlsFollowTheFormsClientArea) {
    formstest::FakePlatform platform;
    forms::Application app{platform};
    forms::Form form{app, "f"};
    forms::Panel panel{&form, "panel"};
    forms::StatusBar bar{&panel, "bar"};
    form.setClientSize(383, 281);
    panel.setDock(forms::Dock::Fill);
    bar.setBounds({0, 0, 10, 19});
    // The 1 is the gap kept around the bar. The panel fills 383 by 281, so the bar's top is 281 -
    // 1 - 19 = 261 and its width 383 - 2 = 381; its height of 19 is kept, its width of 10 is not.
    bar.setDock(forms::Dock::Bottom, 1);
    EXPECT_EQ(bar.top(), 261);
    EXPECT_EQ(bar.width(), 381);
    // No dock is set again: resizing the form alone must move the panel and, through it, the bar,
    // whose top becomes 273 - 1 - 19 = 253.
    form.setBounds({0, 0, 400, 300});  // outer size: the client area is 392 by 273
    EXPECT_EQ(panel.width(), 392);
    EXPECT_EQ(panel.height(), 273);
    EXPECT_EQ(bar.left(), 1);
    EXPECT_EQ(bar.top(), 253);
    EXPECT_EQ(bar.width(), 390);
}

}  // namespace

namespace {

// A control destroyed before its form leaves every list that names it: its parent's children,
// its form's controls, the scheduler (a timer), and the renderer's views.
TEST(Lifetime, AControlDestroyedBeforeItsFormLeavesItsParentItsFormAndTheRenderer) {
    formstest::FakePlatform platform;
    forms::Application app{platform};
    forms::Form form{app, "f"};
    forms::Panel panel{&form, "panel"};
    forms::Button kept{&panel, "kept"};
    forms::MenuItem menu{form, "menu"};
    int ticks = 0;
    {
        forms::MenuItem item{form, "item", &menu};
        forms::Button gone{&panel, "gone"};
        forms::Timer timer{form, "timer", 10, true, [&ticks] { ++ticks; }};
        // Makes sure that the name can be found while the button lives, as otherwise the null
        // result after the block would prove nothing.
        ASSERT_EQ(form.find("gone"), &gone);
    }
    EXPECT_EQ(form.find("gone"), nullptr);
    EXPECT_EQ(form.find("timer"), nullptr);
    EXPECT_EQ(panel.children(), std::vector<forms::Control*>{&kept});
    EXPECT_TRUE(menu.items().empty());
    EXPECT_EQ(form.allControls(), (std::vector<forms::Control*>{&panel, &kept, &menu}));
    // Locals are destroyed in reverse order of declaration, hence timer, button, item. The log
    // holds nothing else, so the platform heard of each of them once.
    EXPECT_EQ(platform.log,
              (std::vector<std::string>{"destroyed timer", "destroyed gone", "destroyed item"}));
    // Long enough for a timer of 10 ms to fire if the scheduler still held it.
    platform.until = 100;
    form.showForm();
    try {
        app.run();
    } catch (const formstest::Idle&) {
    }
    EXPECT_EQ(ticks, 0);
}

}  // namespace

namespace {

// Every setter tells the renderer of a new value, and of nothing when the value is the same, so
// that a rule that calls one never leaves the screen stale nor redraws for nothing.
struct Changes : formstest::FakePlatform {
    // The addresses serve only for comparison, to tell which control reported the change.
    std::vector<std::pair<const forms::Control*, forms::Prop>> seen;
    void controlChanged(forms::Control& c, forms::Prop what) override {
        seen.emplace_back(&c, what);
    }
};

TEST(Setters, ANewValueIsToldOnceAndAnEqualOneNotAtAll) {
    Changes platform;
    forms::Application app{platform};
    forms::Form form{app, "f"};
    forms::Button button{&form, "button"};
    forms::Label label{&form, "label"};
    forms::Memo memo{&form, "memo"};
    struct Case {
        const char* what;
        const forms::Control& control;
        std::function<void(bool fresh)> set;  // fresh: a new value; else the one it has
        forms::Prop prop;
    };
    // The cases share their controls and run in this order, so a fresh value must differ from what
    // an earlier case left: "bounds" leaves left 1, width 30 and height 4, which the next three
    // change to 5, 40 and 9. Where the old value is written out rather than read, it is the
    // control's initial one; a label starts with auto size on, so that case passes `!f`.
    const Case cases[] = {
        {"bounds", button,
         [&](bool f) {
             button.setBounds(f ? forms::Rect{1, 2, 30, 4} : button.bounds());
         },
         forms::Prop::Bounds},
        {"left", button, [&](bool f) { button.setLeft(f ? 5 : button.left()); },
         forms::Prop::Bounds},
        {"width", button, [&](bool f) { button.setWidth(f ? 40 : button.width()); },
         forms::Prop::Bounds},
        {"height", button, [&](bool f) { button.setHeight(f ? 9 : button.height()); },
         forms::Prop::Bounds},
        {"hint", button, [&](bool f) { button.setHint(f ? "tip" : ""); }, forms::Prop::Other},
        {"default", button, [&](bool f) { button.setDefault(f); }, forms::Prop::Other},
        {"glyph", button, [&](bool f) { button.setGlyph(f ? "ok" : ""); }, forms::Prop::Other},
        {"auto size", label, [&](bool f) { label.setAutoSize(!f); }, forms::Prop::Bounds},
        {"read-only", memo, [&](bool f) { memo.setReadOnly(f); }, forms::Prop::Other},
        {"border", form, [&](bool f) { form.setBorder(f ? forms::Border::Dialog : form.border()); },
         forms::Prop::Other},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops what was reported while the controls were built and by the case before.
        platform.seen.clear();
        c.set(false);
        EXPECT_TRUE(platform.seen.empty());
        c.set(true);
        // ASSERT, because the next two lines read `front()`, which needs an element.
        ASSERT_EQ(platform.seen.size(), 1U);
        EXPECT_EQ(platform.seen.front().first, &c.control);
        EXPECT_EQ(platform.seen.front().second, c.prop);
        // The value set just before is now the current one, so the count must stay at 1.
        c.set(true);
        EXPECT_EQ(platform.seen.size(), 1U);
    }
}

}  // namespace

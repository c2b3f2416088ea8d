// The recorder hears the player's actions as scenario lines, at their virtual times, and the
// check finds the first field in which a replay's end differs from the recorded one.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "../forms/FakePlatform.h"
#include "Recording.h"
#include "TempFolder.h"
#include "app/Startup.h"
#include "headless/Recorder.h"
#include "headless/Scenario.h"
#include "state/TextFile.h"

namespace {

// Tests a recording from its writing to its replay. The first tests act on small windows over a
// fake platform and read back what the Recorder wrote; others give lines to a ScenarioRunner or to
// the functions that pick out and compare recorded states; the last ones record the start of the
// real game and check altered copies of it. This fixture supplies the windows and the stream
// `out`, which lines() reads. A recorder hears actions only while it lives and until finish, so
// several tests give it a block of its own.
struct Heard : testing::Test {
    formstest::FakePlatform platform;
    forms::Application app{platform};
    forms::Form form{app, "shop"};
    forms::Form other{app, "other"};
    forms::Button buy{&form, "Buy"};
    forms::Edit amount{&form, "Amount"};
    forms::Memo letter{&form, "Letter"};
    forms::Range bar{&form, "Bar", forms::Kind::TrackBar};
    forms::MediaPlayer player{&form, "Player", forms::MediaPlayer::Channel::Music};
    std::ostringstream out;

    // Actions go to the active window, so this one is shown first. The window `other` stays
    // unshown, which is why closing it is refused.
    void SetUp() override { form.showForm(); }
    // The lines the recorder wrote after its heading.
    std::vector<std::string> lines() const {
        std::istringstream in(out.str());
        std::vector<std::string> all;
        for (std::string line; std::getline(in, line);) all.push_back(line);
        // Drops the heading without looking at it. There must be at least one line, so a recorder
        // has to have been created on `out` before this is called.
        all.erase(all.begin());
        return all;
    }
};

// Each action is written as its command after a wait to its time, a refused one with its mark.
TEST_F(Heard, EachActionIsWrittenAsItsCommandAfterAWaitToItsTime) {
    // The action is handed the fixture instead of capturing it, and `written` leaves out the wait
    // that the loop puts before each case.
    struct Case {
        const char* what;
        std::function<void(Heard&)> act;
        std::vector<std::string> written;
    };
    // An edit is written by comparing the old text with the new. One letter added at the end
    // becomes `type` with that letter alone, so "12" to "123" gives "3", and a two-byte Cyrillic
    // letter counts as one. Other changes, such as "12" to "12345", are written as `edit` with the
    // whole new text, and an empty text as `clear`.
    const Case cases[] = {
        {"click", [](Heard& t) { t.app.click(t.buy); }, {"click shop.Buy"}},
        {"a refused press",
         [](Heard& t) { t.buy.setEnabled(false), t.app.press(t.buy); },
         {"press shop.Buy", "refused disabled"}},
        {"hover", [](Heard& t) { t.app.hover(t.buy); }, {"hover shop.Buy"}},
        {"typing keeps its blanks",
         [](Heard& t) { t.app.type(t.amount, "12 "); },
         {"type shop.Amount 12 "}},
        {"a character added at the end is typed",
         [](Heard& t) { t.amount.setCaption("12"), t.app.edit(t.amount, "123"); },
         {"type shop.Amount 3"}},
        {"a Cyrillic letter added at the end is typed",
         [](Heard& t) { t.amount.setCaption("Ив"), t.app.edit(t.amount, "Ива"); },
         {"type shop.Amount а"}},
        {"a BackSpace is one edit",
         [](Heard& t) { t.amount.setCaption("90"), t.app.edit(t.amount, "9"); },
         {"edit shop.Amount \"9\""}},
        {"a deletion in the middle is one edit",
         [](Heard& t) { t.amount.setCaption("1234"), t.app.edit(t.amount, "134"); },
         {"edit shop.Amount \"134\""}},
        {"a paste at the end is one edit",
         [](Heard& t) { t.amount.setCaption("12"), t.app.edit(t.amount, "12345"); },
         {"edit shop.Amount \"12345\""}},
        {"a blank typed at the end is an edit that keeps it",
         [](Heard& t) { t.amount.setCaption("12"), t.app.edit(t.amount, "12 "); },
         {"edit shop.Amount \"12 \""}},
        {"an edit to nothing clears",
         [](Heard& t) { t.amount.setCaption("12"), t.app.edit(t.amount, ""); },
         {"clear shop.Amount"}},
        {"a line break is written escaped",
         [](Heard& t) { t.app.edit(t.letter, "a\nb \"c\""); },
         {"edit shop.Letter \"a\\nb \\\"c\\\"\""}},
        {"a typed line break no line can say",
         [](Heard& t) { t.app.type(t.letter, "a\nb"); },
         {"# not replayable, a text with a line break: \"type shop.Letter a\\nb\""}},
        {"slide", [](Heard& t) { t.app.slide(t.bar, 7); }, {"slide shop.Bar 7"}},
        {"key", [](Heard& t) { t.app.key(t.form, "Ctrl+S"); }, {"key shop Ctrl+S"}},
        {"answer",
         [](Heard& t) { t.app.answer(forms::MsgButton::Yes); },
         {"answer Yes", "refused no message box is open"}},
        {"answer by key",
         [](Heard& t) { t.app.answerKey("Esc"); },
         {"answer Esc", "refused no message box is open"}},
        {"a refused close",
         [](Heard& t) { t.app.closeWindow(t.other); },
         {"close other", "refused window other is not active"}},
        {"file",
         [](Heard& t) { t.app.answerFile("saves/my game.txt"); },
         {"file saves/my game.txt", "refused no dialog is open"}},
        {"cancel", [](Heard& t) { t.app.cancelDialog(); }, {"cancel", "refused no dialog is open"}},
        {"font",
         [](Heard& t) {
             // The line gives the height, the colour, one letter for each style that is on, here b
             // and s, and the family last, where its spaces need no quotes.
             forms::Font font;
             font.height = 14;
             font.color = 0x1020A0;
             font.bold = font.strikeOut = true;
             font.family = "Times New Roman";
             t.app.answerFont(font);
         },
         {"font 14 #1020A0 bs Times New Roman", "refused no dialog is open"}},
        {"plain font",
         [](Heard& t) {
             // Only the colour is set, so the 11 and the family name in the expected line are the
             // defaults of Font. A dash stands for no style.
             forms::Font font;
             font.color = 0;
             t.app.answerFont(font);
         },
         {"font 11 #000000 - MS Sans Serif", "refused no dialog is open"}},
        {"color",
         [](Heard& t) { t.app.answerColor(0x00FF7F); },
         {"color #00FF7F", "refused no dialog is open"}},
        {"a media player's button",
         [](Heard& t) { t.app.useMedia(t.player, forms::MediaOp::Pause); },
         {"media shop.Player pause", "refused hidden"}},
    };
    for (const Case& c : cases) {
        // Each case starts from the same state: the cases before it have left lines in the stream,
        // a disabled button or a text in the edit field.
        out.str("");
        buy.setEnabled(true);
        amount.setCaption("");
        // The clock is put back before the recorder is made, because the first wait is counted
        // from the recorder's start. With the start at 0 and the action at 250 the line is "wait
        // 250".
        app.scheduler().setNow(0);
        headless::Recorder recorder(app, out);
        app.scheduler().setNow(250);
        c.act(*this);
        std::vector<std::string> expected{"wait 250"};
        expected.insert(expected.end(), c.written.begin(), c.written.end());
        // The recorder is still alive and finish has not been called, so no end state follows the
        // action's lines.
        EXPECT_EQ(lines(), expected) << c.what;
    }
}

TEST_F(Heard, ActionsAtTheSameTimeShareOneWaitAndTheEndRecordsTheState) {
    amount.setCaption("101");
    app.setStateFields({&amount, &letter});  // the state list a game would give
    {
        headless::Recorder recorder(app, out);
        app.scheduler().setNow(40);
        app.click(buy);
        app.hover(buy);
        app.scheduler().setNow(1040);
        // Writes the final state at time 1040. The last line before it was written at 40, hence
        // the wait of 1000.
        recorder.finish();
        app.click(buy);  // after the end: not heard
        recorder.finish();
    }
    app.click(buy);  // the recorder has gone
    const std::vector<std::string> expected{
        "wait 40",   "click shop.Buy", "hover shop.Buy",
        "wait 1000", "state",          "# shop.Amount=\"101\"",
    };
    const std::vector<std::string> written = lines();
    // Stops the test before the iterators below could run past the end of a shorter list.
    ASSERT_GE(written.size(), expected.size());
    // The first six lines and the last two are fixed. What the recorder may write between them is
    // left open, so a further state field does not break the test.
    EXPECT_EQ(std::vector<std::string>(written.begin(), written.begin() + 6), expected);
    EXPECT_EQ(std::vector<std::string>(written.end() - 2, written.end()),
              (std::vector<std::string>{"# shop.Letter=\"\"", "# end=running"}));
}

// Files written and read are noted with the hash of their bytes on disk (CR LF, Windows-1251),
// a file read with its bytes.
TEST_F(Heard, FilesReadAndWrittenAreNotedWithTheirBytesHash) {
    namespace fs = std::filesystem;
    const testfiles::TempFolder folder("note");
    const fs::path file = folder / "note.txt";
    {
        headless::Recorder recorder(app, out);
        ASSERT_TRUE(state::writeTextFile(file.string(), {"a"}));
        ASSERT_TRUE(state::readTextFile(file.string()));
    }
    ASSERT_TRUE(state::readTextFile(file.string()));  // the recorder has gone: not noted
    // The hash of the three bytes a, CR and LF. Reading gives the same one as writing, because
    // both are taken from the bytes on disk and not from the text in memory.
    const std::string hash = "fnv1a64=e5ad9b1904074ddb";
    EXPECT_EQ(lines(), (std::vector<std::string>{
                           "# file wrote \"" + file.string() + "\" " + hash,
                           "# file read \"" + file.string() + "\" " + hash,
                           "contents \"" + file.string() + "\" 1",
                           "\"a\\r\\n\"",
                       }));
}

// A platform whose sound device is missing and which finds no program to start.
struct Failing : formstest::FakePlatform {
    // An empty text means success. Only opening fails, so the Play further down succeeds and must
    // leave no line in the recording.
    std::string media(forms::MediaPlayer&, forms::MediaOp op) override {
        return op == forms::MediaOp::Open ? "no device" : "";
    }
    bool launch(const std::string&) override { return false; }
};

// The platform's failures are noted at their times, and a scenario runner of those lines gives
// each once again, at its time only.
TEST(Noted, PlatformFailuresAreWrittenAtTheirTimeAndAnsweredOnReplay) {
    Failing platform;
    forms::Application app{platform};
    forms::Form form{app, "shop"};
    forms::MediaPlayer player{&form, "Player", forms::MediaPlayer::Channel::Sound};
    std::ostringstream out;
    {
        headless::Recorder recorder(app, out);
        // Happens at the recorder's start time, so its line has no wait before it. The two
        // failures after the clock moves to 30 share a single wait.
        EXPECT_THROW(player.open(), forms::Failure);
        player.setFileName("intro.wav");
        app.scheduler().setNow(30);
        EXPECT_FALSE(app.launch("calc"));
        EXPECT_FALSE(app.openAddress("mailto:a@b"));
        EXPECT_TRUE(app.media(player, forms::MediaOp::Play).empty());
    }
    std::istringstream in(out.str());
    std::vector<std::string> lines = headless::readLines(in);
    lines.erase(lines.begin());
    const std::vector<std::string> expected{
        "platform media shop.Player open \"no device\"",
        "wait 30",
        "platform launch \"calc\" failed",
        "platform open \"mailto:a@b\" failed",
    };
    EXPECT_EQ(lines, expected);

    std::ostringstream transcript;
    // The runner gets the recorder's own lines, without the heading, so this half of the test also
    // shows that what is written can be read back.
    headless::ScenarioRunner runner(lines, transcript);
    using Kind = forms::PlatformFailure::Kind;
    // The operation is left at its default, which matches the recorded `open`. The Play asked
    // about below names its own and finds nothing.
    const forms::PlatformFailure open{.kind = Kind::Media, .player = &player};
    const forms::PlatformFailure calc{.kind = Kind::Launch, .subject = "calc"};
    // Asking at the wrong time does not use the note up: the next line still gets its answer.
    EXPECT_FALSE(runner.failure(open, 30)) << "noted at another time";
    EXPECT_EQ(runner.failure(open, 0), "no device");
    EXPECT_FALSE(runner.failure(open, 0)) << "answered once";
    EXPECT_FALSE(
        runner.failure({.kind = Kind::Media, .player = &player, .op = forms::MediaOp::Play}, 0));
    EXPECT_FALSE(runner.failure(calc, 0));
    // A failed launch is noted without a message, so only the presence of an answer is tested,
    // while the media failure above has to return its text.
    EXPECT_TRUE(runner.failure(calc, 30));
    EXPECT_TRUE(runner.failure({.kind = Kind::Open, .subject = "mailto:a@b"}, 30));
    // The subject has to match as well as the kind and the time.
    EXPECT_FALSE(runner.failure({.kind = Kind::Open, .subject = "mailto:c@d"}, 30));
}

// A file that takes `room` bytes, then refuses every write as a full disk does.
class FullAfter : public std::streambuf {
public:
    explicit FullAfter(std::size_t room) : room_(room) {}
    std::string written;

protected:
    // No buffer is ever set, so the characters arrive here one at a time and the limit holds to
    // the byte. Returning end-of-file makes the stream go bad, which is how a writer learns of the
    // failure.
    int_type overflow(int_type c) override {
        if (written.size() == room_) {
            // Set before the failure is returned, because the test expects the reported reason to
            // be the system's text for this error.
            errno = ENOSPC;
            return traits_type::eof();
        }
        written += traits_type::to_char_type(c);
        return c;
    }

private:
    std::size_t room_;
};

// The first write that fails stops the recording, once and for all, and says why; the game goes
// on as if nothing were recorded.
TEST_F(Heard, AFailedWriteStopsTheRecordingOnceAndTheGameGoesOn) {
    int clicks = 0;
    buy.onClick = [&clicks] { ++clicks; };
    amount.setCaption("1");
    app.setStateFields({&amount});
    // Room for nothing fails on the very first byte. The other two let some text through first, so
    // the failure comes at different places in the recording.
    for (const std::size_t room : {std::size_t{0}, std::size_t{70}, std::size_t{90}}) {
        FullAfter file(room);
        std::ostream stream(&file);
        std::vector<std::string> failures;
        clicks = 0;
        app.scheduler().setNow(0);
        {
            headless::Recorder recorder(
                app, stream, {}, [&failures](const std::string& why) { failures.push_back(why); });
            for (int i = 1; i <= 5; ++i) {
                // Moving the clock before each click gives the recorder a wait and a command to
                // write every time, so there is plenty left to write after the failure.
                app.scheduler().setNow(i * 10);
                app.click(buy);
            }
            recorder.finish();
            EXPECT_FALSE(recorder.writing()) << room;
        }
        // All five clicks reached the button's handler although the recording had stopped.
        EXPECT_EQ(clicks, 5) << room;
        // Exactly one message, even though later clicks and finish came after the failed write.
        EXPECT_EQ(failures, std::vector<std::string>{std::strerror(ENOSPC)}) << room;
        // The file is filled to its last free byte and takes nothing after that.
        EXPECT_EQ(file.written.size(), room);
    }
    // The counterpart: a stream with room enough must not call the failure handler, and the
    // recorder still counts as writing after finish.
    std::ostringstream whole;
    headless::Recorder recorder(app, whole, {}, [](const std::string&) { ADD_FAILURE(); });
    app.click(buy);
    recorder.finish();
    EXPECT_TRUE(recorder.writing());
}

// Only a regular file or a terminal takes a recording: a FIFO (whose opening would wait for a
// reader), a folder or another device is refused before anything is opened for writing.
TEST(RecordingTarget, IsARegularFileOrATerminal) {
    const testfiles::TempFolder dir("target");
    std::ofstream(dir / "old.scn") << "wait 1\n";
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    // Opens the controlling side of a new pseudo-terminal. O_NOCTTY keeps it from becoming the
    // test's own controlling terminal. The other side can be opened by its path only after grantpt
    // and unlockpt, and the descriptor stays open until the cases are done because the path is of
    // use only that long.
    const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(terminal, 0);
    ASSERT_EQ(::grantpt(terminal), 0);
    ASSERT_EQ(::unlockpt(terminal), 0);
    // ptsname returns a buffer that a later call may overwrite, so the path is copied into a
    // string.
    const std::string terminalPath = ::ptsname(terminal);
    struct Case {
        std::string path;
        bool taken;
    };
    // The file new.scn does not exist yet and is taken all the same, as a recording may create it.
    // The last path lies beneath a regular file, where nothing can be created.
    const Case cases[] = {
        {(dir / "old.scn").string(), true},
        {(dir / "new.scn").string(), true},
        {terminalPath, true},
        {dir.path().string(), false},
        {(dir / "fifo").string(), false},
        {"/dev/full", false},
        {"/dev/null", false},
        {(dir / "old.scn/x").string(), false},
    };
    for (const Case& c : cases) {
        const auto problem = headless::recordingTargetProblem(c.path);
        // No value means the target is accepted; otherwise the value is the reason for refusing
        // it.
        EXPECT_EQ(!problem, c.taken) << c.path << ": " << problem.value_or("");
    }
    ::close(terminal);
}

TEST(RecordedState, IsTheCommentBlockAfterTheLastStateCommand) {
    // Two states and a comment after a command, to show where the block begins and ends. The
    // second `state` replaces the first, and "wait 5" closes its block, so "# after" does not
    // belong to it.
    const std::vector<std::string> lines{
        "# heading",
        "state",
        "# a=\"1\"",
        "click main.Button1",
        "# file read \"x\" fnv1a64=00",
        "state",
        "# a=\"2\"",
        "# b=\"3\"",
        "wait 5",
        "# after",
    };
    EXPECT_EQ(headless::recordedState(lines), (std::vector<std::string>{"a=\"2\"", "b=\"3\""}));
    EXPECT_EQ(headless::recordedFiles(lines), std::vector<std::string>{"read \"x\" fnv1a64=00"});
    // Without a `state` command the comment is no state, and a `state` with no comment right after
    // it gives none either.
    EXPECT_FALSE(headless::recordedState({"click main.Button1", "# a=\"1\""}));
    EXPECT_FALSE(headless::recordedState({"state", "click main.Button1"}));
}

TEST(RecordedState, AStateLineDescribeStateCouldNotWriteIsABadLine) {
    // Among these are names without a value, texts left open, and timer lines cut short or with a
    // value out of range. In the fourth the last quote is escaped and so does not close the text;
    // in the fifth a quote stands unescaped in the middle.
    const char* const malformed[] = {
        "# main.money",
        "# main.money=",
        "# main.money=\"10",
        "# main.money=\"10\\\"",
        "# main.money=\"1\"0\"",
        "# =\"1\"",
        "# main.Timer1",
        "# main.Timer1 ",
        "# main.Timer1 enabled=",
        "# main.Timer1 enabled=2 interval=5",
        "# main.Timer1 enabled=1 inter",
        "# main.Timer1 enabled=1 interval=",
        "# main.Timer1 enabled=1 interval=5x",
    };
    for (const char* line : malformed) {
        try {
            headless::recordedState({"state", "# main.free=\"\"", line});
            ADD_FAILURE() << line << " was taken";
        } catch (const headless::ScenarioError& e) {
            EXPECT_EQ(e.line, 3) << line;
        }
    }
    const std::vector<std::string> wellFormed{
        "a=\"x\\\"\"",
        "t enabled=0 interval=10",
        "end=running",
        "end=ended after \"До свидания!!!!\"",
        "main.StatusBar1 visible=1 panel0=\"a b\" panel1=\"\"",
    };
    std::vector<std::string> lines{"state"};
    // The mark "# " is put on here and taken off by recordedState, so the result must equal the
    // list it was built from.
    for (const std::string& line : wellFormed) lines.push_back("# " + line);
    EXPECT_EQ(headless::recordedState(lines), wellFormed);
}

TEST(Differences, NameEveryFieldAndBothValues) {
    struct Case {
        std::vector<std::string> recorded, replayed;
        std::vector<std::string> differences;
    };
    // Fields are matched by name and not by position: when main.money is missing, main.free is
    // still compared with itself. The name ends at the first equals sign or blank, so a timer's
    // whole "enabled=1 interval=1000" is one value. Recorded fields are reported first, then those
    // that only the replay has.
    const Case cases[] = {
        {{"main.money=\"5\"", "main.free=\"1\""}, {"main.money=\"5\"", "main.free=\"1\""}, {}},
        {{"main.money=\"5\"", "main.free=\"1\""},
         {"main.money=\"6\"", "main.free=\"2\""},
         {"main.money: recorded \"5\", replayed \"6\"",
          "main.free: recorded \"1\", replayed \"2\""}},
        {{"main.Timer1 enabled=1 interval=1000"},
         {"main.Timer1 enabled=0 interval=1000"},
         {"main.Timer1: recorded enabled=1 interval=1000, replayed enabled=0 interval=1000"}},
        {{"main.money=\"5\""}, {}, {"main.money: recorded \"5\", replayed nothing"}},
        {{"main.money=\"5\"", "main.free=\"1\""},
         {"main.free=\"1\""},
         {"main.money: recorded \"5\", replayed nothing"}},
        {{"main.money=\"5\""},
         {"main.work=\"5\""},
         {"main.money: recorded \"5\", replayed nothing",
          "main.work: recorded nothing, replayed \"5\""}},
        {{"end=running"},
         {"end=ended after \"До свидания!!!!\""},
         {"end: recorded running, replayed ended after \"До свидания!!!!\""}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(headless::differences(c.recorded, c.replayed), c.differences);
    }
}

// A recording of the start of a game: the player agrees, takes the first job, and tries a
// window that is not open yet (refused), as the window records it.
struct Checked : testing::Test {
    const testfiles::TempFolder folder{"check"};
    const std::filesystem::path file = folder / "game.scn";
    std::string recording;

    void SetUp() override {
        // The third click goes to Form4 before main.Button1 has opened it, so it is refused. The
        // same click later on succeeds. The wait at the end lets the game's clock run on before
        // the state is recorded.
        std::ofstream(folder / "start.scn")
            << "click form1.Button2\nclick form1.Button1\nclick Form4.BitBtn2\n"
               "click main.Button1\nclick Form4.RadioButton1\nclick Form4.BitBtn2\nwait 3000\n";
        // A failed recording leaves an empty text here. The tests look for lines they need before
        // going on, so it shows up there.
        recording = testrecording::record(folder / "start.scn").value_or("");
    }

    // The check of the recording with `from` replaced by `to` (the first time it stands there).
    int check(const std::string& from, const std::string& to, std::string& err) const {
        std::string changed = recording;
        if (!from.empty()) {
            const std::size_t at = changed.find(from);
            // A text that is not found fails the test with the whole recording printed. The check
            // then still runs, on the unchanged recording.
            EXPECT_NE(at, std::string::npos) << from << " in\n" << recording;
            if (at != std::string::npos) changed.replace(at, from.size(), to);
        }
        std::ofstream(file) << changed;
        std::ostringstream out, messages;
        const int status = app::checkRecording(file.string(), "zubrix", out, messages);
        err = messages.str();
        return status;
    }
};

TEST_F(Checked, FailsWhereTheReplayGoesAnotherWayAndNamesWhere) {
    struct Case {
        const char* what;
        std::string from, to;
        int status;
        std::vector<std::string> messages;
    };
    // What the file says counts as recorded, so an edit made here shows up after "recorded" and
    // the game's own value after "replayed". The last two cases alter the actions instead. Without
    // the click that opens Form4 a later action is refused that was done before; with the hover in
    // place of the click, an action marked as refused goes through.
    const Case cases[] = {
        {"the recording as it is", "", "", 0, {"check: the final state is the recorded one"}},
        {"a changed field",
         "# main.money=\"104\"",
         "# main.money=\"105\"",
         1,
         {"check: the final state differs: main.money: recorded \"105\", replayed \"104\""}},
        {"two changed fields, each named",
         "# main.money=\"104\"\n# main.free=\"",
         "# main.money=\"105\"\n# main.free=\"x",
         1,
         {"main.money: recorded \"105\"", "main.free: recorded \"x"}},
        {"a missing field",
         "# main.work=",
         "# main.works=",
         1,
         {"main.work: recorded nothing, replayed", "main.works: recorded"}},
        {"a changed title",
         "# main=\"ZIZAV-Anonymous\"",
         "# main=\"ZIZAV-zorvik\"",
         1,
         {"main: recorded \"ZIZAV-zorvik\", replayed \"ZIZAV-Anonymous\""}},
        {"a game recorded to its farewell",
         "# end=running",
         "# end=ended after \"До свидания!!!!\"",
         1,
         {"end: recorded ended after \"До свидания!!!!\", replayed running"}},
        {"the middle cut: the job is taken without the job window",
         "click main.Button1\n",
         "",
         1,
         {"check: line ",
          " (click Form4.RadioButton1) was done in the recording, refused on replay "
          "(window Form4 is not active)"}},
        {"a refusal the replay does not meet",
         "click Form4.BitBtn2\nrefused window Form4 is not active\n",
         "hover main.Button1\nrefused window Form4 is not active\n",
         1,
         {"(hover main.Button1) was refused in the recording (window Form4 is not active), "
          "done "
          "on replay"}},
    };
    // The last case needs these two lines side by side, so their absence is reported here with the
    // full recording.
    ASSERT_NE(recording.find("click Form4.BitBtn2\nrefused window Form4 is not active\n"),
              std::string::npos)
        << recording;
    for (const Case& c : cases) {
        std::string err;
        EXPECT_EQ(check(c.from, c.to, err), c.status) << c.what << ": " << err;
        // Pieces of the message are looked for, not the whole of it, because the line number in it
        // depends on the length of the recording.
        for (const std::string& message : c.messages) {
            EXPECT_NE(err.find(message), std::string::npos) << c.what << ": " << err;
        }
    }
    std::ofstream(file) << "click form1.Button2\n";
    std::ostringstream out, err;
    // A recording without a state cannot be judged. That is status 2, apart from 1 for a replay
    // that differs.
    EXPECT_EQ(app::checkRecording(file.string(), "zubrix", out, err), 2) << "no recorded state";
}

// A recording cut at any byte of its end state: the state differs, or the line cut short (a
// quoted text left open, say) is named as a bad line; the check never stops on it otherwise.
TEST_F(Checked, ARecordingCutInItsStateNamesTheLineCutShort) {
    // The last `state` command is the one that counts, hence the search from the end. The text
    // searched for is seven characters long, so adding 9 below goes past it and past the "# " of
    // the first state line.
    const std::size_t block = recording.rfind("\nstate\n");  // its first line from "# "
    ASSERT_NE(block, std::string::npos) << recording;
    int named = 0;
    for (std::size_t cut = block + 9; cut < recording.size(); ++cut) {
        const std::string prefix = recording.substr(0, cut);
        // The line the cut falls in, from the last line break on. It is empty when the cut comes
        // right after a line break.
        const std::string partial = prefix.substr(prefix.rfind('\n') + 1);
        std::ofstream(file) << prefix;
        std::ostringstream out, messages;
        const int status = app::checkRecording(file.string(), "zubrix", out, messages);
        // The number expected in the message: complete lines before the cut, plus one for the
        // unfinished line.
        const std::string line = ": line " + std::to_string(std::ranges::count(prefix, '\n') + 1) +
                                 ": malformed state line";
        // An odd number of quotes means that a text was opened and not closed, as in `#
        // main.money="10`. Such a cut has to be reported as a bad line.
        const bool open = partial.starts_with("# ") && std::ranges::count(partial, '"') % 2 == 1;
        // Other cuts can also break a line, within a field's name for instance. Those may give
        // status 2 as well, but then they have to name the same line.
        if (open || status == 2) {
            EXPECT_EQ(status, 2) << "cut at " << cut << ": " << partial;
            EXPECT_NE(messages.str().find(line), std::string::npos) << partial << messages.str();
            ++named;
        } else {
            // The last cut takes off nothing but the final line break, so the state is still
            // complete and the check succeeds. A shorter one that leaves well-formed lines lacks a
            // field or part of a value and has to differ.
            EXPECT_EQ(status, cut + 1 == recording.size() ? 0 : 1) << partial << messages.str();
        }
    }
    // Makes sure that the branch for bad lines was taken at least once.
    EXPECT_GT(named, 0);
}

}  // namespace

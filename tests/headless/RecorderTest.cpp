// The recorder hears the player's actions as scenario lines, at their virtual times, and the
// check finds the first field in which a replay's end differs from the recorded one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "../forms/FakePlatform.h"
#include "TempFolder.h"
#include "app/Startup.h"
#include "headless/Recorder.h"
#include "state/TextFile.h"

namespace {

struct Heard : testing::Test {
    formstest::FakePlatform platform;
    forms::Application app{platform};
    forms::Form form{app, "shop"};
    forms::Form other{app, "other"};
    forms::Button buy{&form, "Buy"};
    forms::Edit amount{&form, "Amount"};
    forms::Memo letter{&form, "Letter"};
    forms::Range bar{&form, "Bar", forms::Kind::TrackBar};
    std::ostringstream out;

    void SetUp() override { form.showForm(); }
    // The lines the recorder wrote after its heading.
    std::vector<std::string> lines() const {
        std::istringstream in(out.str());
        std::vector<std::string> all;
        for (std::string line; std::getline(in, line);) all.push_back(line);
        all.erase(all.begin());
        return all;
    }
};

TEST_F(Heard, EachActionIsWrittenAsItsCommandAfterAWaitToItsTime) {
    struct Case {
        const char* what;
        std::function<void(Heard&)> act;
        std::vector<std::string> written;
    };
    const Case cases[] = {
        {"click", [](Heard& t) { t.app.click(t.buy); }, {"click shop.Buy"}},
        {"a refused press",
         [](Heard& t) { t.buy.setEnabled(false), t.app.press(t.buy); },
         {"press shop.Buy"}},
        {"hover", [](Heard& t) { t.app.hover(t.buy); }, {"hover shop.Buy"}},
        {"typing keeps its blanks",
         [](Heard& t) { t.app.type(t.amount, "12 "); },
         {"type shop.Amount 12 "}},
        {"an added ending is typed",
         [](Heard& t) { t.amount.setCaption("12"), t.app.edit(t.amount, "123"); },
         {"type shop.Amount 3"}},
        {"another edit clears and retypes",
         [](Heard& t) { t.amount.setCaption("12"), t.app.edit(t.amount, "9"); },
         {"clear shop.Amount", "type shop.Amount 9"}},
        {"an edit to nothing clears",
         [](Heard& t) { t.amount.setCaption("12"), t.app.edit(t.amount, ""); },
         {"clear shop.Amount"}},
        {"a line break no line can say",
         [](Heard& t) { t.app.edit(t.letter, "a\nb"); },
         {"# not replayable, a text with a line break: \"type shop.Letter a\\nb\""}},
        {"slide", [](Heard& t) { t.app.slide(t.bar, 7); }, {"slide shop.Bar 7"}},
        {"key", [](Heard& t) { t.app.key(t.form, "Ctrl+S"); }, {"key shop Ctrl+S"}},
        {"answer", [](Heard& t) { t.app.answer(forms::MsgButton::Yes); }, {"answer Yes"}},
        {"answer by key", [](Heard& t) { t.app.answerKey("Esc"); }, {"answer Esc"}},
        {"a refused close", [](Heard& t) { t.app.closeWindow(t.other); }, {"close other"}},
        {"file",
         [](Heard& t) { t.app.answerFile("saves/my game.txt"); },
         {"file saves/my game.txt"}},
        {"cancel", [](Heard& t) { t.app.cancelDialog(); }, {"cancel"}},
        {"font",
         [](Heard& t) {
             forms::Font font;
             font.height = 14;
             font.color = 0x1020A0;
             font.bold = font.strikeOut = true;
             font.family = "Times New Roman";
             t.app.answerFont(font);
         },
         {"font 14 #1020A0 bs Times New Roman"}},
        {"plain font",
         [](Heard& t) {
             forms::Font font;
             font.color = 0;
             t.app.answerFont(font);
         },
         {"font 11 #000000 - MS Sans Serif"}},
        {"color", [](Heard& t) { t.app.answerColor(0x00FF7F); }, {"color #00FF7F"}},
    };
    for (const Case& c : cases) {
        out.str("");
        buy.setEnabled(true);
        amount.setCaption("");
        app.scheduler().setNow(0);
        headless::Recorder recorder(app, out);
        app.scheduler().setNow(250);
        c.act(*this);
        std::vector<std::string> expected{"wait 250"};
        expected.insert(expected.end(), c.written.begin(), c.written.end());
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
    ASSERT_GE(written.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(written.begin(), written.begin() + 6), expected);
    EXPECT_EQ(written.back(), "# shop.Letter=\"\"");
}

// Files written and read are noted with the hash of their bytes on disk (CR LF, Windows-1251).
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
    const std::string hash = "fnv1a64=e5ad9b1904074ddb";
    EXPECT_EQ(lines(), (std::vector<std::string>{
                           "# file wrote \"" + file.string() + "\" " + hash,
                           "# file read \"" + file.string() + "\" " + hash,
                       }));
}

TEST(RecordedState, IsTheCommentBlockAfterTheLastStateCommand) {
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
    EXPECT_FALSE(headless::recordedState({"click main.Button1", "# a=\"1\""}));
    EXPECT_FALSE(headless::recordedState({"state", "click main.Button1"}));
}

TEST(FirstDifference, NamesTheFieldAndBothValues) {
    struct Case {
        std::vector<std::string> recorded, replayed;
        std::string difference;
    };
    const Case cases[] = {
        {{"main.money=\"5\"", "main.free=\"1\""}, {"main.money=\"5\"", "main.free=\"1\""}, ""},
        {{"main.money=\"5\"", "main.free=\"1\""},
         {"main.money=\"5\"", "main.free=\"2\""},
         "main.free: recorded \"1\", replayed \"2\""},
        {{"main.Timer1 enabled=1 interval=1000"},
         {"main.Timer1 enabled=0 interval=1000"},
         "main.Timer1: recorded enabled=1 interval=1000, replayed enabled=0 interval=1000"},
        {{"main.money=\"5\""}, {}, "main.money: recorded \"5\", replayed nothing"},
        {{"main.money=\"5\""},
         {"main.work=\"5\""},
         "main.money: recorded \"5\", replayed main.work=\"5\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(headless::firstDifference(c.recorded, c.replayed), c.difference);
    }
}

TEST(Check, FailsOnAChangedRecordedFieldAndNamesIt) {
    namespace fs = std::filesystem;
    const testfiles::TempFolder folder("check");
    const fs::path file = folder / "check.scn";
    const std::string start =
        "click form1.Button2\nclick form1.Button1\nclick main.Button1\n"
        "click Form4.RadioButton1\nclick Form4.BitBtn2\nwait 3000\nstate\n";
    std::string state;
    {
        std::ofstream(file) << start;
        std::ostringstream out, err;
        ASSERT_EQ(app::runScenario(file.string(), "zubrix", out, err), 0);
        std::istringstream transcript(out.str());
        for (std::string line; std::getline(transcript, line);) {
            if (!line.starts_with("t=")) state += "# " + line + "\n";
        }
    }
    struct Case {
        std::string recordedState;
        int status;
        std::string message;
    };
    std::string changed = state;
    changed.replace(changed.find("\"104\""), 5, "\"105\"");
    const Case cases[] = {
        {state, 0, "check: the final state is the recorded one"},
        {changed, 1,
         "check: the final state differs: main.money: recorded \"105\", replayed \"104\""},
    };
    for (const Case& c : cases) {
        std::ofstream(file) << start << c.recordedState;
        std::ostringstream out, err;
        EXPECT_EQ(app::checkRecording(file.string(), "zubrix", out, err), c.status);
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    }
    std::ofstream(file) << start;
    std::ostringstream out, err;
    EXPECT_EQ(app::checkRecording(file.string(), "zubrix", out, err), 2) << "no recorded state";
}

}  // namespace

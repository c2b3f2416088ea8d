// The scenario language: every command's line parses into the action it names and formats back
// into the same line; a line with a fault names it.
#include <gtest/gtest.h>

#include "../forms/FakePlatform.h"
#include "headless/Scenario.h"

namespace {

// Parses scenario lines against a small window of controls, and checks the commands that result,
// the lines they format back into and the messages of the errors thrown. Names in a line are
// looked up in the application passed to the parser, so the fixture's controls are the ones the
// test lines can name. The last test needs no controls: it formats a file's bytes as scenario
// lines and has a runner read them back.
struct Language : testing::Test {
    formstest::FakePlatform platform;
    // The order of the members matters: the application takes the platform, the form takes the
    // application and the controls take the form, so each must be built before the next and
    // destroyed after it.
    forms::Application app{platform};
    forms::Form form{app, "shop"};
    forms::Button buy{&form, "Buy"};
    forms::Edit amount{&form, "Amount"};
    forms::Range bar{&form, "Bar", forms::Kind::TrackBar};
    forms::MenuItem item{form, "N1"};
    forms::MediaPlayer player{&form, "Player", forms::MediaPlayer::Channel::Music};
};

// Only lines already in their canonical form belong here, since the formatted text must equal the
// line byte for byte. Blanks that are part of an argument, as at the end of "type shop.Amount 12
// ", must survive the trip.
TEST_F(Language, EveryLineFormatsBackAsItIsWritten) {
    const char* const lines[] = {
        "wait 250",
        "hover shop.Buy",
        "click shop.Buy",
        "press shop.Buy",
        "type shop.Amount 12 ",
        "type shop.Amount  two  blanks",
        "clear shop.Amount",
        "edit shop.Amount \"12 \"",
        "edit shop.Amount \"a\\nb \\\"c\\\" \\\\\"",
        "slide shop.Bar -3",
        "menu shop.N1",
        "key shop Ctrl+S",
        "answer OK",
        "answer Cancel",
        "answer Esc",
        "close shop",
        "file saves/my game.txt ",
        "cancel",
        "font 14 #1020A0 bs Times New Roman",
        "font 11 #000000 - MS Sans Serif",
        "color #00FF7F",
        "media shop.Player pause",
        "media shop.Player stop",
        "platform media shop.Player play \"Немогу играть музыку\"",
        "platform open \"mailto:a@b\" failed",
        "platform launch \"calc\" failed",
        "print shop",
        "print shop.Amount",
        "state",
    };
    for (const char* line : lines) {
        EXPECT_EQ(headless::format(headless::parse(line, app)), line);
    }
}

TEST_F(Language, ParsedActionsNameTheirControlsAndArguments) {
    // The CR of a CR LF line end is no part of the number.
    headless::Command c = headless::parse("slide shop.Bar 7\r", app);
    EXPECT_EQ(c.input.action, forms::Action::Slide);
    EXPECT_EQ(c.input.control, &bar);
    EXPECT_EQ(c.input.position, 7);
    // Blanks after a key name are dropped, unlike those after a typed text.
    c = headless::parse("key shop Enter  ", app);
    EXPECT_EQ(c.input.form, &form);
    EXPECT_EQ(c.input.text, "Enter");
    c = headless::parse("font 9 #FF0000 iu Courier", app);
    // Each style letter sets one flag: "iu" gives italic and underline and leaves bold off.
    EXPECT_TRUE(c.input.font.italic && c.input.font.underline && !c.input.font.bold);
    EXPECT_EQ(c.input.font.color, 0xFF0000u);
    // The escapes inside the quotes become one byte C0 and a tab; the blanks after the closing
    // quote are ignored.
    c = headless::parse("edit shop.Amount \"\\xC0\\t\"  ", app);
    EXPECT_EQ(c.input.text, "\xC0\t");
    c = headless::parse("wait 40 ", app);
    EXPECT_EQ(c.kind, headless::Command::Kind::Wait);
    EXPECT_EQ(c.ms, 40);
}

TEST_F(Language, AFaultyLineSaysWhatIsWrong) {
    // The last two lines fail on their quotes: in "1"2" a bare quote stands inside the text, and
    // in "12\" the final quote is escaped, so the text is never closed.
    const std::pair<const char*, const char*> cases[] = {
        {"jump shop", "unknown command 'jump'"},
        {"click shop.Sell", "no control named 'shop.Sell'"},
        {"click Buy", "'Buy' names no control (expected W.C)"},
        {"close bank", "no window named 'bank'"},
        {"menu shop.Buy", "'shop.Buy' is no menu item"},
        {"click shop.Buy now", "'click' needs one control"},
        {"answer Maybe", "'answer' needs OK, Yes, No, Cancel, Enter or Esc"},
        {"font 9 #FF0000 x Courier", "unknown font style 'x'"},
        {"wait 1.5", "'wait' needs a whole number of milliseconds"},
        {"platform launch calc failed", "'platform' needs open|launch \"TEXT\" failed"},
        {"platform beep", "'platform' needs media, open or launch"},
        {"media shop.Player rewind", "'media' needs a media player and play, pause or stop"},
        {"edit shop.Amount 12", "'edit' needs a text box and a quoted text"},
        {"edit shop.Amount \"1\"2\"", "'edit' needs a text box and a quoted text"},
        {"edit shop.Amount \"12\\\"", "'edit' needs a text box and a quoted text"},
    };
    // A line that parses without an error must fail the test too, hence the failure right after
    // the call.
    for (const auto& [line, message] : cases) {
        try {
            headless::parse(line, app);
            ADD_FAILURE() << line << " was taken";
        } catch (const headless::ScenarioError& e) {
            EXPECT_EQ(e.message, message) << line;
        }
    }
}

// Embedded files: the runner reads a file's bytes from its lines and passes over them; a count
// beyond the end of the file takes what there is.
TEST(Embedded, FilesAreReadFromTheirLinesAndPassedOver) {
    formstest::FakePlatform platform;
    forms::Application app{platform};
    forms::Form form{app, "shop"};
    const std::vector<std::string> lines =
        headless::formatContents("/x/a.sav", "1\r\n\xC0\xE1\r\nend");
    // The count is the number of quoted lines that follow, here 3. Each holds one line of the file
    // with its own line end, so the last, without one, shows that the file ends there. Bytes that
    // are not valid UTF-8 are written as escapes.
    EXPECT_EQ(lines, (std::vector<std::string>{"contents \"/x/a.sav\" 3", "\"1\\r\\n\"",
                                               "\"\\xC0\\xE1\\r\\n\"", "\"end\""}));
    std::vector<std::string> scenario = lines;
    // The count is the largest signed 64-bit value, so adding it to a line position would
    // overflow. One line follows, and that line is the whole content.
    scenario.push_back("contents \"/x/b.sav\" 9223372036854775807");
    scenario.push_back("\"Привет\"");
    std::ostringstream out;
    headless::ScenarioRunner runner(scenario, out);
    // The files are available before the first step is run.
    EXPECT_EQ(runner.embedded(),
              (std::vector<std::pair<std::string, std::string>>{
                  {"/x/a.sav", "1\r\n\xC0\xE1\r\nend"}, {"/x/b.sav", "Привет"}}));
    // One step passes over a whole block: the six lines make two steps, and the third call finds
    // nothing left. No step writes to the transcript.
    EXPECT_TRUE(runner.runNext(app));
    EXPECT_TRUE(runner.runNext(app));
    EXPECT_FALSE(runner.runNext(app));
    EXPECT_EQ(out.str(), "");
}

}  // namespace

// The command-line parser: which arguments it accepts, what they set, and the error it names.
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// One command line and the whole result expected from it. The rows fill the members by position,
// so a new member belongs at the end, with a default that stands for an option not given; then the
// existing rows still hold.
struct Case {
    const char* name;
    std::vector<std::string> args;
    bool help;
    bool version;
    // An empty optional means that the option was not given or got no argument. The parser hands
    // on "-" as plain text and does not turn it into anything else.
    std::optional<std::string> headless;
    // The full message, compared letter for letter; empty when the command line is accepted.
    std::string error;
    bool check = false;
    std::optional<std::string> record = {};
    std::optional<std::string> play = {};
    int speed = 1;
    std::optional<std::string> lang = {};
};

// GoogleTest finds this overload by the type of its argument and prints the case's name in a
// failure, where it would otherwise dump the object's bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class Parse : public testing::TestWithParam<Case> {};

// The options are compared even when an error is expected, so the rows also fix what the parser
// leaves behind at a fault: "--version -v" names -v as unknown and still has version set. EXPECT
// rather than ASSERT lets one run show each member that differs.
TEST_P(Parse, SetsTheOptionsOrNamesTheFault) {
    const Case& c = GetParam();
    const app::ParseResult r = app::parseCommandLine(c.args);
    EXPECT_EQ(r.error, c.error);
    EXPECT_EQ(r.line.help, c.help);
    EXPECT_EQ(r.line.version, c.version);
    EXPECT_EQ(r.line.headless, c.headless);
    EXPECT_EQ(r.line.check, c.check);
    EXPECT_EQ(r.line.record, c.record);
    EXPECT_EQ(r.line.play, c.play);
    EXPECT_EQ(r.line.speed, c.speed);
    EXPECT_EQ(r.line.lang, c.lang);
}

// Some rows fix results that are easy to break. After --headless, "--help" is taken as the file's
// name, but "--check" is not: it counts as the flag, and the file is reported missing. A refused
// speed leaves 0, not the default 1, while a refused language stays as typed, "de" or "EN". The
// function at the end makes the row's name part of the test's name, so names must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    All, Parse,
    testing::Values(
        Case{"Nothing", {}, false, false, {}, ""}, Case{"Help", {"--help"}, true, false, {}, ""},
        Case{"Version", {"--version"}, false, true, {}, ""},
        Case{"HeadlessFile", {"--headless", "a.scn"}, false, false, "a.scn", ""},
        Case{"HeadlessStdin", {"--headless", "-"}, false, false, "-", ""},
        // The argument is taken as it is, even when it looks like an option.
        Case{"HeadlessDashName", {"--headless", "--help"}, false, false, "--help", ""},
        Case{"HeadlessThenHelp", {"--headless", "a", "--help"}, true, false, "a", ""},
        Case{"HeadlessNoFile",
             {"--headless"},
             false,
             false,
             {},
             "--headless needs an argument FILE|-"},
        Case{"Unknown", {"--bogus"}, false, false, {}, "unknown option --bogus"},
        Case{"UnknownAfterKnown", {"--version", "-v"}, false, true, {}, "unknown option -v"},
        Case{"Positional", {"game.sav"}, false, false, {}, "unexpected argument game.sav"},
        // Short forms, and an argument after "=" (taken whole, with any further "=").
        Case{"ShortHelp", {"-h"}, true, false, {}, ""},
        Case{"ShortVersion", {"-V"}, false, true, {}, ""},
        Case{"OptionWithValueGlued", {"--headless=a=b.scn"}, false, false, "a=b.scn", ""},
        Case{"GluedThenCheck", {"--headless=r.scn", "--check"}, false, false, "r.scn", "", true},
        Case{"FlagWithValue", {"--help=yes"}, false, false, {}, "--help takes no argument"},
        Case{"UnknownGlued", {"--bogus=1"}, false, false, {}, "unknown option --bogus"},
        Case{"ShortFormTakesNoEquals", {"-h=1"}, false, false, {}, "unknown option -h=1"},
        // A recorded game: checked, recorded, played.
        Case{"CheckBeforeTheFile",
             {"--headless", "--check", "r.scn"},
             false,
             false,
             "r.scn",
             "",
             true},
        Case{"CheckAfterTheFile",
             {"--headless", "r.scn", "--check"},
             false,
             false,
             "r.scn",
             "",
             true},
        Case{"CheckAlone", {"--check"}, false, false, {}, "--check needs --headless FILE", true},
        Case{"CheckWithoutFile",
             {"--headless", "--check"},
             false,
             false,
             {},
             "--headless needs an argument FILE|-",
             true},
        Case{"Record", {"--record", "game.scn"}, false, false, {}, "", false, "game.scn"},
        Case{"PlayFaster",
             {"--play", "a.scn", "--speed", "4"},
             false,
             false,
             {},
             "",
             false,
             {},
             "a.scn",
             4},
        Case{"SpeedZero",
             {"--play", "a.scn", "--speed", "0"},
             false,
             false,
             {},
             "--speed needs a whole number from 1",
             false,
             {},
             "a.scn",
             0},
        Case{"PlayAndSpeedGlued",
             {"--play=a.scn", "--speed=3"},
             false,
             false,
             {},
             "",
             false,
             {},
             "a.scn",
             3},
        Case{"SpeedNotANumber",
             {"--speed", "2x"},
             false,
             false,
             {},
             "--speed needs a whole number from 1",
             false,
             {},
             {},
             0},
        // The window's language; a headless run takes it and plays as without it.
        Case{"LangEnglish", {"--lang", "en"}, false, false, {}, "", false, {}, {}, 1, "en"},
        Case{"LangRussianWhileRecording",
             {"--record", "g.scn", "--lang", "ru"},
             false,
             false,
             {},
             "",
             false,
             "g.scn",
             {},
             1,
             "ru"},
        Case{"LangHeadless",
             {"--lang", "en", "--headless", "a.scn"},
             false,
             false,
             "a.scn",
             "",
             false,
             {},
             {},
             1,
             "en"},
        Case{"LangOther",
             {"--lang", "de"},
             false,
             false,
             {},
             "--lang needs ru or en",
             false,
             {},
             {},
             1,
             "de"},
        Case{"LangCapitals",
             {"--lang", "EN"},
             false,
             false,
             {},
             "--lang needs ru or en",
             false,
             {},
             {},
             1,
             "EN"},
        Case{"LangNoValue", {"--lang"}, false, false, {}, "--lang needs an argument ru|en"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Walks the parser's own option table, so an option added there is checked here without a change
// to the test.
TEST(Usage, ListsEveryOptionWithItsArgumentAndTheDataFolders) {
    std::ostringstream out;
    app::printUsage(out, "zubrix");
    const std::string text = out.str();
    EXPECT_TRUE(text.starts_with("usage: zubrix [OPTION]...\n")) << text;
    for (const app::Option& o : app::options()) {
        std::string shown(o.name);
        if (!o.argument.empty()) shown += " " + std::string(o.argument);
        // Both forms are six characters wide when the letter is written like "-h", which keeps the
        // long names in one column.
        const std::string before =
            o.letter.empty() ? "      " : "  " + std::string(o.letter) + ", ";
        // The line break in front ties the match to the start of a line, and the blank behind it
        // makes the name end there, so a longer option with the same beginning does not count.
        EXPECT_NE(text.find("\n" + before + shown + " "), std::string::npos) << shown << "\n"
                                                                             << text;
        // A help text may be wrapped: its words are followed by one blank or one line break
        // and the indent.
        std::string wrapped;
        // Joins the lines again: a line break becomes a blank and the indent after it is dropped,
        // so "saved\n      game" reads "saved game". A line break is added even after a blank, so
        // a line that ends in a blank leaves two, and a help text broken there is not found.
        for (char c : text) {
            if (c != ' ' || (!wrapped.empty() && wrapped.back() != ' '))
                wrapped += c == '\n' ? ' ' : c;
        }
        // The blanks around the help text make it match whole words; the one behind the last text
        // comes from its line break.
        EXPECT_NE(wrapped.find(" " + std::string(o.help) + " "), std::string::npos) << text;
    }
    // Only the texts are looked for in the current folder, not the files shipped with the game.
    EXPECT_EQ(text.find("  the current folder\n"), std::string::npos) << text;
    // Looked for in the text as printed, so the line break must fall exactly here; wrapping this
    // sentence elsewhere fails the test.
    EXPECT_NE(text.find("news.txt and help.txt in the\ncurrent folder first:\n"), std::string::npos)
        << text;
    // The options' lines fit a terminal; the folders' lines are as long as the folders' names.
    std::istringstream lines(text.substr(0, text.find("\nThe data files")));
    // The text was cut before the heading of the data folders. Were that heading reworded, find()
    // would give npos and the folders' lines would be measured too.
    for (std::string line; std::getline(lines, line);) {
        // The size is in bytes and leaves out the line break, which getline removes.
        EXPECT_LE(line.size(), 79u) << line;
    }
}

}  // namespace

// Lines a scenario may not have: the run stops with status 2 and names the line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "TempFolder.h"
#include "TestNames.h"
#include "app/Startup.h"

namespace {

// Runs faulty scenario files through app::runScenario and looks at the status it returns and the
// text it sends to its error stream. Most faults are short cases in a table, each with the piece
// of text that must name the line. The last test makes one huge line instead, to see that the
// message stays short.
struct BadLine {
    const char* what;
    const char* scenario;
    const char* line;  // as standard error names it
};

class BadLines : public testing::TestWithParam<BadLine> {};

TEST_P(BadLines, StopTheRunWithStatusTwo) {
    const BadLine& c = GetParam();
    const testfiles::TempFolder folder("bad-line");
    const std::filesystem::path file = folder / "bad.scn";
    // The stream is a temporary, so the file is written and closed before the run reads it.
    std::ofstream(file) << c.scenario;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(app::runScenario(file.string(), "zubrix", out, err), 2) << c.what;
    EXPECT_NE(err.str().find(c.line), std::string::npos) << c.what << ": " << err.str();
}

// Thirty days are 2592000000 milliseconds. One more is refused at once, and so is 1 followed by
// 2592000000, which shows that waits are added up.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadLines,
    testing::Values(
        BadLine{"a negative wait", "wait -1\n", "line 1:"},
        BadLine{"a wait beyond the number range", "wait 9223372036854775808\n", "line 1:"},
        BadLine{"a wait that runs the clock over", "wait 1\nwait 9223372036854775807\n", "line 2:"},
        BadLine{"a wait to the clock's very end", "# the longest wait\nwait 9223372036854775807\n",
                "line 2:"},
        BadLine{"no command", "wait 1\njump main\n", "line 2:"},
        BadLine{"a wait past 30 days", "wait 2592000001\n",
                "line 1: 'wait' runs the scenario past"},
        BadLine{"waits past 30 days in all", "wait 1\nwait 2592000000\n", "line 2:"}),
    [](const testing::TestParamInfo<BadLine>& info) { return testnames::camel(info.param.what); });

// A bad line of any length is quoted by its start only, cut before a character, never inside one.
TEST(BadLineReport, QuotesTheStartOfAVeryLongLine) {
    std::string letters;
    for (int i = 0; i < 500000; ++i) letters += "\xD0\xAF";  // a Cyrillic letter of two bytes
    const testfiles::TempFolder folder("long-line");
    const std::string file = (folder / "long.scn").string();
    // Leads of three and four bytes shift the two-byte letters by one, so a cut at a fixed byte
    // would split a letter in one of the two runs.
    for (const std::string& lead : {std::string("jum"), std::string("jump")}) {
        std::ofstream(file) << "wait 1\n" << lead << letters << '\n';
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(app::runScenario(file, "zubrix", out, err), 2);
        const std::string text = err.str();
        EXPECT_LT(text.size(), 400u) << lead;
        const std::size_t cut = text.find("... (cut, ");
        ASSERT_NE(cut, std::string::npos) << text;
        // 0xAF is the letter's second byte; ending on 0xD0 would mean half a letter.
        EXPECT_EQ(text.substr(0, cut).back(), '\xAF') << lead << ": cut inside a letter";
        EXPECT_NE(text.find(file + ": line 2: unknown command '" + lead), std::string::npos);
    }
}

}  // namespace

// The scenario reader takes a regular file or standard input, within its bounds, and refuses
// anything else at once: a folder, a device or a FIFO never blocks it or grows it without end.
#include "headless/ScenarioFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Checks which sources headless::readScenario accepts and the exact text it writes on a refusal.
// Each test gets its own folder and error stream. A path is opened by name, while "-" takes the
// lines from the stream passed in. The error stream gathers text over calls, so the loops empty it
// before each one.
struct ScenarioFile : testing::Test {
    const testfiles::TempFolder dir{"scenario-file"};
    std::istringstream noInput;
    std::ostringstream err;
};

TEST_F(ScenarioFile, OnlyARegularFileIsRead) {
    const fs::path fifo = dir / "fifo.scn";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The FIFO has no writer, so a plain blocking open for reading would hang the test here.
    const std::pair<fs::path, std::string> refusals[] = {
        {dir.path(), "not a regular file"},
        {"/dev/zero", "not a regular file"},
        {fifo, "not a regular file"},
        {dir / "missing.scn", "No such file or directory"},
        {dir / "ok.scn" / "below", "Not a directory"},
    };
    // Written before the loop: the path below ok.scn gives "Not a directory" only while ok.scn
    // exists as a file.
    std::ofstream(dir / "ok.scn", std::ios::binary) << "\xEF\xBB\xBFwait 1\r\n\nclick main.Button1";
    for (const auto& [refused, reason] : refusals) {
        err.str("");
        EXPECT_FALSE(headless::readScenario(refused.string(), noInput, err)) << refused;
        EXPECT_EQ(err.str(),
                  "zubrix: cannot open scenario " + refused.string() + ": " + reason + "\n");
    }
    // The byte order mark and the CR are dropped, the empty line is kept, and the last line counts
    // without a line end.
    EXPECT_EQ(headless::readScenario((dir / "ok.scn").string(), noInput, err),
              (std::vector<std::string>{"wait 1", "", "click main.Button1"}));
}

TEST_F(ScenarioFile, StandardInputIsReadWithinTheBounds) {
    struct Case {
        const char* what;
        std::string input;
        std::string message;  // empty: read
    };
    const std::string longest(headless::kMaxScenarioLineBytes, 'x');
    // Each "wait 10\n" is 8 bytes, so 2097152 of them fill 16777216 bytes exactly, and one more
    // line goes over.
    std::string largest;
    while (largest.size() + 8 <= headless::kMaxScenarioBytes) largest += "wait 10\n";
    const Case cases[] = {
        {"the longest line", longest + "\n", ""},
        {"a longer line", "wait 1\n" + longest + "x\nwait 1\n", "-: line 2: longer than 1048576"},
        {"a longer line without its end", "wait 1\n" + longest + "x", "-: line 2: longer than"},
        {"the largest input", largest, ""},
        {"a larger input", largest + "wait 10\n",
         "zubrix: cannot open scenario -: larger than 16777216"},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.input);
        err.str("");
        const auto lines = headless::readScenario("-", in, err);
        EXPECT_EQ(lines.has_value(), c.message.empty()) << c.what;
        // Only the start of the message is compared, so a case may give a shortened one.
        EXPECT_EQ(err.str().substr(0, c.message.size()), c.message) << c.what;
    }
}

}  // namespace

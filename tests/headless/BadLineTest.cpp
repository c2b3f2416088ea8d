// Lines a scenario may not have: the run stops with status 2 and names the line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "TempFolder.h"
#include "TestNames.h"
#include "app/Startup.h"

namespace {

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
    std::ofstream(file) << c.scenario;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(app::runScenario(file.string(), "zubrix", out, err), 2) << c.what;
    EXPECT_NE(err.str().find(c.line), std::string::npos) << c.what << ": " << err.str();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadLines,
    testing::Values(
        BadLine{"a negative wait", "wait -1\n", "line 1:"},
        BadLine{"a wait beyond the number range", "wait 9223372036854775808\n", "line 1:"},
        BadLine{"a wait that runs the clock over", "wait 1\nwait 9223372036854775807\n", "line 2:"},
        BadLine{"a wait to the clock's very end", "# the longest wait\nwait 9223372036854775807\n",
                "line 2:"},
        BadLine{"no command", "wait 1\njump main\n", "line 2:"}),
    [](const testing::TestParamInfo<BadLine>& info) { return testnames::camel(info.param.what); });

}  // namespace

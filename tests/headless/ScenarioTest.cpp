// Plays every scenario under tests/scenarios and compares its transcript with the expected one.
// NAME.scn is the scenario, NAME.out its expected transcript (standard output of
// `zubrix --headless NAME.scn`), and the files of the folder NAME.files, if there is one, are
// copied into the empty current directory the scenario runs in. The shipped files (news.txt,
// help.txt) are found beside the test program, as beside the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "app/Startup.h"

namespace fs = std::filesystem;

namespace {

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> scenarioNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(ZUBRIX_SCENARIO_DIR)) {
        if (entry.path().extension() == ".scn") names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

class Scenario : public testing::TestWithParam<std::string> {};

TEST_P(Scenario, TranscriptMatches) {
    const fs::path dir = ZUBRIX_SCENARIO_DIR;
    const std::string name = GetParam();
    // One folder per run and scenario: several builds may test at once.
    const fs::path work =
        fs::temp_directory_path() / ("zubrix-scenario-" + std::to_string(getpid()) + "-" + name);
    fs::remove_all(work);
    fs::create_directories(work);
    if (fs::is_directory(dir / (name + ".files"))) {
        fs::copy(dir / (name + ".files"), work, fs::copy_options::recursive);
    }
    const fs::path before = fs::current_path();
    fs::current_path(work);
    std::ostringstream out;
    std::ostringstream err;
    int status = app::runScenario((dir / (name + ".scn")).string(), "zubrix", out, err);
    fs::current_path(before);
    EXPECT_EQ(status, 0) << err.str();
    EXPECT_EQ(out.str(), readAll(dir / (name + ".out"))) << "scenario " << name;
    fs::remove_all(work);
}

INSTANTIATE_TEST_SUITE_P(All, Scenario, testing::ValuesIn(scenarioNames()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string n = info.param;
                             for (char& c : n) {
                                 if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                             }
                             return n;
                         });

}  // namespace

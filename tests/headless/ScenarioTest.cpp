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

#include <optional>

#include "FileBytes.h"
#include "Recording.h"
#include "ScenarioFolder.h"
#include "app/Startup.h"

namespace fs = std::filesystem;

namespace {

using testfiles::bytesOf;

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
    std::ostringstream out;
    std::ostringstream err;
    int status = 0;
    {
        const ScenarioFolder folder(name);
        status = app::runScenario((dir / (name + ".scn")).string(), "zubrix", out, err);
    }
    EXPECT_EQ(status, 0) << err.str();
    EXPECT_EQ(out.str(), bytesOf(dir / (name + ".out"))) << "scenario " << name;
}

// Every action of the scenario, recorded and replayed from the same files, ends in the same state.
TEST_P(Scenario, ItsRecordingReplaysToTheSameState) {
    const std::string name = GetParam();
    ScenarioFolder folder(name, "recording");
    const std::optional<std::string> recording =
        testrecording::record(fs::path(ZUBRIX_SCENARIO_DIR) / (name + ".scn"));
    ASSERT_TRUE(recording);
    folder.refill();
    const fs::path file =
        folder.path().parent_path() / (folder.path().filename().string() + ".scn");
    std::ofstream(file) << *recording;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(app::checkRecording(file.string(), "zubrix", out, err), 0)
        << err.str() << "recording:\n"
        << *recording;
    EXPECT_EQ(err.str().find("files differ"), std::string::npos) << err.str();
    fs::remove(file);
}

// A recording sent by mail or saved by an editor (a byte order mark, CR LF line ends, trailing
// blanks stripped) checks as it was written, a name typed with a blank at its end included.
TEST(Recording, ChecksTheSameAfterMailAndEditors) {
    const ScenarioFolder folder("mailed", "recording");
    const fs::path scenario = folder.path() / "game.scn";
    std::ofstream(scenario) << "click form1.Button2\nclear form1.Edit1\ntype form1.Edit1 zorvik\n"
                               "edit form1.Edit1 \"zorvik \"\nclick form1.Button1\nwait 1500\n";
    const std::optional<std::string> recording = testrecording::record(scenario);
    ASSERT_TRUE(recording);
    ASSERT_NE(recording->find("\nedit form1.Edit1 \"zorvik \"\n"), std::string::npos) << *recording;
    std::istringstream lines(*recording);
    std::string mailed = "\xEF\xBB\xBF";
    for (std::string line; std::getline(lines, line);) {
        mailed += line.substr(0, line.find_last_not_of(" \t") + 1) + "\r\n";
    }
    const fs::path file = folder.path() / "mailed.scn";
    std::ofstream(file, std::ios::binary) << mailed;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(app::checkRecording(file.string(), "zubrix", out, err), 0) << err.str() << mailed;
    EXPECT_NE(err.str().find("the final state is the recorded one"), std::string::npos);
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

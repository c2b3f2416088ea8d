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
#include "ScenarioFolder.h"
#include "app/Session.h"
#include "app/Startup.h"
#include "headless/HeadlessPlatform.h"
#include "headless/Recorder.h"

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

// Plays the scenario with the recorder listening, as the window records a game; returns the
// recording, or nothing for a scenario that stops on a bad line.
std::optional<std::string> record(const fs::path& scenario) {
    std::ifstream in(scenario);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::ostringstream transcript;
    std::ostringstream recording;
    headless::HeadlessPlatform platform(std::move(lines), transcript);
    app::Session session(platform, "zubrix");
    headless::Recorder recorder(session.app(), recording);
    try {
        session.createWindows();
        session.run();
        recorder.finish();
    } catch (const headless::ScenarioError&) {
        return std::nullopt;
    }
    return recording.str();
}

// Every action of the scenario, recorded and replayed from the same files, ends in the same state.
TEST_P(Scenario, ItsRecordingReplaysToTheSameState) {
    const std::string name = GetParam();
    ScenarioFolder folder(name, "recording");
    const std::optional<std::string> recording =
        record(fs::path(ZUBRIX_SCENARIO_DIR) / (name + ".scn"));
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

INSTANTIATE_TEST_SUITE_P(All, Scenario, testing::ValuesIn(scenarioNames()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string n = info.param;
                             for (char& c : n) {
                                 if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                             }
                             return n;
                         });

}  // namespace

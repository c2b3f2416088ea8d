// No replay changes the receiver's files: a scenario run writes for real only in the folder it
// runs in, a checked recording writes nothing at all; what a replay wrote it reads back; and a
// recording carries the files it read and names paths by the home folder, so it checks in another
// home and another folder with its saved game gone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "../FileBytes.h"
#include "../TempFolder.h"
#include "../headless/Recording.h"
#include "app/Startup.h"

namespace fs = std::filesystem;

namespace {

// A scratch area: two home folders, two folders to run in, and a folder elsewhere holding a
// saved game. HOME and XDG_DATA_HOME point into it while it lives.
struct ReplayFiles : testing::Test {
    const fs::path root =
        fs::temp_directory_path() / ("zubrix-replay-files-" + std::to_string(getpid()));
    const fs::path elsewhere = root / "elsewhere";
    const fs::path before = fs::current_path();
    std::optional<std::string> home = variable("HOME");
    std::optional<std::string> data = variable("XDG_DATA_HOME");

    static std::optional<std::string> variable(const char* name) {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
    static void restore(const char* name, const std::optional<std::string>& value) {
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }

    void SetUp() override {
        for (const char* folder : {"home1", "home2", "run1", "run2", "elsewhere"}) {
            fs::create_directories(root / folder);
        }
        fs::copy_file(fs::path(ZUBRIX_SCENARIO_DIR) / "main_hardware_refusal.files" / "1.sav",
                      elsewhere / "keep.sav");
        enter("home1", "run1");
    }
    void TearDown() override {
        fs::current_path(before);
        restore("HOME", home);
        restore("XDG_DATA_HOME", data);
    }
    void enter(const char* homeFolder, const char* runFolder) const {
        ::setenv("HOME", (root / homeFolder).c_str(), 1);
        ::setenv("XDG_DATA_HOME", (root / homeFolder / ".local" / "share").c_str(), 1);
        fs::current_path(root / runFolder);
    }

    // Every file under the scratch area with its bytes.
    std::map<std::string, std::string> snapshot() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (entry.is_regular_file()) {
                files[fs::relative(entry.path(), root).string()] = testfiles::bytesOf(entry.path());
            }
        }
        return files;
    }

    // Saves elsewhere, in the home folder and here, loads the saved game elsewhere, then the one
    // the replay saved elsewhere itself: the money comes back to what was saved.
    std::string scenario() const {
        const std::string away = elsewhere.string();
        return "click form1.Button2\nclick form1.Button1\nwait 1\n"
               "menu main.N11\nfile " +
               away +
               "/new.sav\n"
               "menu main.N11\nfile " +
               (root / "home1" / "home.sav").string() +
               "\n"
               "menu main.N11\nfile inside.sav\n"
               "menu main.N18\nfile " +
               away +
               "/keep.sav\nstate\n"
               "key main Ctrl+L\nfile " +
               away + "/new.sav\nstate\n";
    }
};

TEST_F(ReplayFiles, AScenarioWritesForRealOnlyInItsOwnFolder) {
    std::ofstream(root / "game.scn") << scenario();
    auto expected = snapshot();
    std::ostringstream out, err;
    ASSERT_EQ(app::runScenario((root / "game.scn").string(), "zubrix", out, err), 0) << err.str();
    EXPECT_EQ(out.str().find("message error"), std::string::npos) << out.str();
    const auto after = snapshot();
    ASSERT_TRUE(after.contains("run1/inside.sav"));
    expected["run1/inside.sav"] = after.at("run1/inside.sav");
    EXPECT_EQ(after, expected);
    std::istringstream transcript(out.str());
    std::vector<std::string> states;
    for (std::string line; std::getline(transcript, line);) {
        if (line.starts_with("main.money=")) states.push_back(line);
    }
    ASSERT_EQ(states.size(), 2u);
    EXPECT_NE(states[0], states[1]) << "the saved game elsewhere was not read back";
}

TEST_F(ReplayFiles, ACheckedRecordingWritesNothingAndNeedsNoFileOfTheRecorders) {
    std::ofstream(root / "game.scn") << scenario();
    const std::optional<std::string> recording = testrecording::record(root / "game.scn");
    ASSERT_TRUE(recording);
    EXPECT_EQ(recording->find((root / "home1").string()), std::string::npos)
        << "the recorder's home folder shows:\n"
        << *recording;
    EXPECT_NE(recording->find("\nfile ~/home.sav\n"), std::string::npos) << *recording;
    EXPECT_NE(recording->find("# file wrote \"~/home.sav\""), std::string::npos);
    std::ofstream(root / "recording.scn") << *recording;
    // The receiver: another home, another folder, and the loaded saved game is not there.
    fs::remove(elsewhere / "keep.sav");
    enter("home2", "run2");
    const auto expected = snapshot();
    std::ostringstream out, err;
    EXPECT_EQ(app::checkRecording((root / "recording.scn").string(), "zubrix", out, err), 0)
        << err.str() << out.str();
    EXPECT_EQ(err.str().find("files differ"), std::string::npos) << err.str();
    EXPECT_EQ(snapshot(), expected);
}

// A file note edited by hand, down to a word or to nothing, is a file that differs, not a stop.
TEST_F(ReplayFiles, AFileNoteEditedByHandIsNamedAsDiffering) {
    std::ofstream(root / "game.scn") << scenario();
    const std::optional<std::string> recording = testrecording::record(root / "game.scn");
    ASSERT_TRUE(recording);
    const std::string note = "# file wrote \"~/home.sav\"";
    const std::size_t at = recording->find(note);
    ASSERT_NE(at, std::string::npos) << *recording;
    const std::size_t end = recording->find('\n', at);
    for (const char* edited : {"# file wrote", "# file ", "# file wrote\"~/home.sav\""}) {
        std::string changed = *recording;
        changed.replace(at, end - at, edited);
        std::ofstream(root / "recording.scn") << changed;
        std::ostringstream out, err;
        EXPECT_EQ(app::checkRecording((root / "recording.scn").string(), "zubrix", out, err), 0)
            << edited << ": " << err.str();
        EXPECT_NE(err.str().find("check: the replay's files differ from the recording's: "
                                 "recorded " +
                                 std::string(edited).substr(7)),
                  std::string::npos)
            << edited << ": " << err.str();
    }
}

// A save onto a path the disk would refuse fails in the overlay too.
TEST_F(ReplayFiles, TheOverlaySeesTheRealFiles) {
    fs::create_directories(root / "run1" / "folder.sav");
    std::ofstream(root / "game.scn") << "click form1.Button2\nclick form1.Button1\nwait 1\n"
                                        "menu main.N11\nfile "
                                     << (elsewhere / "missing" / "x.sav").string()
                                     << "\nanswer OK\n"
                                        "menu main.N11\nfile "
                                     << (elsewhere / "keep.sav" / "x.sav").string()
                                     << "\nanswer OK\n"
                                        "menu main.N11\nfile "
                                     << (root / "run1" / "folder.sav").string() << "\nanswer OK\n";
    const auto expected = snapshot();
    for (int run = 0; run < 2; ++run) {
        std::ostringstream out, err;
        ASSERT_EQ(app::runScenario((root / "game.scn").string(), "zubrix", out, err), 0);
        std::istringstream transcript(out.str());
        int errors = 0;
        for (std::string line; std::getline(transcript, line);) {
            errors += line.find(" message error ") != std::string::npos;
        }
        EXPECT_EQ(errors, 3) << out.str();
        EXPECT_EQ(snapshot(), expected);
        fs::current_path(root / "run2");  // now every target lies outside the folder run in
    }
}

}  // namespace

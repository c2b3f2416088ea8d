// The help window reads help.txt at each opening. A scenario always finds the copy shipped beside
// the program, so the cases of a changed and of a missing file are played here, with the program's
// folder pointed at an empty one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "TempFolder.h"
#include "app/Session.h"
#include "headless/HeadlessPlatform.h"
#include "info/Thelp.h"
#include "state/TextFile.h"

namespace fs = std::filesystem;

namespace {

class HelpFile : public testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(dir_ / "program");
        dir_.enter();
        state::setProgramDirectory((dir_ / "program").string());
        session_.createWindows();
        if (fs::exists(state::findDataFile("help.txt"))) {
            GTEST_SKIP() << "an installed help.txt is found: " << state::findDataFile("help.txt");
        }
    }

    void TearDown() override { app::initProgram(session_.app(), "zubrix"); }

    static void writeHelp(const std::string& bytes) {
        std::ofstream("help.txt", std::ios::binary) << bytes;
    }

    game::Thelp& help() { return session_.game().get<game::Thelp>(); }

    // The one message box that may open is answered at once.
    std::ostringstream out_;
    headless::HeadlessPlatform platform_{{"answer OK"}, out_};
    app::Session session_{platform_, "zubrix"};
    testfiles::TempFolder dir_{"help"};
};

TEST_F(HelpFile, IsReadAfreshAtEachOpening) {
    writeHelp("first\r\n");
    help().FormActivate();
    EXPECT_EQ(help().Memo1.lines(), std::vector<std::string>{"first"});

    writeHelp("second\r\nthird\r\n");
    help().FormActivate();
    EXPECT_EQ(help().Memo1.lines(), (std::vector<std::string>{"second", "third"}));
    EXPECT_EQ(out_.str().find("message"), std::string::npos) << out_.str();
}

TEST_F(HelpFile, MissingFileShowsTheErrorAndLeavesTheHelpEmpty) {
    writeHelp("old text\r\n");
    help().FormActivate();
    ASSERT_FALSE(help().Memo1.lines().empty());

    fs::remove("help.txt");
    help().FormActivate();
    EXPECT_TRUE(help().Memo1.lines().empty());
    EXPECT_NE(out_.str().find("t=0 message error \"Error\" \"Не вижу файла help.txt\" OK\n"),
              std::string::npos)
        << out_.str();
}

}  // namespace

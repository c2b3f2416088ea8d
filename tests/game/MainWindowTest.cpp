// What the main window's rules do to things a transcript does not show: fonts and colours of the
// panel's controls, the stay-on-top style of the windows, the bytes of a saved game, the full
// file names in the file errors, the news file that is not there at all, and the money after a
// million answered with No. Each test plays scenario lines in a fresh working folder and then
// looks at the windows, which outlive the run.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "GameRun.h"
#include "TempFolder.h"
#include "app/Game.h"
#include "economy/TForm14.h"
#include "economy/TForm4.h"
#include "economy/Tbank.h"
#include "economy/Thard.h"
#include "economy/Tsoft.h"
#include "headless/HeadlessPlatform.h"
#include "info/Thelp.h"
#include "info/Tmail_author.h"
#include "internet/Taska.h"
#include "internet/Tinternet.h"
#include "shell/Tmain.h"
#include "shell/Tpause.h"
#include "state/TextFile.h"

namespace fs = std::filesystem;

namespace {

// Plays scenario lines through the whole game, then checks the windows themselves, the files left
// in the working folder or the printed transcript. SetUp enters a temporary folder first, so
// relative names such as game.sav land inside it. Each call of play builds a new run and adds its
// output to the transcript; game and main reach into the run made last, so a test may use them
// only after play. The fixture holds that run until the test ends, which keeps its windows
// readable.
class MainWindow : public testing::Test {
protected:
    void SetUp() override { work_.enter(); }

    // Starts the game as Anonymous, then plays the lines; `setUp` runs once the program's folders
    // are known and before any window is created.
    void play(
        std::vector<std::string> lines, const std::function<void()>& setUp = [] {}) {
        lines.insert(lines.begin(), testing_game::kStart.begin(), testing_game::kStart.end());
        // The old run is destroyed before the next is built; assignment alone would construct the
        // second game while the first still existed.
        run_.reset();
        run_ = std::make_unique<testing_game::GameRun>(std::move(lines), setUp);
        // Appended, so after two plays the transcript holds both runs, and a search can match text
        // of the earlier one.
        transcript_ += run_->play();
    }

    game::Game& game() { return run_->game(); }
    game::Tmain& main() { return game().get<game::Tmain>(); }
    const std::string& transcript() const { return transcript_; }

    // Declared before the run and so destroyed after it: the game is gone before its folder object
    // is.
    testfiles::TempFolder work_{"main"};
    std::string transcript_;
    std::unique_ptr<testing_game::GameRun> run_;
};

const forms::Font kCourier{
    "Courier", 11, false, false, false, false, forms::clWindowText, forms::kRussianCharset};
const forms::Font kTealCourier{"Courier", 11,    false,         false,
                               false,     false, forms::clTeal, forms::kRussianCharset};

// The pointers lead into the window given, so they are good only until the next play replaces the
// run.
std::vector<forms::Control*> panelFontTakers(game::Tmain& m) {
    return {&m.Button3, &m.Button4,    &m.Button5,   &m.Button6, &m.SpeedButton1,
            &m.Label20, &m.StatusBar1, &m.GroupBox1, &m.Label2,  &m.comp};
}

std::vector<forms::Control*> ownTealFont(game::Tmain& m) {
    return {&m.Label1,  &m.Label10, &m.Label13, &m.work,    &m.money,  &m.Label12,
            &m.Label16, &m.free,    &m.Label18, &m.Label17, &m.Label19};
}

TEST_F(MainWindow, FontGoesToThePanelAndTheControlsWithoutAFontOfTheirOwn) {
    play({"menu main.N4", "font 14 #FF0000 bi Arial", "menu main.N4", "cancel"});
    // The scenario's font line, field by field: Arial, 14, bold and italic from "bi", the other
    // two flags false. The colour 0xFF0000 also pins the byte order, since red and blue swapped
    // would give 0x0000FF. The charset becomes the default one, no longer the Russian one.
    forms::Font chosen{"Arial", 14, true, true, false, false, 0xFF0000, forms::kDefaultCharset};
    EXPECT_EQ(main().Panel1.font(), chosen);
    for (forms::Control* c : panelFontTakers(main())) EXPECT_EQ(c->font(), chosen) << c->name();
    for (forms::Control* c : ownTealFont(main())) EXPECT_EQ(c->font(), kTealCourier) << c->name();
    // These two buttons are in neither list: they keep Courier in the window text colour, unlike
    // Button3 to Button6.
    EXPECT_EQ(main().Button1.font(), kCourier);
    EXPECT_EQ(main().Button2.font(), kCourier);
    // The dialog opens on its last choice; the cancelled second opening changed nothing.
    EXPECT_EQ(main().FontDialog1.font, chosen);
}

TEST_F(MainWindow, FontDialogStartsOnTheSystemFontAndACancelChangesNothing) {
    play({"menu main.N4", "cancel"});
    EXPECT_EQ(main().FontDialog1.font, forms::Font{});
    EXPECT_EQ(main().Panel1.font(), kCourier);
}

TEST_F(MainWindow, ColourGoesToThePanelAndItsLabelsButNotToTheButtons) {
    play({"menu main.N5", "color #00FF00", "menu main.N5", "cancel"});
    EXPECT_EQ(main().Panel1.color(), 0x00FF00u);
    // The money label keeps its own font in the font test, yet it takes the panel's colour here:
    // the two properties spread by different rules.
    for (forms::Control* c : std::vector<forms::Control*>{&main().money, &main().Label20,
                                                          &main().GroupBox1, &main().comp}) {
        EXPECT_EQ(c->color(), 0x00FF00u) << c->name();
    }
    for (forms::Control* c : std::vector<forms::Control*>{
             &main().Button1, &main().Button2, &main().Button3, &main().Button4, &main().Button5,
             &main().Button6, &main().SpeedButton1, &main().StatusBar1}) {
        // Button3 to Button6, SpeedButton1 and StatusBar1 take the panel's font but not its
        // colour.
        EXPECT_EQ(c->color(), forms::clBtnFace) << c->name();
    }
}

// The colour dialog opens on the panel's colour: its design colour, then the colour last chosen.
TEST_F(MainWindow, ColourDialogOpensOnThePanelsColour) {
    play({"menu main.N5", "cancel"});
    EXPECT_EQ(main().ColorDialog1.color, forms::clMenu);
    EXPECT_EQ(main().Panel1.color(), forms::clMenu);
}

TEST_F(MainWindow, StayOnTopChangesTheEightWindowsTogetherAndNoOther) {
    play({"menu main.StayOnTop1"});
    using game::WindowId;
    std::vector<const forms::Form*> eight;
    for (WindowId id :
         {WindowId::main, WindowId::pause, WindowId::Form4, WindowId::hard, WindowId::soft,
          WindowId::internet, WindowId::mail_author, WindowId::bank}) {
        eight.push_back(&game().window(id));
    }
    for (const forms::Form* w : eight) EXPECT_TRUE(w->stayOnTop()) << w->name();
    // The others are told apart by address, so a rule that raised every window would fail here.
    for (const auto& w : game().windows()) {
        if (std::find(eight.begin(), eight.end(), w.get()) == eight.end()) {
            EXPECT_FALSE(w->stayOnTop()) << w->name();
        }
    }
}

TEST_F(MainWindow, StayOnTopPickedTwiceLeavesEveryWindowNormal) {
    // The first pick comes from the menu, the second from the shortcut. Both must reach the same
    // toggle: a dead shortcut would leave the eight windows on top.
    play({"menu main.StayOnTop1", "key main Ctrl+T"});
    for (const auto& w : game().windows()) EXPECT_FALSE(w->stayOnTop()) << w->name();
}

TEST_F(MainWindow, SavedGameIsWindows1251WithCrLfAfterTheHeaderLine) {
    play({"wait 1", "menu main.N11", "file game.sav"});
    // Opened as binary, so that no platform turns CR LF into a single line feed before the
    // comparison.
    std::ifstream in("game.sav", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string no = "\xED\xE5\xF2\r\n";  // "нет"
    // Thirteen lines: the header, money 101, 0, an empty job, the interval 1000 and eight slots
    // still without equipment or software. The last line ends in CR LF too.
    EXPECT_EQ(bytes, "Memo1\r\n101\r\n0\r\n\r\n1000\r\n" + no + no + no + no + no + no + no + no);
    EXPECT_FALSE(fs::exists("game.sav.zubrix-tmp"));
}

TEST_F(MainWindow, FileErrorsNameTheFullPathOfARelativeName) {
    play({"menu main.N18", "file sub/../none.sav", "answer OK", "menu main.N19",
          "file no-folder/game.sav", "answer OK", "menu main.N27", "file none.txt", "answer OK"});
    // The scenario asks for sub/../none.sav, and sub is never created here. The message must name
    // none.sav directly in the working folder, so the path is normalised and not merely joined.
    const std::string full = (work_ / "none.sav").string();
    const std::string folder = (work_ / "no-folder" / "game.sav").string();
    const std::string text = (work_ / "none.txt").string();
    EXPECT_NE(transcript().find("\"Cannot open file " + full + ".\""), std::string::npos)
        << transcript();
    EXPECT_NE(transcript().find("\"Cannot create file " + folder + ".\""), std::string::npos)
        << transcript();
    EXPECT_NE(transcript().find("\"Cannot open file " + text + ".\""), std::string::npos)
        << transcript();
}

TEST_F(MainWindow, MissingNewsShowTheErrorBoxAndLeaveTheLineStill) {
    const fs::path empty = work_ / "program";
    fs::create_directories(empty);
    state::setProgramDirectory(empty.string());
    // Getting the bare name back counts as not found. With any other result a real file would be
    // read and the expected error would not come, so the test is skipped.
    if (state::findDataFile("news.txt") != "news.txt") {
        GTEST_SKIP() << "news.txt of an installed game is found";
    }
    // The folder is set again in the callback because the run sets up the program's folders
    // itself; this is the last moment before the windows are created.
    play({"wait 100"}, [&empty] { state::setProgramDirectory(empty.string()); });
    EXPECT_NE(transcript().find("t=0 message error \"zubrix\" \"Cannot open file news.txt.\" OK"),
              std::string::npos)
        << transcript();
    EXPECT_EQ(main().Label20.caption(), "");
    EXPECT_FALSE(main().Timer3.timerEnabled());
    EXPECT_EQ(main().caption(), "ZIZAV-Anonymous");
}

TEST_F(MainWindow, MillionAnsweredNoLeavesMoneyZero) {
    for (const char* answer : {"answer No", "answer Esc"}) {
        state::writeTextFile("million.sav", {"Memo1", "1000000", "0", "", "1000", "нет", "нет",
                                             "нет", "нет", "нет", "нет", "нет", "нет"});
        // The file brings the money to 1000000, and the pointer passes over the panel before the
        // answer is given. Both No and Esc must count as a refusal, each in a game of its own.
        play({"menu main.N18", "file million.sav", "hover main.Panel1", answer});
        EXPECT_TRUE(run_->app().ended()) << answer;
        EXPECT_EQ(main().money.caption(), "0") << answer;
    }
}

}  // namespace

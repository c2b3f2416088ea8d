// A saved game of any bytes, loaded the three ways the game has (the menu item, its shortcut, the
// main window's popup menu), then played for two seconds with its job running; and its lines read
// straight into the game's state (game/SavedGame.h), which a save must then write back as they
// were read (the wage interval as its number). Built with ZUBRIX_FUZZ_LONG_PLAY (the
// SavedGameLong harness) it is loaded by the menu only and played for twenty seconds: a job of a
// millisecond a tick (a saved game's interval) then runs twenty thousand ticks, more than enough
// for a box at every tick to nest as deep as the stack allows.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "FuzzRig.h"
#include "app/Session.h"
#include "game/SavedGame.h"
#include "headless/HeadlessPlatform.h"
#include "shell/Tmain.h"
#include "state/NumberText.h"
#include "state/TextFile.h"

namespace {

#ifdef ZUBRIX_FUZZ_LONG_PLAY
const char* const kWays[] = {"menu main.N14"};
constexpr const char* kPlay = "wait 20000\n";
#else
const char* const kWays[] = {"menu main.N14", "key main Ctrl+L", "menu main.N18"};
constexpr const char* kPlay = "wait 2000\n";
#endif

// One game whose state the lines are read into, made once.
app::Session* session = nullptr;

// The file's lines as the main window's save buffer holds them, read into the state and saved
// again.
void readStraight() {
    const std::optional<std::string> text = state::readTextFile("game.sav");
    if (!text) return;
    game::Tmain& main = session->game().get<game::Tmain>();
    main.Memo1.setText(*text);
    std::vector<std::string> lines = main.Memo1.lines();
    try {
        game::loadSavedLines(lines, session->game().state());
    } catch (const forms::Failure&) {
        return;  // an interval that is no number
    }
    lines.resize(13);
    lines[4] = state::toText(state::toInt(lines[4]));
    if (game::savedLines(lines[0], session->game().state()) != lines) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzrig::enterScratchFolder();
    static std::ostringstream transcript;
    static headless::HeadlessPlatform platform({}, transcript);
    static app::Session game(platform, "zubrix");
    game.createWindows();
    session = &game;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzrig::writeFile("game.sav", fuzzrig::bytes(data, size));
    readStraight();
    for (const char* way : kWays) {
        fuzzrig::playScenario(std::string("click form1.Button2\nclick form1.Button1\n") + way +
                              "\nfile game.sav\nanswer OK\nmenu main.N20\npress pause.BitBtn1\n" +
                              kPlay + "answer OK\nstate\n");
    }
    return 0;
}

// A saved game of any bytes, loaded the three ways the game has (the menu item, its shortcut, the
// main window's popup menu), then played for two seconds with its job running. Built with
// ZUBRIX_FUZZ_LONG_PLAY (the SavedGameLong harness) it is loaded by the menu only and played for
// twenty seconds: a job of a millisecond a tick (a saved game's interval) then runs twenty
// thousand ticks, more than enough for a box at every tick to nest as deep as the stack allows.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzRig.h"

namespace {
#ifdef ZUBRIX_FUZZ_LONG_PLAY
const char* const kWays[] = {"menu main.N14"};
constexpr const char* kPlay = "wait 20000\n";
#else
const char* const kWays[] = {"menu main.N14", "key main Ctrl+L", "menu main.N18"};
constexpr const char* kPlay = "wait 2000\n";
#endif
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzrig::enterScratchFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzrig::writeFile("game.sav", fuzzrig::bytes(data, size));
    for (const char* way : kWays) {
        fuzzrig::playScenario(std::string("click form1.Button2\nclick form1.Button1\n") + way +
                              "\nfile game.sav\nanswer OK\nmenu main.N20\npress pause.BitBtn1\n" +
                              kPlay + "answer OK\nstate\n");
    }
    return 0;
}

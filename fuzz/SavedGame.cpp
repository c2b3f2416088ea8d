// A saved game of any bytes, loaded the three ways the game has (the menu item, its shortcut, the
// main window's popup menu), then played for two seconds with its job running.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzRig.h"

namespace {
const char* const kWays[] = {"menu main.N14", "key main Ctrl+L", "menu main.N18"};
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzrig::enterScratchFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzrig::writeFile("game.sav", fuzzrig::bytes(data, size));
    for (const char* way : kWays) {
        fuzzrig::playScenario(std::string("click form1.Button2\nclick form1.Button1\n") + way +
                              "\nfile game.sav\nanswer OK\nmenu main.N20\npress pause.BitBtn1\n"
                              "wait 2000\nanswer OK\nstate\n");
    }
    return 0;
}

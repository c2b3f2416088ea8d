// The software catalogue item by item: which computers enable it, where it stands, how much
// space it takes and what its installation records. Each case plays the whole game from a start
// whose computer, hard disk and free space the test sets.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "GameRun.h"
#include "shell/Tmain.h"

namespace {

using testing_game::play;

// Plays a complete game for each case and reads the outcome from its printed transcript, not from
// the windows. The item table serves both tests: the first asks which items each computer enables,
// the second installs every item alone in a fresh game. A callback sets the equipment in the main
// window, the start lines go before the test's commands, and the answers are then picked out of
// the transcript by control or field name.
struct Item {
    const char* control;
    const char* caption;
    int left;
    int top;
    int size;
    const char* records;  // the field that gets the caption, or the games button it enables
};

// Six systems, six antivirus programs and six games. Button numbers follow no order and places
// repeat, as 11, 19 does for DOS and Aidstest, so the caption is what identifies a row.
const Item kItems[] = {
    {"Button1", "DOS", 11, 19, 25, "main.os"},
    {"Button2", "Винда3.1", 11, 35, 50, "main.os"},
    {"Button5", "Виндовоз95", 11, 51, 100, "main.os"},
    {"Button6", "WINDOWS98", 11, 64, 200, "main.os"},
    {"Button7", "Глюк2000", 11, 83, 300, "main.os"},
    {"Button8", "WindowsNT", 11, 99, 325, "main.os"},
    {"Button4", "Aidstest", 11, 19, 5, "main.prg"},
    {"Button9", "Доктор", 11, 35, 25, "main.prg"},
    {"Button10", "NAV", 11, 51, 50, "main.prg"},
    {"Button11", "AVP", 11, 67, 75, "main.prg"},
    {"Button12", "AVPGOLD", 11, 83, 100, "main.prg"},
    {"Button13", "NAV2000", 11, 99, 125, "main.prg"},
    {"Button3", "pacman", 19, 19, 5, "games.Button1"},
    {"Button14", "Шары", 19, 32, 5, "games.Button2"},
    {"Button16", "Дум", 19, 51, 25, "games.Button3"},
    {"Button18", "Hexen2", 19, 67, 50, "games.Button4"},
    {"Button19", "HalFLife", 19, 83, 250, "games.Button5"},
    {"Button20", "Carmageddon", 19, 99, 300, "games.Button6"},
};

const char* const kGameButtons[] = {"games.Button1", "games.Button2", "games.Button3",
                                    "games.Button4", "games.Button5", "games.Button6"};

// Sets the equipment a player would have bought in the hardware shop.
auto owning(std::string computer, std::string free = "1000") {
    // Captured by copy, as the callback runs after this function has returned.
    return [computer, free](game::Game& g) {
        g.get<game::Tmain>().comp.setCaption(computer);
        g.get<game::Tmain>().vint.setCaption("Quantum 1.0");
        // The default of 1000 exceeds the largest size in the table, 325, so any single item fits.
        g.get<game::Tmain>().free.setCaption(free);
    };
}

std::vector<std::string> startThen(const std::vector<std::string>& commands) {
    std::vector<std::string> lines = testing_game::kStart;
    lines.insert(lines.end(), commands.begin(), commands.end());
    return lines;
}

// The answer of `print NAME` or the value of `state`'s NAME in a transcript: what follows the
// name and its separator.
std::string answer(const std::string& transcript, const std::string& name) {
    std::istringstream in(transcript);
    for (std::string line; std::getline(in, line);) {
        // The separator is part of the match, so that soft.Button1 does not pick up the line of
        // soft.Button10. The first matching line wins.
        if (line.starts_with(name + " ") || line.starts_with(name + "=")) {
            return line.substr(name.size() + 1);
        }
    }
    // Carries no enabled mark, so a control that was never printed reads as not enabled.
    return "(not printed)";
}

bool enabled(const std::string& transcript, const std::string& name) {
    return answer(transcript, name).find(" enabled=1 ") != std::string::npos;
}

TEST(SoftCatalogue, EachComputerEnablesTheItemsOfItselfAndOfTheWeakerOnes) {
    struct Case {
        const char* computer;
        std::set<std::string> enabled;  // captions
    };
    const std::set<std::string> k286 = {"DOS", "Aidstest", "pacman"};
    // The base is taken by value: each stronger computer extends a copy, and the weaker one's set
    // stays as it was.
    auto with = [](std::set<std::string> base, std::set<std::string> more) {
        base.insert(more.begin(), more.end());
        return base;
    };
    const auto k386 = with(k286, {"Доктор", "Шары"});
    const auto k486 = with(k386, {"Винда3.1", "NAV", "Дум"});
    const auto kIbm = with(k486, {"Виндовоз95", "AVP"});
    const auto kPentium = with(kIbm, {"WINDOWS98", "AVPGOLD", "Hexen2"});
    const auto kPentium2 = with(kPentium, {"Глюк2000", "NAV2000", "HalFLife"});
    const auto kPentium3 = with(kPentium2, {"Carmageddon"});
    const auto kServer = with(kPentium3, {"WindowsNT"});
    // The last three texts match no computer exactly. Other case, extra text after a known name or
    // no text at all must enable nothing.
    const Case cases[] = {
        {"286", k286},
        {"386", k386},
        {"486", k486},
        {"ibm", kIbm},
        {"Pentium", kPentium},
        {"Pentium2", kPentium2},
        {"Pentium3", kPentium3},
        {"Server", kServer},
        {"pentium", {}},
        {"Pentium 4", {}},
        {"", {}},
    };
    // Checks the expectations themselves: the sets grow 3, 5, 8, 10, 13, 16, 17, 18. A caption
    // entered twice would vanish in the set and leave fewer than 18.
    ASSERT_EQ(kServer.size(), 18u);
    std::vector<std::string> commands = {"click main.Button3"};
    for (const Item& item : kItems) commands.push_back(std::string("print soft.") + item.control);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("computer \"") + c.computer + "\"");
        const std::string transcript = play(startThen(commands), owning(c.computer));
        for (const Item& item : kItems) {
            EXPECT_EQ(enabled(transcript, std::string("soft.") + item.control),
                      c.enabled.count(item.caption) == 1)
                << item.caption;
        }
    }
}

TEST(SoftCatalogue, EveryItemAtItsPlaceTakesItsSizeAndRecordsItself) {
    for (const Item& item : kItems) {
        SCOPED_TRACE(item.caption);
        const std::string control = std::string("soft.") + item.control;
        // The order matters: the item is printed before the click, as the shop offers it, and the
        // wait lets the setup window finish before the state is read.
        std::vector<std::string> commands = {
            "click main.Button3", "print " + control, "click " + control, "wait 1000", "state",
            "print soft.mb"};
        for (const char* button : kGameButtons) commands.push_back(std::string("print ") + button);
        // Server is the one computer that enables all the items, WindowsNT included.
        const std::string transcript = play(startThen(commands), owning("Server"));

        EXPECT_EQ(answer(transcript, control),
                  "caption=\"" + std::string(item.caption) + "\" enabled=1 visible=1 left=" +
                      std::to_string(item.left) + " top=" + std::to_string(item.top));
        EXPECT_TRUE(answer(transcript, "soft.mb")
                        .starts_with("caption=\"" + std::to_string(item.size) + "\" "));
        // For DOS, 1000 - 25 leaves "975"; the quotes belong to the printed value.
        EXPECT_EQ(answer(transcript, "main.free"), "\"" + std::to_string(1000 - item.size) + "\"");
        for (const char* field : {"main.os", "main.prg"}) {
            // DOS must appear in main.os and leave main.prg untouched; a game such as pacman
            // leaves both untouched. Making one side a std::string compares the text, where two
            // plain pointers would compare addresses.
            EXPECT_EQ(answer(transcript, field), field == std::string(item.records)
                                                     ? "\"" + std::string(item.caption) + "\""
                                                     : "\"нет\"")
                << field;
        }
        for (const char* button : kGameButtons) {
            EXPECT_EQ(enabled(transcript, button), button == std::string(item.records)) << button;
        }
        // Searched as one string, so nothing may be printed between the two lines, and the setup
        // window must stay for exactly 1000 ms.
        EXPECT_NE(transcript.find("t=0 show setup\nt=1000 hide setup\n"), std::string::npos)
            << transcript;
    }
}

}  // namespace

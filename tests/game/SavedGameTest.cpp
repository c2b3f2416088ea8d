// The saved game's lines: what a save writes from the state and what a load reads back into it,
// on the game's own fields.
#include "game/SavedGame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameRun.h"
#include "forms/Types.h"

namespace {

using Lines = std::vector<std::string>;

const Lines kSave = {"header", "1234", "500", "Босс",  "1",   "Pentium", "Quantum 1.0",
                     "8Mb",    "нет",  "нет", "Win95", "нет", "TS"};

// The state's twelve values, as a save would write them after the header "header".
Lines valuesOf(game::GameState& state) { return game::savedLines("header", state); }

TEST(SavedGame, ALoadThenASaveGivesTheSameLines) {
    testing_game::GameRun run({});
    game::GameState& state = run.game().state();
    game::loadSavedLines(kSave, state);
    EXPECT_EQ(valuesOf(state), kSave);
    EXPECT_EQ(state.wage.interval(), 1);
    EXPECT_EQ(state.mdm.caption(), "TS");
}

// A short file leaves the slots it lacks empty; a missing interval, or one that is no number,
// stops the load after the job, as the game's own load does.
TEST(SavedGame, ALoadReadsWhatTheFileHas) {
    struct Case {
        const char* name;
        Lines lines;
        Lines values;  // then, as a save writes them
        bool fails;
    };
    const Lines untouched = {"нет", "нет", "нет", "нет", "нет", "нет", "нет", "нет"};
    auto then = [](Lines head, const Lines& slots) {
        head.insert(head.end(), slots.begin(), slots.end());
        return head;
    };
    const Case cases[] = {
        {"five lines",
         {"h", "10", "20", "job", "3"},
         then({"header", "10", "20", "job", "3"}, Lines(8, "")),
         false},
        {"four lines",
         {"h", "10", "20", "job"},
         then({"header", "10", "20", "job", "1000"}, untouched),
         true},
        {"an interval that is no number",
         {"h", "10", "20", "job", "x", "Pentium"},
         then({"header", "10", "20", "job", "1000"}, untouched),
         true},
    };
    for (const Case& c : cases) {
        testing_game::GameRun run({});
        game::GameState& state = run.game().state();
        if (c.fails) {
            EXPECT_THROW(game::loadSavedLines(c.lines, state), forms::Failure) << c.name;
        } else {
            game::loadSavedLines(c.lines, state);
        }
        EXPECT_EQ(valuesOf(state), c.values) << c.name;
    }
}

}  // namespace

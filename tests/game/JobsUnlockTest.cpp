// The job unlock rule on the computer slot, including texts that only a saved game can bring
// (a processor's name, other case, a trailing blank): each computer enables its own row only,
// compared as the whole text; the rule never disables, so what a run has unlocked stays.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "GameRun.h"
#include "economy/TForm4.h"
#include "shell/Tmain.h"

namespace {

struct Case {
    std::vector<const char*> computers;  // owned one after the other, the rule run for each
    std::set<std::string> enabled;       // the job options enabled afterwards
};

const Case kCases[] = {
    {{"нет"}, {"RadioButton1"}},
    {{"286"}, {"RadioButton1", "RadioButton5"}},
    {{"386"}, {"RadioButton1", "RadioButton5"}},
    {{"486"}, {"RadioButton1", "RadioButton4"}},
    {{"ibm"}, {"RadioButton1", "RadioButton4"}},
    {{"Pentium"}, {"RadioButton1", "RadioButton3"}},
    {{"Pentium2"}, {"RadioButton1", "RadioButton2"}},
    {{"Pentium3"}, {"RadioButton1", "RadioButton10"}},
    {{"Server"}, {"RadioButton1", "RadioButton9", "RadioButton8"}},
    {{"pentium"}, {"RadioButton1"}},
    {{"server"}, {"RadioButton1"}},
    {{"Pentium "}, {"RadioButton1"}},
    {{""}, {"RadioButton1"}},
    {{"Server", "286", "нет"}, {"RadioButton1", "RadioButton5", "RadioButton9", "RadioButton8"}},
    {{"ibm", "Pentium3", "pentium3"}, {"RadioButton1", "RadioButton4", "RadioButton10"}},
};

TEST(JobsUnlock, EachComputerEnablesItsOwnRowAndNothingIsDisabled) {
    for (const Case& c : kCases) {
        testing_game::GameRun run({});
        game::Game* g = &run.game();
        for (const char* computer : c.computers) {
            g->get<game::Tmain>().comp.setCaption(computer);
            g->get<game::TForm4>().unlockJobs();
        }
        std::set<std::string> enabled;
        for (const forms::Control* option : g->get<game::TForm4>().GroupBox1.children()) {
            if (option->enabled()) enabled.insert(option->name());
        }
        EXPECT_EQ(enabled, c.enabled) << "last computer \"" << c.computers.back() << "\"";
    }
}

}  // namespace

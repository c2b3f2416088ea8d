// What the game hands to the desktop: the calculator and the addresses, with stand-in programs on
// PATH that write down how they were started.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <thread>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ScopedEnv.h"
#include "TempFolder.h"
#include "TestNames.h"
#include "qt/Desktop.h"

namespace {

namespace fs = std::filesystem;

// A folder of stand-in programs; each appends its name and its arguments, one a line, to
// `started.txt` beside it.
class FakePrograms {
public:
    explicit FakePrograms(const std::string& name) : dir_(name), path_("PATH", dir_.path()) {}
    void add(const std::string& program) {
        const fs::path file = dir_ / program;
        std::ofstream(file) << "#!/bin/sh\n{ echo " << program
                            << "; for a in \"$@\"; do echo \"$a\"; done; } >> '"
                            << (dir_ / "started.txt").string() << "'\n";
        fs::permissions(file, fs::perms::owner_all);
    }
    // The lines written by the programs started, once the first has finished (at most 5 s).
    std::vector<std::string> started() const {
        const fs::path file = dir_ / "started.txt";
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!fs::exists(file) && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        std::vector<std::string> lines;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

private:
    testfiles::TempFolder dir_;
    testenv::ScopedEnv path_;
};

struct CalculatorCase {
    std::vector<std::string> onPath;
    std::string expected;  // the one started, or empty when none can be
};

class Calculator : public testing::TestWithParam<CalculatorCase> {};

TEST_P(Calculator, TheFirstFoundIsStarted) {
    FakePrograms programs("calc");
    for (const std::string& p : GetParam().onPath) programs.add(p);
    const std::string& expected = GetParam().expected;
    ASSERT_EQ(qtui::launchProgram("calc"), !expected.empty());
    if (!expected.empty()) {
        EXPECT_EQ(programs.started(), std::vector<std::string>{expected});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Desktop, Calculator,
    testing::Values(CalculatorCase{{"xcalc", "mate-calc", "kcalc"}, "kcalc"},
                    CalculatorCase{{"xcalc", "galculator"}, "galculator"},
                    CalculatorCase{{"xcalc"}, "xcalc"},
                    CalculatorCase{{"gnome-calculator", "kcalc"}, "gnome-calculator"},
                    CalculatorCase{{"calc", "bc"}, ""}, CalculatorCase{{}, ""}),
    [](const testing::TestParamInfo<CalculatorCase>& info) {
        std::string onPath;
        for (const std::string& p : info.param.onPath) onPath += p + " ";
        const std::string& started = info.param.expected;
        return (onPath.empty() ? "Nothing" : testnames::camel(onPath)) + "_Starts" +
               (started.empty() ? "None" : testnames::camel(started));
    });

// Whatever the platform's own handler, the address reaches the desktop's opener whole: one
// argument, blanks and shell signs included.
TEST(Desktop, AddressIsHandedOverWhole) {
    FakePrograms programs("address");
    programs.add("xdg-open");
    const std::string address = "mailto:author@zubrix.example?subject=Зубрикс 5.0&body=$HOME;`id`";
    ASSERT_TRUE(qtui::openAddress(address));
    EXPECT_EQ(programs.started(), (std::vector<std::string>{"xdg-open", address}));
}

TEST(Desktop, AddressWithoutAnOpenerFails) {
    FakePrograms programs("no-opener");
    EXPECT_FALSE(qtui::openAddress("https://zubrix.example/"));
}

}  // namespace

// The program's command line: a table of options (name, argument, help line, what it sets), the
// parser that fills CommandLine from it, and the usage text printed from the same table. Adding an
// option is one row of the table and, when it sets something new, one field of CommandLine.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// What the command line asks for; without options the game opens its window.
struct CommandLine {
    bool help = false;
    bool version = false;
    std::optional<std::string> headless;  // the scenario file, "-" for standard input
    bool check = false;                   // with headless: compare the end with the recorded one
    std::optional<std::string> record;    // the window's game written to this scenario file
    std::optional<std::string> play;      // the scenario the window plays
    int speed = 1;                        // how many times faster than real time it plays
    bool bench = false;  // play the fixed game of the benchmark, print its signature
    // The window's language, "ru" or "en"; none: the one the player's language list prefers.
    std::optional<std::string> lang;
};

struct Option {
    std::string_view name;      // "--headless"
    std::string_view letter;    // "-h", the short form, empty for none
    std::string_view argument;  // the argument's name in the usage ("FILE|-"), empty for none
    std::string_view help;      // one line of the usage
    void (*apply)(CommandLine& line, const std::string& value);
    // A flag that may stand between another option and its argument: `--headless --check FILE`.
    bool modifier = false;
};

// Every option the program knows, in the order the usage lists them.
const std::vector<Option>& options();

struct ParseResult {
    CommandLine line;
    std::string error;  // empty when the arguments are understood
};

// The arguments after the program's name. An option's argument is the next argument, or follows
// its name after "=" (`--headless=FILE`); an option's short form stands for its name.
ParseResult parseCommandLine(const std::vector<std::string>& args);

// The usage: the options, then the folders the data files are looked for in.
void printUsage(std::ostream& out, std::string_view program);

}  // namespace app

/*
 * One table drives both halves of this code: the parser looks each argument up in it and lets the
 * row's function write into CommandLine, and the usage prints the same rows. Parsing stops at the
 * first argument it can't accept. Rules between options are checked only after the last argument,
 * so the order in which options are given doesn't matter to them.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <ostream>

#include "state/TextFile.h"

namespace app {

namespace {
// A whole number from 1 up, or 0.
int wholeNumber(const std::string& text) {
    // The whole text must be the number: "12" gives 12, while "12x", "+3", "-3", an empty text and
    // a number too large for int all give 0.
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && value > 0 ? value : 0;
}

// The pointer returned leads into the static table, so it stays valid for the rest of the program.
const Option* find(std::string_view arg) {
    const auto& table = options();
    auto option = std::find_if(table.begin(), table.end(), [arg](const Option& o) {
        // Without the test for an empty letter, an empty argument would match the first row that
        // has no short form.
        return o.name == arg || (!o.letter.empty() && o.letter == arg);
    });
    return option == table.end() ? nullptr : &*option;
}

// What the options ask for together.
std::string conflicts(const CommandLine& line) {
    if (line.check && !line.headless) return "--check needs --headless FILE";
    // The default speed is 1, so 0 can only come from wholeNumber() turning down the text given.
    if (line.speed == 0) return "--speed needs a whole number from 1";
    if (line.lang && *line.lang != "ru" && *line.lang != "en") return "--lang needs ru or en";
    return {};
}
}  // namespace

const std::vector<Option>& options() {
    // Built on the first call and kept. The string views in the rows look at literals, which live
    // as long as the program.
    static const std::vector<Option> table = {
        {"--headless", "", "FILE|-",
         "play a scenario with no display (- reads standard input), print its transcript",
         [](CommandLine& line, const std::string& value) { line.headless = value; }},
        {"--check", "", "",
         "with --headless: replay a recorded game, exit 1 naming the first field of the end "
         "state that differs from the recorded one",
         [](CommandLine& line, const std::string&) { line.check = true; }, true},
        {"--record", "", "FILE", "play in the window and write the game to FILE as a scenario",
         [](CommandLine& line, const std::string& value) { line.record = value; }},
        {"--play", "", "FILE", "play a scenario in the window at real speed",
         [](CommandLine& line, const std::string& value) { line.play = value; }},
        {"--speed", "", "N", "with --play: N times faster (a whole number from 1)",
         [](CommandLine& line, const std::string& value) { line.speed = wholeNumber(value); }},
        {"--bench", "", "",
         "play the benchmark's fixed game three times with no display, print its signature "
         "(timer events, transcript fingerprint) and its speed",
         [](CommandLine& line, const std::string&) { line.bench = true; }},
        {"--lang", "", "ru|en",
         "the window's language; without it English where the player's language list "
         "(LANGUAGE, LC_ALL, LC_MESSAGES, LANG) prefers English to Russian, else Russian; "
         "scenarios and recordings are the same in both",
         [](CommandLine& line, const std::string& value) { line.lang = value; }},
        {"--help", "-h", "", "print this help and exit",
         [](CommandLine& line, const std::string&) { line.help = true; }},
        {"--version", "-V", "", "print the version and exit",
         [](CommandLine& line, const std::string&) { line.version = true; }},
    };
    return table;
}

// When an option is repeated, its later value replaces the earlier one. After an error the line
// still holds what was applied before it, so callers should look at the error first.
ParseResult parseCommandLine(const std::vector<std::string>& args) {
    ParseResult result;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Only long names are split, and at the first "=": "--headless=a=b" gives the value "a=b",
        // while "-h=1" is looked up whole and is unknown.
        const std::size_t equals = arg.starts_with("--") ? arg.find('=') : std::string::npos;
        const std::string name = arg.substr(0, equals);
        const Option* option = find(name);
        if (!option) {
            result.error =
                arg.starts_with('-') ? "unknown option " + name : "unexpected argument " + arg;
            return result;
        }
        std::string value;
        if (equals != std::string::npos) {
            if (option->argument.empty()) {
                result.error = name + " takes no argument";
                return result;
            }
            // Nothing after the "=" still counts as an argument, an empty one.
            value = arg.substr(equals + 1);
        } else if (!option->argument.empty()) {
            // Flags marked as modifiers are applied on the way to the argument. With "--headless
            // --check FILE", i starts at 0, --check is applied and moves it to 1, then FILE is
            // taken as the value and i ends at 2. The first argument that is no modifier ends the
            // search and becomes the value, even if it is another option's name.
            while (i + 1 < args.size()) {
                const Option* flag = find(args[i + 1]);
                if (!flag || !flag->modifier) break;
                flag->apply(result.line, {});
                ++i;
            }
            // Reached both when the option came last and when only modifiers followed it.
            if (i + 1 == args.size()) {
                result.error = arg + " needs an argument " + std::string(option->argument);
                return result;
            }
            value = args[++i];
        }
        option->apply(result.line, value);
    }
    result.error = conflicts(result.line);
    return result;
}

void printUsage(std::ostream& out, std::string_view program) {
    out << "usage: " << program << " [OPTION]...\n"
        << "Without options the game opens its window.\n\nOptions:\n";
    std::size_t width = 0;
    // "-h, --help", or the name under the short forms' column.
    auto shown = [](const Option& o) {
        // Four spaces are as wide as "-h, ", which keeps the long names in one column.
        std::string left = o.letter.empty() ? "    " : std::string(o.letter) + ", ";
        left += o.name;
        if (!o.argument.empty()) left += ' ' + std::string(o.argument);
        return left;
    };
    // The widest left part has to be known before the first row is printed.
    for (const Option& o : options()) width = std::max(width, shown(o).size());
    // Two spaces before the left column and two after it. The widest entry, "--headless FILE|-"
    // with its four spaces, takes 21 columns, so the help text starts after column 25.
    const std::size_t indent = 2 + width + 2;
    for (const Option& o : options()) {
        std::string left = shown(o);
        left.resize(width, ' ');
        out << "  " << left << "  ";
        // The help text wrapped at 79 columns, its further lines under its first.
        std::size_t column = indent;
        std::string_view rest = o.help;
        while (!rest.empty()) {
            // For the last word find() returns npos, which min() cuts to the length of the rest.
            const std::size_t end = std::min(rest.find(' '), rest.size());
            // The extra 1 is the space before the word: at column 74 a word of four letters ends
            // at 79 and stays, one of five would end at 80 and wraps. A word that begins a line is
            // never wrapped, however long, or an empty line would come before it.
            if (column > indent && column + 1 + end > 79) {
                out << '\n' << std::string(indent, ' ');
                column = indent;
            } else if (column > indent) {
                out << ' ';
                ++column;
            }
            out << rest.substr(0, end);
            column += end;
            // Removes the word and its space. After the last word there is no space, and removing
            // more than is left would be undefined.
            rest.remove_prefix(std::min(end + 1, rest.size()));
        }
        out << '\n';
    }
    out << "\nThe data files (intro.wav, Utekay.mid, the pictures, the icon and zubrix_en.qm)\n"
           "are looked for in these folders, in order (news.en.txt and help.en.txt, for the\n"
           "English window, beside news.txt and help.txt); news.txt and help.txt in the\n"
           "current folder first:\n";
    for (const std::string& folder : state::dataFolders()) out << "  " << folder << '\n';
}

}  // namespace app

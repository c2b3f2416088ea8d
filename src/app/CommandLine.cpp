#include "app/CommandLine.h"

#include <algorithm>
#include <ostream>

#include "state/TextFile.h"

namespace app {

const std::vector<Option>& options() {
    static const std::vector<Option> table = {
        {"--headless", "FILE|-",
         "play a scenario with no display (- reads standard input), print its transcript",
         [](CommandLine& line, const std::string& value) { line.headless = value; }},
        {"--help", "", "print this help and exit",
         [](CommandLine& line, const std::string&) { line.help = true; }},
        {"--version", "", "print the version and exit",
         [](CommandLine& line, const std::string&) { line.version = true; }},
    };
    return table;
}

ParseResult parseCommandLine(const std::vector<std::string>& args) {
    ParseResult result;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const auto& table = options();
        auto option = std::find_if(table.begin(), table.end(),
                                   [&arg](const Option& o) { return o.name == arg; });
        if (option == table.end()) {
            result.error =
                arg.starts_with('-') ? "unknown option " + arg : "unexpected argument " + arg;
            return result;
        }
        std::string value;
        if (!option->argument.empty()) {
            if (i + 1 == args.size()) {
                result.error = arg + " needs an argument " + std::string(option->argument);
                return result;
            }
            value = args[++i];
        }
        option->apply(result.line, value);
    }
    return result;
}

void printUsage(std::ostream& out, std::string_view program) {
    out << "usage: " << program << " [OPTION]...\n"
        << "Without options the game opens its window.\n\nOptions:\n";
    std::size_t width = 0;
    for (const Option& o : options()) {
        width = std::max(width, o.name.size() + 1 + o.argument.size());
    }
    for (const Option& o : options()) {
        std::string left(o.name);
        if (!o.argument.empty()) left += ' ' + std::string(o.argument);
        left.resize(width, ' ');
        out << "  " << left << "  " << o.help << '\n';
    }
    out << "\nThe data files (news.txt, help.txt, intro.wav, Utekay.mid) are looked for in:\n";
    out << "  the current folder\n";
    for (const std::string& folder : state::dataFolders()) out << "  " << folder << '\n';
}

}  // namespace app

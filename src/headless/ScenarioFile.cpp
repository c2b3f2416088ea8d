#include "headless/ScenarioFile.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <istream>
#include <ostream>

#include "headless/HeadlessPlatform.h"

namespace headless {

namespace {

// A line as readLines keeps it: without a byte order mark before the first, without a CR end.
void keep(std::vector<std::string>& lines, std::string& line) {
    if (lines.empty() && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
    if (line.ends_with('\r')) line.pop_back();
    lines.push_back(std::move(line));
    line.clear();
}

// Splits what `in` holds into lines, or nothing past a bound (the reason on `err`).
std::optional<std::vector<std::string>> boundedLines(const std::string& file, std::istream& in,
                                                     std::ostream& err) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t total = 0;
    char chunk[1 << 16];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        const auto got = static_cast<std::size_t>(in.gcount());
        if ((total += got) > kMaxScenarioBytes) {
            err << "zubrix: cannot open scenario " << file << ": larger than " << kMaxScenarioBytes
                << " bytes\n";
            return std::nullopt;
        }
        for (std::size_t i = 0; i < got; ++i) {
            if (chunk[i] == '\n') {
                keep(lines, line);
            } else if (line.size() == kMaxScenarioLineBytes) {
                const int number = static_cast<int>(lines.size() + 1);
                err << badLineReport(
                           file, {number, "longer than " + std::to_string(kMaxScenarioLineBytes) +
                                              " bytes"})
                    << '\n';
                return std::nullopt;
            } else {
                line += chunk[i];
            }
        }
    }
    if (!line.empty()) keep(lines, line);
    return lines;
}

// Why `file` cannot be read as a scenario, or nothing when it is opened into `opened`.
std::optional<std::string> openProblem(const std::string& file, std::ifstream& opened) {
    struct stat about {};
    if (::stat(file.c_str(), &about) != 0) return std::strerror(errno);
    // A FIFO would block the opening: only a regular file is opened at all.
    if (!S_ISREG(about.st_mode)) return "not a regular file";
    errno = 0;
    opened.open(file, std::ios::binary);
    if (opened.is_open()) return std::nullopt;
    return errno != 0 ? std::strerror(errno) : "cannot be read";
}

}  // namespace

std::optional<std::vector<std::string>> readScenario(const std::string& file, std::istream& in,
                                                     std::ostream& err) {
    if (file == "-") return boundedLines(file, in, err);
    std::ifstream opened;
    if (const std::optional<std::string> problem = openProblem(file, opened)) {
        err << "zubrix: cannot open scenario " << file << ": " << *problem << '\n';
        return std::nullopt;
    }
    return boundedLines(file, opened, err);
}

}  // namespace headless

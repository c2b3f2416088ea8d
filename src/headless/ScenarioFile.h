// Reading a scenario file: from a regular file or from standard input ("-") only, within bounds
// on its size and on the length of its lines, so that no input can make the reader grow without
// end (a device, a pipe that never ends, a line with no line break).
//
// Contract:
// - A folder, a device, a socket or a FIFO named as a scenario cannot be read (standard input
//   may be any of these: the bounds hold it).
// - A file larger than kMaxScenarioBytes, or a line longer than kMaxScenarioLineBytes, is not
//   played: the reader stops at the bound, with the reason and the line on `err`.
// - Lines are split at LF, as readLines splits them: a CR before it and a byte order mark before
//   the first line are dropped.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace headless {

inline constexpr std::size_t kMaxScenarioBytes = std::size_t{16} << 20;
inline constexpr std::size_t kMaxScenarioLineBytes = std::size_t{1} << 20;

// The lines of the scenario `file`, "-" for `in`; nothing when it cannot be read (why on `err`).
std::optional<std::vector<std::string>> readScenario(const std::string& file, std::istream& in,
                                                     std::ostream& err);

}  // namespace headless

// The program's own benchmark (`zubrix --bench`): a fixed game played without a display a few
// times in the same process, the transcript kept in memory. Its signature, the timer events the
// scheduler fired and the fingerprint of the transcript, is the same in every build; a change in
// it means the program plays another game (bench/signature.txt holds the one the tests expect).
#pragma once

#include <iosfwd>
#include <string>

namespace app {

// Prints "events=N transcript=HEX seconds=S events_per_second=R" for the fastest of `rounds`
// rounds (the seconds count the event loop only). Returns 0, 1 when two rounds played different
// games (said on `err`), 2 when the game stopped on a bad line.
int runBench(const std::string& argv0, int rounds, std::ostream& out, std::ostream& err);

}  // namespace app

// A scenario of any text played on the headless platform; one with a `state` line is checked as a
// recording is (its end state read from the comments after it). Inputs that would take long
// (waits over a minute of virtual time in all) or name a file outside the scratch folder are
// skipped: the fuzzer looks for crashes, not for slow or harmful scenarios.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "FuzzRig.h"

namespace {
constexpr long long kMaxWaits = 60000;

bool hasStateLine(std::string_view scenario) {
    return scenario.starts_with("state\n") || scenario.find("\nstate\n") != std::string::npos;
}

bool worthPlaying(std::string_view scenario) {
    std::istringstream in{std::string(scenario)};
    long long waited = 0;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string command;
        std::string argument;
        words >> command >> argument;
        if (command == "file" && (line.find('/') != std::string::npos || argument.empty())) {
            return false;
        }
        if (command != "wait") continue;
        long long ms = 0;
        std::istringstream(argument) >> ms;
        if (argument.size() > 12 || (waited += ms) > kMaxWaits) return false;
    }
    return true;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzrig::enterScratchFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view scenario = fuzzrig::bytes(data, size);
    if (!worthPlaying(scenario)) return -1;  // not added to the corpus
    if (hasStateLine(scenario)) {
        fuzzrig::checkRecording(scenario);
    } else {
        fuzzrig::playScenario(scenario);
    }
    fuzzrig::clearScratchFolder();
    return 0;
}

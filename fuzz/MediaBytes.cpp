// Any bytes read as the game reads its sound files: as a wave, as a MIDI file, and for the MIDI
// file's length. Each input is also read laid over the start of the game's own music (Utekay.mid
// from the current folder, when it is there), so that the fuzzer reaches the tracks' events and
// tempo changes from its first runs. The readers must stay within the bytes (the sanitizers
// watch), and a length read is a MIDI file's, of no fewer than no seconds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "FuzzRig.h"
#include "audio/MediaBytes.h"

namespace {

std::string music;

void read(std::string_view bytes) {
    audio::wholeWave(bytes);
    const bool whole = audio::wholeMidi(bytes);
    const std::optional<double> seconds = audio::midiSeconds(bytes);
    if (seconds && (!(*seconds >= 0) || !bytes.starts_with("MThd"))) std::abort();
    if (whole && !bytes.starts_with("MThd")) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::ifstream in("Utekay.mid", std::ios::binary);
    music.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzzrig::bytes(data, size);
    read(bytes);
    if (music.empty()) return 0;
    std::string laid = music;
    laid.replace(0, std::min(bytes.size(), laid.size()), bytes.substr(0, laid.size()));
    read(laid);
    return 0;
}

// A text file of any bytes read as the game reads its files, and the bytes through both
// Windows-1251 conversions.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzRig.h"
#include "state/TextFile.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzrig::enterScratchFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes = fuzzrig::bytes(data, size);
    fuzzrig::writeFile("news.txt", bytes);
    if (!state::readTextFile("news.txt")) std::abort();  // a plain small file is always read
    std::string text = state::decodeWindows1251(bytes);
    // Every text Windows-1251 can hold goes back to the same bytes, but for its one hole (0x98).
    if (bytes.find('\x98') == std::string_view::npos && state::encodeWindows1251(text) != bytes) {
        std::abort();
    }
    state::encodeWindows1251(bytes);
    return 0;
}

// Number text of any bytes: a value read is written back as text that reads as the same value,
// and the converting read fails exactly when the plain read finds no number.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzRig.h"
#include "forms/Types.h"
#include "state/NumberText.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text = fuzzrig::bytes(data, size);
    std::optional<std::int32_t> value = state::parseInt(text);
    try {
        if (state::toInt(text) != value) std::abort();
    } catch (const forms::Failure& failure) {
        if (value || failure.text().find(text) == std::string::npos) std::abort();
    }
    if (value && state::parseInt(state::toText(*value)) != value) std::abort();
    return 0;
}

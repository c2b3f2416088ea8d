// A fingerprint of some bytes: 64-bit FNV-1a, the same on every build and machine. It tells two
// versions of a file or a transcript apart (a recording's file notes, the music's cache key, the
// benchmark's signature); it is no defence against a file made to collide on purpose.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace state {

inline constexpr std::uint64_t kFingerprintStart = 14695981039346656037ull;

// The fingerprint of `bytes`, continued from `hash` (so several pieces make one fingerprint).
constexpr std::uint64_t fingerprint(std::string_view bytes,
                                    std::uint64_t hash = kFingerprintStart) {
    for (const char c : bytes) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    return hash;
}

// The fingerprint as 16 lower-case hex digits.
inline std::string fingerprintHex(std::string_view bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::uint64_t hash = fingerprint(bytes);
    std::string hex(16, '0');
    for (auto it = hex.rbegin(); it != hex.rend(); ++it, hash >>= 4) *it = kHex[hash & 15];
    return hex;
}

}  // namespace state

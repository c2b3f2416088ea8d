// Number text: the game keeps its numbers as decimal text in the captions of controls and
// converts them on every use. Reading is lenient in the toolkit's way (leading blanks, "+" or "-",
// "$" for hexadecimal); writing gives plain decimal. Sums wrap around at the 32-bit limits.
#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace state {

// The value of a number text, or nothing when it is none.
std::optional<std::int32_t> parseInt(std::string_view text);

// The value of a number text; throws forms::Failure("'TEXT' is not a valid integer value").
std::int32_t toInt(std::string_view text);

// Plain decimal: an optional "-", then the digits.
std::string toText(std::int32_t value);

// The same text in a buffer of its own, for a caller that only looks at it.
class DecimalText {
public:
    explicit DecimalText(std::int32_t value)
        : length_(static_cast<std::size_t>(
              std::to_chars(buffer_, buffer_ + sizeof buffer_, value).ptr - buffer_)) {}
    std::string_view view() const { return {buffer_, length_}; }

private:
    char buffer_[12];  // "-2147483648"
    std::size_t length_;
};

// 32-bit signed sum that wraps around instead of overflowing.
constexpr std::int32_t wrapAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

// 32-bit signed difference that wraps around instead of overflowing.
constexpr std::int32_t wrapSubtract(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

}  // namespace state

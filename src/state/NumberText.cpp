/*
 * Turns number text into 32-bit integers and back; parseInt does the checking, and toInt turns its
 * empty result into an exception.
 */
#include "state/NumberText.h"

#include "forms/Types.h"

namespace state {

namespace {
int digitValue(char c, int base) {
    int v = -1;
    if (c >= '0' && c <= '9') v = c - '0';
    if (base == 16 && c >= 'a' && c <= 'f') v = c - 'a' + 10;
    if (base == 16 && c >= 'A' && c <= 'F') v = c - 'A' + 10;
    return v;
}
}  // namespace

std::optional<std::int32_t> parseInt(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    // One sign at most, and before the "$": "-$10" is -16, but "$-10" fails.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    int base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    }
    // Blanks, a sign or "$" with no digit after them are no number.
    if (i == text.size()) return std::nullopt;
    // Decimal may reach 2^31 (for the most negative value); hexadecimal up to 32 bits, which it
    // reads as the two's complement pattern.
    const std::uint64_t limit =
        base == 16 ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
    std::uint64_t value = 0;
    for (; i < text.size(); ++i) {
        int d = digitValue(text[i], base);
        if (d < 0) return std::nullopt;
        value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(d);
        // Tested after each digit, so the 64-bit value cannot overflow however long the text is.
        if (value > limit) return std::nullopt;
    }
    auto bits = static_cast<std::uint32_t>(value);
    // Negated unsigned, since 2^31 has no positive 32-bit signed form: "-2147483648" keeps its
    // bits 0x80000000, and "-$FFFFFFFF" gives 1.
    if (negative) bits = 0u - bits;
    return static_cast<std::int32_t>(bits);
}

std::int32_t toInt(std::string_view text) {
    if (auto v = parseInt(text)) return *v;
    throw forms::Failure("'" + std::string(text) + "' is not a valid integer value");
}

std::string toText(std::int32_t value) { return std::string(DecimalText(value).view()); }

}  // namespace state

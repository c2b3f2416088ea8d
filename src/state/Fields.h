// The operations through which every rule uses a state field (a caption holding number
// text or free text). Each reads the field afresh: a rule never keeps a value across its steps
// (the field itself keeps the parse of its caption until the caption changes, so a read is cheap).
#pragma once

#include <cstdint>
#include <string_view>

#include "forms/Controls.h"

namespace state {

// Reads the field's text as a number; throws forms::Failure when it is none.
std::int32_t readNumber(const forms::Control& field);
// Writes the number as plain decimal text.
void writeNumber(forms::Control& field, std::int32_t value);
// Reads, adds with 32-bit wrap-around, writes back.
void addNumber(forms::Control& field, std::int32_t amount);
// Reads, subtracts with 32-bit wrap-around, writes back.
void subtractNumber(forms::Control& field, std::int32_t amount);
// Whole-text, case-sensitive equality.
inline bool textIs(const forms::Control& field, std::string_view literal) {
    return field.captionIs(literal);
}

}  // namespace state

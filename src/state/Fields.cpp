/*
 * Reads and writes a control's caption as a number; the sums are a read followed by a write.
 */
#include "state/Fields.h"

#include "state/NumberText.h"

namespace state {

std::int32_t readNumber(const forms::Control& field) {
    if (auto value = field.captionNumber(parseInt)) return *value;
    return toInt(field.caption());  // throws the toolkit's conversion failure
}

void writeNumber(forms::Control& field, std::int32_t value) {
    DecimalText text(value);
    field.setNumberCaption(text.view(), parseInt, value);
}

void addNumber(forms::Control& field, std::int32_t amount) {
    // A caption that is no number throws in the read, so the field keeps its text.
    writeNumber(field, wrapAdd(readNumber(field), amount));
}

void subtractNumber(forms::Control& field, std::int32_t amount) {
    writeNumber(field, wrapSubtract(readNumber(field), amount));
}

}  // namespace state

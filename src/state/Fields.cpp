#include "state/Fields.h"

#include "state/NumberText.h"

namespace state {

std::int32_t readNumber(const forms::Control& field) { return toInt(field.caption()); }

void writeNumber(forms::Control& field, std::int32_t value) { field.setCaption(toText(value)); }

void addNumber(forms::Control& field, std::int32_t amount) {
    writeNumber(field, wrapAdd(readNumber(field), amount));
}

void subtractNumber(forms::Control& field, std::int32_t amount) {
    writeNumber(field, wrapSubtract(readNumber(field), amount));
}

}  // namespace state

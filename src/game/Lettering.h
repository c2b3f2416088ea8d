// The lettering shared by the information windows and the bank: the large grey heading, and the
// fixed lines in Arial of the acknowledgements, the author's window and the about box.
#pragma once

#include <string_view>

#include "forms/Controls.h"

namespace game {

inline const forms::Font kHeadingFont{"Times New Roman", 27, false, false, false, false,
                                      forms::clGray};

// A line of text in Arial, of a fixed size.
inline void designLine(forms::Label& label, std::string_view text, forms::Rect bounds) {
    design(label, text, bounds);
    label.setAutoSize(false);
    label.setFont({"Arial", 11});
}

}  // namespace game

// Names of parameterised test cases that say what each case is, for the generators of
// INSTANTIATE_TEST_SUITE_P. GoogleTest takes only ASCII letters, digits and underscores there;
// ctest lists these names (gtest_discover_tests with NO_PRETTY_VALUES), not the parameter's bytes.
#pragma once

#include <string>
#include <string_view>

namespace testnames {

inline bool isAsciiAlnum(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A description in CamelCase: "a wait to the clock's very end" gives "AWaitToTheClocksVeryEnd".
// Apostrophes and bytes above ASCII are dropped; any other sign starts a new word.
inline std::string camel(std::string_view text) {
    std::string out;
    bool wordStart = true;
    for (char c : text) {
        if (isAsciiAlnum(c)) {
            out += wordStart && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
            wordStart = false;
        } else if (c != '\'' && static_cast<unsigned char>(c) < 0x80) {
            wordStart = true;
        }
    }
    return out.empty() ? "Empty" : out;
}

// A literal text, every sign spelt out: "  -$1F" gives "Blank_Blank_Minus_Dollar_1F", so that
// texts which differ only in their signs keep different names.
inline std::string spelled(std::string_view text) {
    struct Sign {
        char c;
        const char* name;
    };
    static constexpr Sign kSigns[] = {{' ', "Blank"}, {'\t', "Tab"}, {'$', "Dollar"},
                                      {'-', "Minus"}, {'+', "Plus"}, {'.', "Dot"}};
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char c : text) {
        if (isAsciiAlnum(c)) {
            out += c;
            continue;
        }
        if (!out.empty() && out.back() != '_') out += '_';
        std::string name = std::string("x") + kHex[static_cast<unsigned char>(c) >> 4] +
                           kHex[static_cast<unsigned char>(c) & 15];
        for (const Sign& s : kSigns) {
            if (s.c == c) name = s.name;
        }
        out += name + '_';
    }
    if (!out.empty() && out.back() == '_') out.pop_back();
    return out.empty() ? "Empty" : out;
}

}  // namespace testnames

/*
 * Checks the conversion between 32-bit integers and text, and the arithmetic that goes with it. A
 * table of texts runs through parseInt, which answers with an optional; toInt refuses bad text by
 * throwing instead. The writing and wrapping functions are then checked at both ends of the range.
 */
#include "state/NumberText.h"

#include <gtest/gtest.h>

#include <climits>

#include "TestNames.h"
#include "forms/Types.h"

namespace {

struct ParseCase {
    const char* text;
    bool valid;
    // Read only when valid is true; the refused rows carry 0 as filler.
    std::int32_t value;
};

class ParseInt : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseInt, ReadsTheToolkitsNumberText) {
    const ParseCase& c = GetParam();
    auto v = state::parseInt(c.text);
    // Stops here on a mismatch, so the dereference below never meets an empty optional.
    ASSERT_EQ(v.has_value(), c.valid) << '"' << c.text << '"';
    if (c.valid) {
        EXPECT_EQ(*v, c.value) << '"' << c.text << '"';
    }
}

// Leading spaces are taken, a tab or a trailing space is not. Hexadecimal may fill all 32 bits, so
// $FFFFFFFF reads as -1, while decimal 2147483648 is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseInt,
    testing::Values(ParseCase{"100", true, 100}, ParseCase{"   42", true, 42},
                    ParseCase{"+7", true, 7}, ParseCase{"-101", true, -101},
                    ParseCase{"  -5", true, -5}, ParseCase{"$1F", true, 31},
                    ParseCase{"$ff", true, 255}, ParseCase{"-$10", true, -16},
                    ParseCase{"$FFFFFFFF", true, -1}, ParseCase{"2147483647", true, INT32_MAX},
                    ParseCase{"-2147483648", true, INT32_MIN}, ParseCase{"2147483648", false, 0},
                    ParseCase{"-2147483649", false, 0}, ParseCase{"$100000000", false, 0},
                    ParseCase{"", false, 0}, ParseCase{" ", false, 0}, ParseCase{"-", false, 0},
                    ParseCase{"$", false, 0}, ParseCase{"12 ", false, 0}, ParseCase{"1a", false, 0},
                    ParseCase{"abc", false, 0}, ParseCase{"\t5", false, 0},
                    ParseCase{"+-5", false, 0}, ParseCase{"0x10", false, 0},
                    ParseCase{"$G", false, 0}, ParseCase{"00012", true, 12}),
    [](const testing::TestParamInfo<ParseCase>& info) {
        return testnames::spelled(info.param.text);
    });

TEST(NumberText, ConversionFailureNamesTheText) {
    try {
        state::toInt("12 ");
        FAIL() << "no failure";
    } catch (const forms::Failure& f) {
        EXPECT_STREQ(f.what(), "'12 ' is not a valid integer value");
    }
    EXPECT_THROW(state::toInt(""), forms::Failure);
}

TEST(NumberText, WritesPlainDecimalAndWrapsAround) {
    EXPECT_EQ(state::toText(-100), "-100");
    EXPECT_EQ(state::toText(0), "0");
    EXPECT_EQ(state::wrapAdd(INT32_MAX, 1), INT32_MIN);
    EXPECT_EQ(state::toText(state::wrapAdd(INT32_MAX, 1)), "-2147483648");
    EXPECT_EQ(state::wrapAdd(INT32_MIN, -1), INT32_MAX);
    EXPECT_EQ(state::wrapSubtract(INT32_MIN, 1), INT32_MAX);
    // The true result, 2147483648, is one above the maximum and wraps back to the minimum.
    EXPECT_EQ(state::wrapSubtract(0, INT32_MIN), INT32_MIN);
}

}  // namespace

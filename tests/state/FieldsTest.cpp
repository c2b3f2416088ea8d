#include "state/Fields.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "../forms/FakePlatform.h"
#include "forms/Form.h"

namespace {

// A window with one field, as a rule sees it.
struct NumberField : testing::Test {
    formstest::FakePlatform platform;
    forms::Application app{platform};
    forms::Form window{app, "main"};
    forms::Label money{&window, "money"};
};

// One step on a number field: a new caption (by any writer), then what a rule reads from it.
struct FieldStep {
    const char* how;  // "caption": setCaption(text); "number": writeNumber(value); "add": addNumber
    const char* text;
    std::int32_t amount;
    std::optional<std::int32_t> reads;  // nothing: the read fails with the toolkit's text
    const char* caption;
};

// A field keeps the parse of its caption, so every way of changing the caption must be seen by the
// next read, including a caption set back to a text it had before.
TEST_F(NumberField, EveryReadFollowsTheCaption) {
    const FieldStep steps[] = {
        {"caption", "100", 0, 100, "100"},
        {"add", "", 5, 105, "105"},
        {"caption", "105 ", 0, std::nullopt, "105 "},
        {"caption", "105", 0, 105, "105"},
        {"number", "", -3, -3, "-3"},
        {"caption", "$10", 0, 16, "$10"},
        {"add", "", 1, 17, "17"},
        {"caption", "abc", 0, std::nullopt, "abc"},
        {"caption", "", 0, std::nullopt, ""},
        {"number", "", INT32_MAX, INT32_MAX, "2147483647"},
        {"add", "", 1, INT32_MIN, "-2147483648"},
        {"caption", "-2147483648", 0, INT32_MIN, "-2147483648"},
        {"caption", "7", 0, 7, "7"},
    };
    for (const FieldStep& step : steps) {
        const std::string how = step.how;
        if (how == "caption") money.setCaption(step.text);
        if (how == "number") state::writeNumber(money, step.amount);
        if (how == "add") state::addNumber(money, step.amount);
        SCOPED_TRACE(how + " \"" + step.text + "\" " + std::to_string(step.amount));
        EXPECT_EQ(money.caption(), step.caption);
        if (step.reads) {
            EXPECT_EQ(state::readNumber(money), *step.reads);
            EXPECT_EQ(state::readNumber(money), *step.reads);  // the kept parse
        } else {
            EXPECT_THROW(state::readNumber(money), forms::Failure);
        }
    }
}

TEST_F(NumberField, AFailedReadNamesTheWholeCaption) {
    money.setCaption("12 ");
    for (int read = 0; read < 2; ++read) {
        try {
            state::readNumber(money);
            FAIL() << "no failure";
        } catch (const forms::Failure& f) {
            EXPECT_STREQ(f.what(), "'12 ' is not a valid integer value");
        }
    }
}

struct TextCase {
    const char* caption;
    const char* literal;
    bool equal;
};

TEST_F(NumberField, TextComparisonIsWholeAndCaseSensitive) {
    const TextCase cases[] = {
        {"1000", "1000", true},  {"1000", "100", false},  {"100", "1000", false},
        {"1000", "2000", false}, {"1001", "1000", false}, {"", "", true},
        {"Да", "Да", true},      {"да", "Да", false},     {"", "0", false},
    };
    for (const TextCase& c : cases) {
        money.setCaption(c.caption);
        EXPECT_EQ(state::textIs(money, c.literal), c.equal) << c.caption << " / " << c.literal;
    }
}

}  // namespace

// A window's handler table: the game's handler name says which event of the control it binds,
// and a name that says none is refused rather than bound to the wrong event.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "../forms/FakePlatform.h"
#include "game/Binding.h"

namespace {

TEST(Binding, TheHandlerNameChoosesTheEventAndNoOther) {
    formstest::FakePlatform platform;
    forms::Application app{platform};
    forms::Form form{app, "f"};
    struct Case {
        const char* handler;
        forms::Handler forms::Control::*event;
    };
    const Case cases[] = {
        {"Button1Click", &forms::Control::onClick},
        {"Button1MouseMove", &forms::Control::onMouseMove},
        {"TrackBar1Change", &forms::Control::onChange},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handler);
        forms::Button control{&form, "control"};
        int ran = 0;
        game::bind({{c.handler, control, [&ran] { ++ran; }}});
        for (auto event :
             {&forms::Control::onClick, &forms::Control::onMouseMove, &forms::Control::onChange}) {
            EXPECT_EQ(static_cast<bool>(control.*event), event == c.event);
        }
        (control.*c.event)();
        EXPECT_EQ(ran, 1);
    }
    forms::Button control{&form, "control"};
    EXPECT_THROW(game::bind({{"Timer1Timer", control, [] {}}}), std::logic_error);
}

// A programming error in a bound handler names the handler when it ends the program; a Failure
// stays the game's message.
TEST(Binding, AProgrammingErrorNamesItsHandlerAndAFailureStaysAsItIs) {
    const auto bug = game::named("N14Click", [] { (void)std::vector<int>{}.at(3); });
    try {
        bug();
        ADD_FAILURE() << "no exception";
    } catch (const std::logic_error& e) {
        EXPECT_EQ(std::string(e.what()).rfind("N14Click: ", 0), 0U) << e.what();
        EXPECT_THROW(std::rethrow_if_nested(e), std::out_of_range);
    }
    const auto message = game::named("N14Click", [] { throw forms::Failure("Cannot open file"); });
    EXPECT_THROW(message(), forms::Failure);
}

}  // namespace

// A window's handler table: the game's handler name says which event of the control it binds,
// and a name that says none is refused rather than bound to the wrong event.
#include <gtest/gtest.h>

#include <stdexcept>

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

}  // namespace

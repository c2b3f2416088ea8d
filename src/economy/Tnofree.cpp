/*
 * Shows one fixed message with an OK button that does nothing but close the window; it keeps no
 * state and reports no result.
 */
#include "economy/Tnofree.h"

#include "game/Binding.h"
#include "game/Windows.h"

namespace game {

Tnofree::Tnofree(Windows& windows) : Form(windows.app(), "nofree") {
    setCaption("nofree");
    setBounds({252, 187, 192, 81});
    design(Label1, "НЕТУ СВОБОДНОГО МЕСТА...", {13, 3, 158, 13});
    design(Button1, "OK", {49, 20, 75, 25});
    bind({
        {"Button1Click", Button1, [this] { close(); }},
    });
}

}  // namespace game

/*
 * Shows one fixed message with an OK button that just closes the window, leaving the window that
 * opened it to carry on.
 */
#include "economy/Tnomoney.h"

#include "game/Binding.h"
#include "game/Windows.h"

namespace game {

Tnomoney::Tnomoney(Windows& windows) : Form(windows.app(), "nomoney") {
    setCaption("nomoney");
    setBounds({333, 186, 116, 97});
    design(Label1, "НЕТУ ДЕНЕГ", {17, 11, 70, 13});
    design(Button1, "OK", {20, 34, 75, 25});
    bind({
        {"Button1Click", Button1, [this] { close(); }},
    });
}

}  // namespace game

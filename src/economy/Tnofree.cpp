#include "economy/Tnofree.h"

#include "game/Windows.h"

namespace game {

Tnofree::Tnofree(Windows& windows) : Form(windows.app(), "nofree") {
    setCaption("nofree");
    setBounds({252, 187, 192, 81});
    design(Label1, "НЕТУ СВОБОДНОГО МЕСТА...", {13, 3, 158, 13});
    design(Button1, "OK", {49, 20, 75, 25});
    Button1.onClick = [this] { Button1Click(); };
}

void Tnofree::Button1Click() { close(); }

}  // namespace game

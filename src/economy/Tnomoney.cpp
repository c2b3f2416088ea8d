#include "economy/Tnomoney.h"

#include "game/Windows.h"

namespace game {

Tnomoney::Tnomoney(Windows& windows) : Form(windows.app(), "nomoney") {
    setCaption("nomoney");
    setBounds({333, 186, 116, 97});
    design(Label1, "НЕТУ ДЕНЕГ", {17, 11, 70, 13});
    design(Button1, "OK", {20, 34, 75, 25});
    Button1.onClick = [this] { Button1Click(); };
}

void Tnomoney::Button1Click() { close(); }

}  // namespace game

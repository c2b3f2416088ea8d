/*
 * Shows a single caption and puts the default text back at each close request, which it never
 * refuses.
 */
#include "internet/Taska.h"

#include "game/Windows.h"

namespace game {

Taska::Taska(Windows& windows) : Form(windows.app(), "aska") {
    setCaption("Аська");
    setBounds({231, 159, 269, 55});
    design(Label1, kNoMessages, {19, 10, 79, 13});
    Label1.setWrapsAtWindowEdge(true);
    onCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };
}

void Taska::FormCloseQuery(bool& canClose) {
    Label1.setCaption(kNoMessages);
    canClose = true;
}

}  // namespace game

/*
 * Showing the window pauses the game and its one button resumes it, both through
 * Windows::pauseGame.
 */
#include "shell/Tpause.h"

#include "game/Binding.h"
#include "game/Windows.h"

namespace game {

Tpause::Tpause(Windows& windows) : Form(windows.app(), "pause"), windows_(windows) {
    setCaption("Пауза");
    setBounds({258, 186, 282, 119});
    design(Label1, "Нажмите OK для продолжения", {65, 14, 157, 13});
    design(Label2, "игры.", {121, 30, 28, 13});
    design(BitBtn1, "OK", {100, 56, 75, 25});
    BitBtn1.setGlyph("ok");
    BitBtn1.setDefault(true);
    // The click handler only restarts the game; the modal result is what closes the window.
    BitBtn1.setModalResult(forms::mrOk);
    onActivate = [this] { FormActivate(); };
    bind({
        {"BitBtn1Click", BitBtn1, [this] { windows_.pauseGame(false); }},
    });
}

// Pausing on activation covers both menu items that open this window.
void Tpause::FormActivate() { windows_.pauseGame(true); }

}  // namespace game

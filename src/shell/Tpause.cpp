#include "shell/Tpause.h"

#include "shell/Game.h"
#include "shell/Tmain.h"

namespace game {

Tpause::Tpause(Game& game) : Form(game.app, "pause"), game_(game) {
    setCaption("Пауза");
    setBounds({258, 186, 282, 119});
    design(Label1, "Нажмите OK для продолжения", {65, 14, 157, 13});
    design(Label2, "игры.", {121, 30, 28, 13});
    design(BitBtn1, "OK", {100, 56, 75, 25});
    BitBtn1.setGlyph("ok");
    BitBtn1.setDefault(true);
    BitBtn1.setModalResult(forms::mrOk);
    onActivate = [this] { FormActivate(); };
    BitBtn1.onClick = [this] { BitBtn1Click(); };
}

void Tpause::FormActivate() {
    Tmain& main = *game_.main;
    if (!main.work.caption().empty()) main.Timer1.setTimerEnabled(false);
    main.Timer2.setTimerEnabled(false);
    main.MediaPlayer1.pause();
}

void Tpause::BitBtn1Click() {
    Tmain& main = *game_.main;
    if (!main.work.caption().empty()) main.Timer1.setTimerEnabled(true);
    main.Timer2.setTimerEnabled(true);
    main.MediaPlayer1.play();
}

}  // namespace game

#include "internet/Taska.h"

#include "shell/Game.h"
#include "shell/Tmain.h"

namespace game {

Taska::Taska(Game& game) : Form(game.app, "aska"), game_(game) {
    setCaption("Аська");
    setBounds({231, 159, 269, 55});
    design(Label1, kNoMessages, {19, 10, 79, 13});
    onCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };
}

void Taska::postNote(std::string_view text) {
    Label1.setCaption(text);
    game_.main->SpeedButton1.setCaption("!");
}

void Taska::FormCloseQuery(bool& canClose) {
    Label1.setCaption(kNoMessages);
    canClose = true;
}

}  // namespace game

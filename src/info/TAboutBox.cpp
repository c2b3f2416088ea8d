#include "info/TAboutBox.h"

#include "shell/Game.h"

namespace game {

TAboutBox::TAboutBox(Game& game) : Form(game.app, "AboutBox"), game_(game) {
    setCaption("About");
    setClientSize(333, 201);
    setCentered(true);
    setBorder(forms::Border::Dialog);
}

}  // namespace game

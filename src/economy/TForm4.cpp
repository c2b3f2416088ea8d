#include "economy/TForm4.h"

#include "shell/Game.h"

namespace game {

TForm4::TForm4(Game& game) : Form(game.app, "Form4"), game_(game) {
    setCaption("ПОИСК РАБОТЫ");
    setBounds({174, 120, 333, 315});
}

void TForm4::unlockJobs() {}
}  // namespace game

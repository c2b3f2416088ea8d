#include "internet/Tmail.h"

#include "shell/Game.h"

namespace game {

Tmail::Tmail(Game& game) : Form(game.app, "mail"), game_(game) {
    setCaption("електронная почта");
    setBounds({182, 215, 496, 137});
}

}  // namespace game

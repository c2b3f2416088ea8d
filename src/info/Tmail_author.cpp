#include "info/Tmail_author.h"

#include "shell/Game.h"

namespace game {

Tmail_author::Tmail_author(Game& game) : Form(game.app, "mail_author"), game_(game) {
    setCaption("комментарий к игре");
    setBounds({266, 214, 277, 167});
}

}  // namespace game

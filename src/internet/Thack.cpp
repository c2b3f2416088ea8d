#include "internet/Thack.h"

#include <cstdint>

#include "internet/Progress.h"
#include "internet/Taska.h"
#include "shell/Game.h"
#include "shell/Tform1.h"
#include "shell/Tmain.h"
#include "state/Fields.h"

namespace game {

namespace {
constexpr std::int32_t kCaughtAt = 10000;  // the bank catches a player this rich
constexpr std::int32_t kPay = 25;
}  // namespace

Thack::Thack(Game& game) : Form(game.app, "hack"), game_(game) {
    setCaption("hack");
    setBounds({186, 162, 323, 73});
    design(hack, "HACKING WAIT A MINUTE", {87, 3, 134, 13});
    design(ProgressBar1, "", {60, 21, 229, 13});
    onActivate = [this] { FormActivate(); };
    onDeactivate = [this] { FormDeactivate(); };
    Timer1.onTimer = [this] { Timer1Timer(); };
}

void Thack::hackSite() { showModal(); }

void Thack::hackBank() {
    if (state::readNumber(game_.main->money) < kCaughtAt) {
        showModal();
        return;
    }
    game_.app.information("Вас скрутили как Хакера");
    game_.main->money.setCaption("0");
    game_.form1->close();
}

void Thack::hackUrl() {
    game_.aska->postNote("Успешно хакнули");
    showModal();
}

void Thack::FormActivate() { Timer1.setTimerEnabled(true); }

void Thack::FormDeactivate() { Timer1.setTimerEnabled(false); }

void Thack::Timer1Timer() {
    if (!stepProgress(ProgressBar1)) return;
    restartProgress(ProgressBar1, Timer1);
    state::addNumber(game_.main->money, kPay);
    game_.app.information("Вы успешно заработали 25$!!!");
    close();
}

}  // namespace game

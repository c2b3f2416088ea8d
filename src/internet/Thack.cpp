/*
 * Runs a timed job in a modal window and pays into the money field of the shared state. The three
 * entry methods differ only in what they do before showModal(); from there activation starts the
 * timer and the ticks do the rest.
 */
#include "internet/Thack.h"

#include <cstdint>

#include "game/Progress.h"
#include "game/Windows.h"
#include "state/Fields.h"

namespace game {

namespace {
constexpr std::int32_t kCaughtAt = 10000;  // the bank catches a player this rich
constexpr std::int32_t kPay = 25;
}  // namespace

Thack::Thack(Windows& windows) : Form(windows.app(), "hack"), windows_(windows) {
    setCaption("hack");
    setBounds({186, 162, 323, 73});
    design(hack, "HACKING WAIT A MINUTE", {87, 3, 134, 13});
    design(ProgressBar1, "", {60, 21, 229, 13});
    onActivate = [this] { FormActivate(); };
    onDeactivate = [this] { FormDeactivate(); };
}

void Thack::hackSite() { showModal(); }

void Thack::hackBank() {
    // The limit itself counts as caught: 9999 still gets through, 10000 does not. One payment can
    // cross it, as 9990 + 25 = 10015.
    if (state::readNumber(windows_.state().money) < kCaughtAt) {
        showModal();
        return;
    }
    windows_.app().information("Вас скрутили как Хакера");
    windows_.state().money.setCaption("0");
    windows_.endProgram();
}

void Thack::hackUrl() {
    // Posted before the window opens, so the note stands even if the hack is then closed early.
    windows_.postNote("Успешно хакнули");
    showModal();
}

void Thack::FormActivate() { Timer1.setTimerEnabled(true); }

// Stops the ticks but leaves the bar where it is.
void Thack::FormDeactivate() { Timer1.setTimerEnabled(false); }

void Thack::Timer1Timer() {
    if (!stepProgress(ProgressBar1)) return;
    restartProgress(ProgressBar1, Timer1);
    state::addNumber(windows_.state().money, kPay);
    windows_.app().information("Вы успешно заработали 25$!!!");
    close();
}

}  // namespace game

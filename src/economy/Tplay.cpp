#include "economy/Tplay.h"

#include "game/Progress.h"
#include "game/Windows.h"

namespace game {

Tplay::Tplay(Windows& windows) : Form(windows.app(), "play") {
    setCaption("Играем...");
    setBounds({240, 190, 297, 59});
    ProgressBar1.setBounds({8, 8, 273, 16});

    onClose = [this](forms::CloseAction& action) { FormClose(action); };
}

void Tplay::start(int steps) {
    ProgressBar1.setPosition(0);
    ProgressBar1.setMax(steps);
    Timer1.setTimerEnabled(true);
    showModal();
}

void Tplay::Timer1Timer() {
    if (!stepProgress(ProgressBar1)) return;
    Timer1.setTimerEnabled(false);
    ProgressBar1.setPosition(0);
    close();
}

// A game closed early stops its bar too: the next game starts its timer afresh.
void Tplay::FormClose(forms::CloseAction&) { Timer1.setTimerEnabled(false); }

}  // namespace game

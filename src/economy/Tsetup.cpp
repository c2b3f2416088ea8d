#include "economy/Tsetup.h"

#include "game/Progress.h"
#include "game/Windows.h"

namespace game {

Tsetup::Tsetup(Windows& windows) : Form(windows.app(), "setup") {
    setCaption("setup");
    setBounds({269, 134, 384, 130});

    design(Label1, "Устанавливается программа", {98, 9, 150, 13});
    Gauge1.setBounds({74, 33, 215, 16});
    Gauge1.setRange(0, 100);
    Gauge1.setColor(forms::clWhite);
    Gauge1.setFont({"MS Sans Serif", 11, false, false, false, false, forms::clBlack});

    onActivate = [this] { FormActivate(); };
}

void Tsetup::FormActivate() {
    Timer1.setTimerEnabled(true);
    Gauge1.setPosition(0);
}

// The timer stops with the full gauge, so that every installation starts its 100 ticks afresh.
void Tsetup::Timer1Timer() {
    if (!stepProgress(Gauge1)) return;
    Timer1.setTimerEnabled(false);
    close();
}

}  // namespace game

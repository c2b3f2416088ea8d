/*
 * Activation starts the timer, each tick moves the bar one step, and the tick that fills it
 * reports completion and closes the window.
 */
#include "internet/Tdownload.h"

#include "game/Progress.h"
#include "game/Windows.h"

namespace game {

Tdownload::Tdownload(Windows& windows) : Form(windows.app(), "download"), windows_(windows) {
    setCaption("Downloading");
    setBounds({146, 154, 396, 90});
    design(Label1, "Идёт скачивание Ждите....", {126, 11, 136, 13});
    design(ProgressBar1, "", {83, 32, 254, 13});
    onActivate = [this] { FormActivate(); };
}

void Tdownload::FormActivate() { Timer1.setTimerEnabled(true); }

void Tdownload::Timer1Timer() {
    if (!stepProgress(ProgressBar1)) return;
    // Done before the message, so the finished run is already reset when the message appears.
    restartProgress(ProgressBar1, Timer1);
    windows_.app().information("Скачивание файла завершено");
    close();
}

}  // namespace game

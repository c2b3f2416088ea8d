// What Qt itself brings to the real window: its own texts (the buttons of message boxes, the
// file, font and colour dialogs) in the window's language: Russian from Qt's translations where
// the system has them, with Russian numbers and dates (the default locale), or English as Qt has
// it; and its settings (the file dialog's history) in one folder under the game's cache folder:
// no file in the player's configuration folder, no folder made for each run.
#pragma once

namespace qtui {

// Called once, after the QApplication is made and the language is taken (qt/Translation.h).
void setUpQt();

}  // namespace qtui

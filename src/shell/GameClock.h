// The main window's game clock: the wage (a dollar a tick of the wage timer while there is a
// job; below ten dollars the player is rescued, at none the game ends), the mood (a point less
// every five seconds; at none the main window closes), the messenger's schedule (at each amount
// of its table a note, paid with a dollar) and the pause of all of them and of the music. The
// timers are the main window's (Timer1, Timer2, Timer4); their handlers call the clock.
#pragma once

#include "forms/Controls.h"
#include "forms/Form.h"
#include "game/GameState.h"

namespace game {

class Windows;

class GameClock {
public:
    // `mainWindow` closes when the mood is gone; `moodTimer` and `music` stop in the pause.
    GameClock(Windows& windows, forms::Form& mainWindow, GameState& state, forms::Timer& moodTimer,
              forms::MediaPlayer& music)
        : windows_(windows),
          mainWindow_(mainWindow),
          state_(state),
          moodTimer_(moodTimer),
          music_(music) {}

    void wageTick();
    void moodTick();
    // Runs every millisecond for the whole program: nearly every tick ends at the length test.
    void scheduleTick();
    // The wage (with a job), the mood and the music stop, or run again.
    void pause(bool paused);

private:
    Windows& windows_;
    forms::Form& mainWindow_;
    GameState& state_;
    forms::Timer& moodTimer_;
    forms::MediaPlayer& music_;
};

}  // namespace game

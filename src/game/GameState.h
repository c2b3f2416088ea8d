// The game's state as the rules read and write it: the money, the free disk space, the job, the
// equipment slots, the mood and the wage timer. The main window's controls still hold it, since
// the game's rules read and write their captions; this view names them for every other window.
#pragma once

#include <array>

#include "forms/Controls.h"

namespace game {

struct GameState {
    forms::Label& money;
    forms::Label& free;  // megabytes free on the hard disk
    forms::Label& work;  // the job's caption, empty without one
    // The equipment slots.
    forms::Label& comp;
    forms::Label& vint;
    forms::Label& ozu;
    forms::Label& cdr;
    forms::Label& snd;
    forms::Label& os;
    forms::Label& prg;
    forms::Label& mdm;
    forms::Label& mood;  // main.Label19
    forms::Timer& wage;  // main.Timer1: one dollar a tick while there is a job

    // The eight equipment slots, in the order of the saved game's lines 6 to 13.
    std::array<forms::Label*, 8> equipment() const {
        return {&comp, &vint, &ozu, &cdr, &snd, &os, &prg, &mdm};
    }
};

}  // namespace game

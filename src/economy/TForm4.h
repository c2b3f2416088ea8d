// The job search: eight jobs unlocked by the computer owned; a job sets the wage timer's pace.
#pragma once

#include "forms/Form.h"

namespace game {

struct Game;

class TForm4 : public forms::Form {
public:
    explicit TForm4(Game& game);
    // The job unlock rule of the main window's job button.
    void unlockJobs();

private:
    Game& game_;
};

}  // namespace game

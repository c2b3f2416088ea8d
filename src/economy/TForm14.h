// The leisure window: rest bought for money raises the mood; opens the games.
#pragma once

#include "forms/Form.h"

namespace game {

struct Game;

class TForm14 : public forms::Form {
public:
    explicit TForm14(Game& game);

private:
    Game& game_;
};

}  // namespace game

#include "economy/Tgames.h"

#include <array>
#include <string_view>

#include "economy/RowOf.h"
#include "economy/Tplay.h"
#include "shell/Game.h"
#include "shell/Tmain.h"
#include "state/Fields.h"

namespace game {

namespace {

struct GameRow {
    forms::Button Tgames::*button;
    std::string_view caption;
    int top;
    void (Tgames::*click)();
    int steps;  // the play bar's maximum: one step a tick of the play timer
    std::int32_t mood;
};

constexpr std::array<GameRow, 6> kGames{{
    {&Tgames::Button1, "pacman", 19, &Tgames::Button1Click, 10, 5},
    {&Tgames::Button2, "Шары", 43, &Tgames::Button2Click, 25, 10},
    {&Tgames::Button3, "Дум", 67, &Tgames::Button3Click, 50, 25},
    {&Tgames::Button4, "Hexen2", 91, &Tgames::Button4Click, 75, 50},
    {&Tgames::Button5, "Half-Life", 115, &Tgames::Button5Click, 100, 80},
    {&Tgames::Button6, "Carmageddon", 139, &Tgames::Button6Click, 500, 100},
}};

// Another game of the project, shown as a link at the foot of the window.
constexpr std::string_view kNextGame = "Зубрикс 6";
constexpr const char* kNextGamePage = "https://zubrix.example/next";

}  // namespace

Tgames::Tgames(Game& game) : Form(game.app, "games"), game_(game) {
    setCaption("Игры");
    setBounds({309, 134, 120, 211});

    design(Label1, "Играть в...", {24, -1, 54, 13});
    for (const GameRow& row : kGames) {
        forms::Button& button = this->*row.button;
        design(button, row.caption, {13, row.top, 75, 25});
        button.setEnabled(false);
        button.onClick = [this, click = row.click] { (this->*click)(); };
    }
    design(OvcURL1, kNextGame, {23, 166, 48, 13});
    OvcURL1.setAddress(kNextGamePage);
}

void Tgames::playGame(const forms::Button& game) {
    const GameRow& row = rowOf(kGames, &GameRow::button, *this, game);
    Tplay& play = *game_.play;
    play.ProgressBar1.setPosition(0);
    play.ProgressBar1.setMax(row.steps);
    play.Timer1.setTimerEnabled(true);
    play.showModal();
    state::addNumber(game_.main->Label19, row.mood);
}

void Tgames::Button1Click() { playGame(Button1); }
void Tgames::Button2Click() { playGame(Button2); }
void Tgames::Button3Click() { playGame(Button3); }
void Tgames::Button4Click() { playGame(Button4); }
void Tgames::Button5Click() { playGame(Button5); }
void Tgames::Button6Click() { playGame(Button6); }

}  // namespace game

/*
 * Builds six rows that tie a button to a play length and a mood gain, then lays out and wires the
 * window from them. The buttons start disabled; enableGame frees one by its row index, and its
 * click then runs playGame.
 */
#include "economy/Tgames.h"

#include <array>
#include <string_view>

#include "game/Binding.h"
#include "game/Windows.h"
#include "state/Fields.h"

namespace game {

namespace {

// The row order is the numbering enableGame takes, so it must agree with the game numbers 0 to 5
// in the software shop's catalogue.
std::array<Tgames::Row, 6> gamesOf(Tgames& w) {
    return {{
        {w.Button1, "Button1Click", "pacman", 19, 10, 5},
        {w.Button2, "Button2Click", "Шары", 43, 25, 10},
        {w.Button3, "Button3Click", "Дум", 67, 50, 25},
        {w.Button4, "Button4Click", "Hexen2", 91, 75, 50},
        {w.Button5, "Button5Click", "Half-Life", 115, 100, 80},
        {w.Button6, "Button6Click", "Carmageddon", 139, 500, 100},
    }};
}

// Another game of the project, shown as a link at the foot of the window.
constexpr std::string_view kNextGame = "Зубрикс 6";
constexpr const char* kNextGamePage = "https://zubrix.example/next";

}  // namespace

Tgames::Tgames(Windows& windows)
    : Form(windows.app(), "games"), windows_(windows), games_(gamesOf(*this)) {
    setCaption("Игры");
    setBounds({309, 134, 120, 211});

    design(Label1, "Играть в...", {24, -1, 54, 13});
    // The click handlers keep references to rows inside games_, so that array must not move while
    // the buttons are in use.
    for (const Row& row : games_) {
        design(row.button, row.caption, {13, row.top, 75, 25});
        row.button.setEnabled(false);
        row.button.onClick = named(row.onClick, [this, &row] { playGame(row); });
    }
    design(OvcURL1, kNextGame, {23, 166, 48, 13});
    OvcURL1.setAddress(kNextGamePage);
}

void Tgames::enableGame(int index) {
    // An index outside 0 to 5 throws from at(); a negative one turns huge in the cast and throws
    // as well.
    games_.at(static_cast<std::size_t>(index)).button.setEnabled(true);
}

void Tgames::playGame(const Row& row) {
    windows_.startPlay(row.steps);
    state::addNumber(windows_.state().mood, row.mood);
}

}  // namespace game

#include "economy/TForm14.h"

#include <array>
#include <string_view>

#include "economy/ShownAmount.h"
#include "economy/Tgames.h"
#include "shell/Game.h"
#include "shell/Tmain.h"
#include "state/Fields.h"

namespace game {

struct LeisureRow {
    forms::Button TForm14::*button;
    std::string_view caption;
    forms::Rect bounds;
    std::int32_t price;  // shown in the price label on pointing
    std::int32_t mood;
};

namespace {

constexpr std::array<LeisureRow, 5> kLeisure{{
    {&TForm14::Button1, "5ть минут", {24, 40, 75, 28}, 5, 10},
    {&TForm14::Button2, "Сетка", {24, 67, 75, 25}, 20, 15},
    {&TForm14::Button3, "Бар", {24, 91, 75, 25}, 50, 20},
    {&TForm14::Button4, "Travel", {24, 115, 75, 25}, 100, 50},
    {&TForm14::Button5, "Круиз", {24, 139, 75, 25}, 150, 100},
}};

}  // namespace

TForm14::TForm14(Game& game) : Form(game.app, "Form14"), game_(game) {
    setCaption("отдых");
    setBounds({211, 120, 139, 217});

    design(Label3, "отдых\\развлечения", {3, 0, 119, 14});
    Label3.setFont(
        {"Courier", 11, false, false, false, false, forms::clRed, forms::kRussianCharset});
    design(Button6, "Игры", {24, 16, 75, 25});
    Button6.onClick = [this] { Button6Click(); };
    for (const LeisureRow& row : kLeisure) {
        forms::Button& button = this->*row.button;
        design(button, row.caption, row.bounds);
        button.onMouseMove = [this, &row] { ButtonMouseMove(row); };
        button.onClick = [this, &row] { ButtonClick(row); };
    }
    design(Label2, "ЦЕНА", {11, 172, 30, 13});
    design(Label1, "", {54, 172, 26, 13});
}

void TForm14::ButtonMouseMove(const LeisureRow& row) { showAmount(Label1, row.price); }

// The price paid is the one shown last, whichever rest showed it. Too little money: nothing
// happens and the window stays open.
void TForm14::ButtonClick(const LeisureRow& row) {
    Tmain& main = *game_.main;
    if (!shownAmountFits(Label1, main.money)) return;
    state::addNumber(main.Label19, row.mood);
    payShownAmount(main.money, Label1);
    close();
}

void TForm14::Button6Click() { game_.games->showModal(); }

}  // namespace game

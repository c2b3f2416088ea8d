#include "economy/TForm14.h"

#include <array>
#include <string_view>

#include "economy/RowOf.h"
#include "economy/ShownAmount.h"
#include "economy/Tgames.h"
#include "shell/Game.h"
#include "shell/Tmain.h"
#include "state/Fields.h"

namespace game {

namespace {

struct LeisureRow {
    forms::Button TForm14::*button;
    std::string_view caption;
    forms::Rect bounds;
    void (TForm14::*hover)();
    std::int32_t price;  // shown in the price label on pointing
    void (TForm14::*click)();
    std::int32_t mood;
};

constexpr std::array<LeisureRow, 5> kLeisure{{
    {&TForm14::Button1,
     "5ть минут",
     {24, 40, 75, 28},
     &TForm14::Button1MouseMove,
     5,
     &TForm14::Button1Click,
     10},
    {&TForm14::Button2,
     "Сетка",
     {24, 67, 75, 25},
     &TForm14::Button2MouseMove,
     20,
     &TForm14::Button2Click,
     15},
    {&TForm14::Button3,
     "Бар",
     {24, 91, 75, 25},
     &TForm14::Button3MouseMove,
     50,
     &TForm14::Button3Click,
     20},
    {&TForm14::Button4,
     "Travel",
     {24, 115, 75, 25},
     &TForm14::Button4MouseMove,
     100,
     &TForm14::Button4Click,
     50},
    {&TForm14::Button5,
     "Круиз",
     {24, 139, 75, 25},
     &TForm14::Button5MouseMove,
     150,
     &TForm14::Button5Click,
     100},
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
        button.onMouseMove = [this, hover = row.hover] { (this->*hover)(); };
        button.onClick = [this, click = row.click] { (this->*click)(); };
    }
    design(Label2, "ЦЕНА", {11, 172, 30, 13});
    design(Label1, "", {54, 172, 26, 13});
}

void TForm14::showPrice(const forms::Button& rest) {
    showAmount(Label1, rowOf(kLeisure, &LeisureRow::button, *this, rest).price);
}

// The price paid is the one shown last, whichever rest showed it. Too little money: nothing
// happens and the window stays open.
void TForm14::buy(const forms::Button& rest) {
    Tmain& main = *game_.main;
    if (!shownAmountFits(Label1, main.money)) return;
    state::addNumber(main.Label19, rowOf(kLeisure, &LeisureRow::button, *this, rest).mood);
    payShownAmount(main.money, Label1);
    close();
}

void TForm14::Button1MouseMove() { showPrice(Button1); }
void TForm14::Button2MouseMove() { showPrice(Button2); }
void TForm14::Button3MouseMove() { showPrice(Button3); }
void TForm14::Button4MouseMove() { showPrice(Button4); }
void TForm14::Button5MouseMove() { showPrice(Button5); }

void TForm14::Button1Click() { buy(Button1); }
void TForm14::Button2Click() { buy(Button2); }
void TForm14::Button3Click() { buy(Button3); }
void TForm14::Button4Click() { buy(Button4); }
void TForm14::Button5Click() { buy(Button5); }

void TForm14::Button6Click() { game_.games->showModal(); }

}  // namespace game

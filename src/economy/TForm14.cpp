/*
 * Sells rests from one table: the constructor turns each row into a button whose pointing handler
 * writes the price into Label1 and whose click handler calls buy. From then on Label1 alone
 * carries the price, and buy takes only the mood gain from the row. A sale that goes through
 * closes the window.
 */
#include "economy/TForm14.h"

#include <array>
#include <string_view>

#include "economy/ShownAmount.h"
#include "game/Binding.h"
#include "game/Windows.h"
#include "state/Fields.h"

namespace game {

namespace {

std::array<TForm14::Rest, 5> restsOf(TForm14& w) {
    return {{
        {w.Button1, "Button1MouseMove", "Button1Click", "5ть минут", {24, 40, 75, 28}, 5, 10},
        {w.Button2, "Button2MouseMove", "Button2Click", "Сетка", {24, 67, 75, 25}, 20, 15},
        {w.Button3, "Button3MouseMove", "Button3Click", "Бар", {24, 91, 75, 25}, 50, 20},
        {w.Button4, "Button4MouseMove", "Button4Click", "Travel", {24, 115, 75, 25}, 100, 50},
        {w.Button5, "Button5MouseMove", "Button5Click", "Круиз", {24, 139, 75, 25}, 150, 100},
    }};
}

}  // namespace

TForm14::TForm14(Windows& windows)
    : Form(windows.app(), "Form14"), windows_(windows), rests_(restsOf(*this)) {
    setCaption("отдых");
    setBounds({211, 120, 139, 217});

    design(Label3, "отдых\\развлечения", {3, 0, 119, 14});
    Label3.setFont(
        {"Courier", 11, false, false, false, false, forms::clRed, forms::kRussianCharset});
    design(Button6, "Игры", {24, 16, 75, 25});
    bind({
        {"Button6Click", Button6, [this] { windows_.open(WindowId::games); }},
    });
    // Iterates by reference because the handlers keep the row's address: it has to be the element
    // of rests_, which lives as long as the window, and not a loop copy.
    for (const Rest& rest : rests_) {
        design(rest.button, rest.caption, rest.bounds);
        rest.button.onMouseMove =
            named(rest.onMouseMove, [this, &rest] { showAmount(Label1, rest.price); });
        rest.button.onClick = named(rest.onClick, [this, &rest] { buy(rest); });
    }
    design(Label2, "ЦЕНА", {11, 172, 30, 13});
    design(Label1, "", {54, 172, 26, 13});
}

// The price paid is the one shown last, whichever rest showed it. Too little money: nothing
// happens and the window stays open.
void TForm14::buy(const Rest& rest) {
    GameState& main = windows_.state();
    if (!shownAmountFits(Label1, main.money)) return;
    // The gain belongs to the rest clicked, not to the one shown: with 5 left in Label1 by
    // Button1, Button5 activated from the keyboard costs 5 and adds 100.
    state::addNumber(main.mood, rest.mood);
    payShownAmount(main.money, Label1);
    close();
}

}  // namespace game

/*
 * Moves money between the main window's money and the account in Label5, both kept as number
 * texts. Label4 is a copy of the money: FormActivate refreshes it, and deposit and withdraw change
 * it by the same amount to keep it in step. Both read and check the typed amount before the first
 * change, so a text that is no number, or too large an amount, moves nothing. Closing the window
 * may add the bonus to the account.
 */
#include "economy/Tbank.h"

#include <string_view>

#include "game/Binding.h"
#include "game/Lettering.h"
#include "game/Windows.h"
#include "state/Fields.h"

namespace game {

using state::addNumber;
using state::readNumber;
using state::subtractNumber;

namespace {

// The bonus is paid when the account's text is not below this text: a comparison of texts,
// character by character, so that "5" earns it and "10000" does not.
constexpr std::string_view kBonusThreshold = "100000";
// The bonus is paid as the additions 1, 2, ... up to this: 5050 in all.
constexpr std::int32_t kBonusSteps = 100;

}  // namespace

Tbank::Tbank(Windows& windows) : Form(windows.app(), "bank"), windows_(windows) {
    setCaption("Банк");
    setBounds({200, 121, 297, 174});

    design(OvcLabel1, "БАНК", {114, 9, 79, 32});
    OvcLabel1.setFont(kHeadingFont);
    design(Label3, "ВАШИ ДЕНЬГИ", {10, 15, 79, 13});
    design(Label4, "", {10, 31, 0, 13});
    design(Label2, "ВАШ СЧЁТ", {226, 15, 55, 13});
    // Starts as "0" and not empty, because the first deposit reads this text as a number before
    // adding to it.
    design(Label5, "0", {218, 31, 6, 13});
    design(Label6, "Положить", {42, 63, 51, 13});
    design(Label7, "Забрать", {170, 63, 42, 13});
    design(Edit1, "", {6, 86, 121, 21});
    design(Edit2, "", {150, 86, 121, 21});
    design(Button1, "Положить", {37, 119, 75, 25});
    Button1.setHint("Положить в банк деньги...");
    design(Button2, "Забрать", {157, 119, 75, 25});
    Button2.setHint("Забрать с счета деньги");

    onActivate = [this] { FormActivate(); };
    onClose = [this](forms::CloseAction& action) { FormClose(action); };
    bind({
        {"Button1Click", Button1, [this] { deposit(); }},
        {"Button2Click", Button2, [this] { withdraw(); }},
    });
}

void Tbank::FormActivate() { Label4.setCaption(windows_.state().money.caption()); }

void Tbank::deposit() {
    const std::int32_t amount = readNumber(Edit1);
    // The main window's money is the limit, not its copy in Label4; an equal amount passes, so 50
    // out of 50 can be deposited.
    if (amount > readNumber(windows_.state().money)) {
        windows_.app().error("Откуда столько денег");
        return;
    }
    subtractNumber(windows_.state().money, amount);
    addNumber(Label5, amount);
    subtractNumber(Label4, amount);
}

void Tbank::withdraw() {
    const std::int32_t amount = readNumber(Edit2);
    if (amount > readNumber(Label5)) {
        windows_.app().error("Нету столько денег");
        return;
    }
    addNumber(windows_.state().money, amount);
    subtractNumber(Label5, amount);
    addNumber(Label4, amount);
}

void Tbank::FormClose(forms::CloseAction&) {
    // The untouched "0" sorts below "1" and earns nothing. An account of "5" passes and becomes
    // 5055, a text that passes again at the next close.
    if (Label5.caption() < kBonusThreshold) return;
    for (std::int32_t step = 1; step <= kBonusSteps; ++step) addNumber(Label5, step);
}

}  // namespace game

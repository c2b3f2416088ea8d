/*
 * Lays out the about box and reveals it in two stages. The constructor places the controls, then
 * hides those that revealed() lists; activation starts Timer1, whose tick resizes the panel, shows
 * the same list and stops the timer. Hiding and showing share that list, so a control added to it
 * takes part in both.
 */
#include "info/TAboutBox.h"

#include "game/Addresses.h"
#include "game/Binding.h"
#include "game/Lettering.h"
#include "game/Windows.h"

namespace game {

TAboutBox::TAboutBox(Windows& windows) : Form(windows.app(), "AboutBox") {
    setCaption("About");
    setClientSize(333, 201);
    setCentered(true);
    setBorder(forms::Border::Dialog);

    Panel1.setBounds({1, 1, 328, 168});
    Panel1.setBevels(forms::Bevel::Lowered, forms::Bevel::Raised);
    ProgramIcon.setBounds({16, 8, 65, 57});
    ProgramIcon.setPicture("zubrix.png");
    design(OvcLabel1, "Зубрикс5.0", {101, 15, 150, 35});
    OvcLabel1.setFont(kHeadingFont);
    design(Label1, "Написать эту игру меня подтолкнула игра «Жужикс»", {12, 65, 291, 13});
    design(Label2, "За что автору огромное спасибо!!!", {68, 80, 175, 13});
    design(Label3, "мой e-mail ", {4, 96, 53, 13});
    design(OvcURL1, kAuthorMail, {63, 98, 114, 13});
    OvcURL1.setAddress(kAuthorMailLink);
    design(Label4, "мой сайт", {4, 120, 46, 13});
    design(OvcURL2, kAuthorPage, {63, 122, 126, 13});
    OvcURL2.setAddress(kAuthorPage);
    designLine(OvcRotatedLabel1, "© 2026 Зубрикс", {24, 142, 289, 19});
    OvcRotatedLabel1.setAlignment(forms::Align::Right);
    design(OKButton, "OK", {127, 172, 75, 25});
    OKButton.setDefault(true);
    // Panel1 and OvcRotatedLabel1 are not in the list, so they stay visible from the start.
    for (forms::Control* c : revealed()) c->hide();

    onActivate = [this] { FormActivate(); };
    bind({
        {"OKButtonClick", OKButton, [this] { setModalResult(forms::mrOk); }},
    });
}

std::array<forms::Control*, 9> TAboutBox::revealed() {
    return {&Label1,   &Label2,  &Label3,  &Label4,   &ProgramIcon,
            &OKButton, &OvcURL1, &OvcURL2, &OvcLabel1};
}

// Each activation enables the timer again; a later tick sets the same sizes and shows the same
// controls, so repeating it changes nothing.
void TAboutBox::FormActivate() { Timer1.setTimerEnabled(true); }

void TAboutBox::Timer1Timer() {
    Panel1.setWidth(312);
    Panel1.setHeight(161);
    for (forms::Control* c : revealed()) c->show();
    Timer1.setTimerEnabled(false);
}

}  // namespace game

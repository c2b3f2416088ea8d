/*
 * Lays out the advertising window once, in the constructor: two wrapped paragraphs, two priced
 * offers between them and a mail link below.
 */
#include "info/Tad.h"

#include <string>

#include "game/Addresses.h"
#include "game/Lettering.h"
#include "game/Windows.h"

namespace game {

namespace {

// A fixed-size label whose text wraps within it.
void wrapped(forms::Label& label) {
    // With automatic sizing off the label keeps its given bounds, and long text breaks into lines
    // inside them instead of widening the label.
    label.setAutoSize(false);
    label.setWordWrap(true);
}

// An offer: its text, blanks, then its price, on a grey ground.
void offer(forms::Label& label, const char* text, int blanks, const char* price, forms::Rect r) {
    // Blanks alone push the price to the right, so each offer has its own count: the shorter
    // banner text takes 45, the longer one 30. The count must not be negative, as std::string
    // would take it for a huge length and throw.
    design(label, std::string(text) + std::string(blanks, ' ') + price, r);
    label.setColor(forms::clGray);
}

}  // namespace

Tad::Tad(Windows& windows) : Form(windows.app(), "ad") {
    setCaption("Реклама");
    setBounds({218, 160, 359, 199});

    design(OvcLabel1, "Реклама", {121, 1, 136, 35});
    OvcLabel1.setFont(kHeadingFont);
    design(Label1,
           "Уважаемые рекламодатели!В данном разделе игры вы можете публиковать интересующую вас "
           "информацию,например о вашей продукции.Информация принимается как в текстовом так и в "
           "баннерном виде,так же возможны ссылки на интернет-странички.",
           {4, 34, 341, 55});
    wrapped(Label1);
    offer(Label2, "Текстовая строка,длиной до 100 символов", 30, "10$", {7, 90, 328, 13});
    offer(Label3, "Рекламная картинка(баннер) 1шт.", 45, "20$", {7, 106, 330, 13});
    design(Label4,
           "Вследствие большой популярности игры в интернет сайтах вашу рекламу увидят тысячи "
           "человек.Заказы принимаются по e-mail",
           {7, 122, 331, 31});
    wrapped(Label4);
    design(OvcURL1, kAuthorMail, {118, 152, 114, 13});
    OvcURL1.setAddress(kAuthorMailLink);
}

}  // namespace game

/*
 * Turns a choice among five options into a canned letter and its canned reply. Four handlers go
 * through send(), which fills the memo, shows a notice and hands the reply to Windows; the fifth
 * only opens another window. Activation empties the memo again.
 */
#include "internet/Tcreate1.h"

#include "game/Binding.h"
#include "game/Windows.h"

namespace game {

namespace {
// The job-search service's mailbox and the player's own, both in the game's own domain.
constexpr std::string_view kJobsLetter =
    "to jobs@zubrix.example find work for mi player@zubrix.example ";
}  // namespace

Tcreate1::Tcreate1(Windows& windows) : Form(windows.app(), "create1"), windows_(windows) {
    setCaption("отправка почты");
    setBounds({169, 132, 359, 158});
    design(Memo1, "", {135, 11, 210, 110});
    design(RadioButton1, "Поиск работы", {19, 15, 113, 17});
    design(RadioButton2, "Знакомства", {19, 37, 113, 17});
    design(RadioButton3, "Рассылка", {19, 61, 113, 17});
    design(RadioButton4, "прайс лист", {19, 85, 113, 17});
    design(RadioButton5, "Автору", {19, 108, 113, 17});
    onActivate = [this] { FormActivate(); };
    bind({
        {"RadioButton1Click", RadioButton1,
         [this] { send(kJobsLetter, "К сожалению для вас нет работы"); }},
        {"RadioButton2Click", RadioButton2,
         [this] {
             send("хочу познакомится с кем нибудь ", "Привет меня зовут Зорвик Давай дружить");
         }},
        {"RadioButton3Click", RadioButton3,
         [this] { send("хочу подписаться на рассылку ", "Типа заспамили ваш ящик..."); }},
        {"RadioButton4Click", RadioButton4,
         [this] { send("Хочу ваш прайс ", "У нас всё дорого"); }},
        {"RadioButton5Click", RadioButton5, [this] { windows_.open(WindowId::mail_author); }},
    });
}

// Clears the memo only. The selected option is not touched here, so an earlier choice can still be
// marked beside an empty memo.
void Tcreate1::FormActivate() { Memo1.setText(""); }

// The letter is put in the memo before the notice is shown, and the reply is handed over after it.
// Both texts replace what was there; the memo does not collect letters.
void Tcreate1::send(std::string_view letter, std::string_view reply) {
    Memo1.setText(letter);
    windows_.app().information("Письмо отправлено");
    windows_.setMailReply(reply);
}

}  // namespace game

#include "internet/Tcreate1.h"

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
    RadioButton1.onClick = [this] { RadioButton1Click(); };
    RadioButton2.onClick = [this] { RadioButton2Click(); };
    RadioButton3.onClick = [this] { RadioButton3Click(); };
    RadioButton4.onClick = [this] { RadioButton4Click(); };
    RadioButton5.onClick = [this] { RadioButton5Click(); };
}

void Tcreate1::FormActivate() { Memo1.setText(""); }

void Tcreate1::send(std::string_view letter, std::string_view reply) {
    Memo1.setText(letter);
    windows_.app().information("Письмо отправлено");
    windows_.setMailReply(reply);
}

void Tcreate1::RadioButton1Click() { send(kJobsLetter, "К сожалению для вас нет работы"); }

void Tcreate1::RadioButton2Click() {
    send("хочу познакомится с кем нибудь ", "Привет меня зовут Зорвик Давай дружить");
}

void Tcreate1::RadioButton3Click() {
    send("хочу подписаться на рассылку ", "Типа заспамили ваш ящик...");
}

void Tcreate1::RadioButton4Click() { send("Хочу ваш прайс ", "У нас всё дорого"); }

void Tcreate1::RadioButton5Click() { windows_.open(WindowId::mail_author); }

}  // namespace game

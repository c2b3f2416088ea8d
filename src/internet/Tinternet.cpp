#include "internet/Tinternet.h"

#include <array>
#include <initializer_list>
#include <string_view>

#include "game/Progress.h"
#include "game/Windows.h"
#include "state/Fields.h"

namespace game {

namespace {

struct Phase {
    int from;  // progress at which the phase begins
    std::string_view text;
};

// The phases of a dial-up, in the order they are tested: each later match wins.
constexpr std::array<Phase, 4> kPhases{{
    {0, "dial upping"},
    {25, "connecting"},
    {50, "veryfing password"},
    {75, "internet ok"},
}};

// A list of controls of one size, hidden until its command shows it.
struct ListItem {
    forms::Control& control;
    std::string_view caption;
    int left;
    int top;
};

void designList(std::initializer_list<ListItem> items, int width, int height) {
    for (const ListItem& item : items) {
        design(item.control, item.caption, {item.left, item.top, width, height});
        item.control.hide();
    }
}

std::string_view phaseAt(int progress) {
    std::string_view text;
    for (const Phase& phase : kPhases) {
        if (progress >= phase.from) text = phase.text;
    }
    return text;
}

}  // namespace

Tinternet::Tinternet(Windows& windows) : Form(windows.app(), "internet"), windows_(windows) {
    setCaption("internet");
    setBounds({158, 192, 540, 194});
    design(Label1, "Подключение", {2, 15, 69, 13});
    design(GroupBox1, "", {94, 3, 427, 38});
    design(Gauge1, "", {8, 14, 401, 11});
    design(Button1, "Inet_soft", {5, 59, 75, 25});
    design(Button2, "Хакерство", {5, 83, 75, 25});
    design(Button3, "Мыло", {5, 108, 76, 25});
    design(Button4, "Disconnect", {5, 133, 75, 25});
    enableCommands(false);
    designPrograms();
    designTargets();
    bindHandlers();
}

void Tinternet::designPrograms() {
    designList({{RadioButton1, "InternetExplorer5.0", 98, 57},
                {RadioButton6, "Netscape", 98, 81},
                {RadioButton5, "Jokes", 98, 105},
                {RadioButton4, "Hdd_util", 210, 57},
                {RadioButton2, "PageMaker", 210, 81},
                {RadioButton3, "WinZip", 210, 105}},
               113, 17);
    designList({{Button5, "Качать", 141, 133}}, 75, 25);
}

void Tinternet::designTargets() {
    designList({{Button6, "БАНК", 101, 53},
                {Button7, "ДОМЕН", 101, 77},
                {Button8, "PASSW&LOGIN", 101, 101},
                {Button9, "ЮРЛ", 173, 53},
                {Button10, "МЫЛО", 173, 77},
                {Button11, "НЮК", 173, 101}},
               75, 25);
}

void Tinternet::bindHandlers() {
    Button1.onClick = [this] { Button1Click(); };
    Button2.onClick = [this] { Button2Click(); };
    Button3.onClick = [this] { Button3Click(); };
    Button4.onClick = [this] { Button4Click(); };
    Button5.onClick = [this] { Button5Click(); };
    Button6.onClick = [this] { Button6Click(); };
    Button7.onClick = [this] { Button7Click(); };
    Button8.onClick = [this] { Button8Click(); };
    Button9.onClick = [this] { Button9Click(); };
    Button10.onClick = [this] { Button10Click(); };
    Button11.onClick = [this] { Button11Click(); };
    onCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };
    onClose = [this](forms::CloseAction& action) { FormClose(action); };
}

void Tinternet::showPrograms(bool on) {
    for (forms::Control* c : {&RadioButton1, &RadioButton2, &RadioButton3, &RadioButton4,
                              &RadioButton5, &RadioButton6}) {
        c->setVisible(on);
    }
    Button5.setVisible(on);
}

void Tinternet::showTargets(bool on) {
    for (forms::Control* c : {&Button6, &Button7, &Button8, &Button9, &Button10, &Button11}) {
        c->setVisible(on);
    }
}

void Tinternet::enableCommands(bool on) {
    for (forms::Control* c : {&Button1, &Button2, &Button3, &Button4}) c->setEnabled(on);
}

void Tinternet::goOnline() {
    if (state::textIs(windows_.state().mdm, "нет")) {
        windows_.app().error("Приобретите модем");
        return;
    }
    Timer1.setTimerEnabled(true);
    enableCommands(false);
    showModal();
}

void Tinternet::Timer1Timer() {
    stepProgress(Gauge1);
    Label1.setCaption(phaseAt(Gauge1.position()));
    if (!progressFull(Gauge1)) return;
    enableCommands(true);
    restartProgress(Gauge1, Timer1);
    Label1.setCaption("connect ok");
    windows_.app().information("Вы законнектились на 33,6");
}

void Tinternet::Button1Click() {
    showPrograms(true);
    showTargets(false);
}

void Tinternet::Button2Click() {
    showPrograms(false);
    showTargets(true);
}

void Tinternet::Button3Click() {
    showPrograms(false);
    showTargets(false);
    windows_.open(WindowId::mail);
}

void Tinternet::Button4Click() {
    showTargets(false);
    showPrograms(false);
    Button1.setEnabled(false);
    Button2.setEnabled(false);
    close();
}

void Tinternet::Button5Click() { windows_.open(WindowId::download); }

void Tinternet::Button6Click() { windows_.startHack(HackTarget::Bank); }
void Tinternet::Button7Click() { windows_.startHack(HackTarget::Site); }
void Tinternet::Button8Click() { windows_.startHack(HackTarget::Site); }
void Tinternet::Button9Click() { windows_.startHack(HackTarget::Url); }
void Tinternet::Button10Click() { windows_.startHack(HackTarget::Site); }
void Tinternet::Button11Click() { windows_.startHack(HackTarget::Site); }

void Tinternet::FormCloseQuery(bool& canClose) {
    showTargets(false);
    showPrograms(false);
    Timer1.setTimerEnabled(false);
    canClose = true;
}

void Tinternet::FormClose(forms::CloseAction&) {
    showTargets(false);
    showPrograms(false);
}

}  // namespace game

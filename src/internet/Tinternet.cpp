/*
 * Drives a dial-up and then switches between two lists of controls that share one area. goOnline()
 * starts the timer and shows the window; the ticks fill the gauge, and the last one enables the
 * command buttons. Those buttons show one list and hide the other, or open further windows through
 * Windows. Closing hides both lists and stops the timer.
 */
#include "internet/Tinternet.h"

#include <array>
#include <initializer_list>
#include <string_view>

#include "game/Binding.h"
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

// One call serves one size of control, which is why Button5 gets a list of its own. Items are
// designed and hidden together, so none is visible before its command is used.
void designList(std::initializer_list<ListItem> items, int width, int height) {
    for (const ListItem& item : items) {
        design(item.control, item.caption, {item.left, item.top, width, height});
        item.control.hide();
    }
}

// Relies on kPhases being sorted by rising start. A progress of 60 matches 0, 25 and 50 but not
// 75, so the third text is returned. A value below 0 would match nothing and give an empty text.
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
    // The commands start disabled; only a completed dial-up in Timer1Timer() enables them.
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
    bind({
        {"Button1Click", Button1,
         [this] {
             showPrograms(true);
             showTargets(false);
         }},
        {"Button2Click", Button2,
         [this] {
             showPrograms(false);
             showTargets(true);
         }},
        {"Button3Click", Button3,
         [this] {
             // Both lists are hidden before the mailbox opens, so neither is showing when the
             // player comes back.
             showPrograms(false);
             showTargets(false);
             windows_.open(WindowId::mail);
         }},
        {"Button4Click", Button4, [this] { disconnect(); }},
        {"Button5Click", Button5, [this] { windows_.open(WindowId::download); }},
        {"Button6Click", Button6, [this] { windows_.startHack(HackTarget::Bank); }},
        {"Button7Click", Button7, [this] { windows_.startHack(HackTarget::Site); }},
        {"Button8Click", Button8, [this] { windows_.startHack(HackTarget::Site); }},
        {"Button9Click", Button9, [this] { windows_.startHack(HackTarget::Url); }},
        {"Button10Click", Button10, [this] { windows_.startHack(HackTarget::Site); }},
        {"Button11Click", Button11, [this] { windows_.startHack(HackTarget::Site); }},
    });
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

// Covers the four command buttons only. The lists need no switch of their own, since they are
// shown only by Button1 and Button2.
void Tinternet::enableCommands(bool on) {
    for (forms::Control* c : {&Button1, &Button2, &Button3, &Button4}) c->setEnabled(on);
}

void Tinternet::goOnline() {
    if (state::textIs(windows_.state().mdm, "нет")) {
        windows_.app().error("Приобретите модем");
        return;
    }
    // The timer and the buttons are set before showModal(), because a modal call comes back only
    // once the window has closed. The buttons are disabled anew each time, since an earlier
    // connection may have left them enabled.
    Timer1.setTimerEnabled(true);
    enableCommands(false);
    showModal();
}

void Tinternet::Timer1Timer() {
    stepProgress(Gauge1);
    // Taken from the gauge before restartProgress() below resets it. On the last tick the label
    // briefly gets the 75 phase text and is then overwritten with "connect ok".
    Label1.setCaption(phaseAt(Gauge1.position()));
    if (!progressFull(Gauge1)) return;
    enableCommands(true);
    restartProgress(Gauge1, Timer1);
    Label1.setCaption("connect ok");
    windows_.app().information("Вы законнектились на 33,6");
}

void Tinternet::disconnect() {
    showTargets(false);
    showPrograms(false);
    // Button3 and Button4 are left as they are here; goOnline() disables all four before the
    // window is shown again.
    Button1.setEnabled(false);
    Button2.setEnabled(false);
    close();
}

// Stops the ticks without resetting the gauge, so a dial-up closed at 40 goes on from 40 at the
// next goOnline(). The close is always allowed.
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

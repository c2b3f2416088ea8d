#include "economy/TForm4.h"

#include <array>
#include <string_view>

#include "economy/RowOf.h"
#include "internet/Taska.h"
#include "shell/Game.h"
#include "shell/Tmain.h"
#include "state/Fields.h"

namespace game {

namespace {

constexpr int kOptionLeft = 19;
constexpr int kOptionHeight = 17;

struct Job {
    forms::RadioButton TForm4::*option;
    std::string_view caption;
    int top;
    int width;
    void (TForm4::*click)();
    int interval;  // of the wage timer, in ms: one dollar a tick
};

// From top to bottom of the window. The pay in the captions is only shown, never counted.
constexpr std::array<Job, 8> kJobs{{
    {&TForm4::RadioButton1, "Ассенизатор 1$/час", 25, 198, &TForm4::RadioButton1Click, 1000},
    {&TForm4::RadioButton5, "Мусорщик 5$/час", 49, 198, &TForm4::RadioButton5Click, 900},
    {&TForm4::RadioButton4, "Дворник 10$/час", 73, 190, &TForm4::RadioButton4Click, 800},
    {&TForm4::RadioButton3, "Бухгалтер 20$/час", 97, 190, &TForm4::RadioButton3Click, 700},
    {&TForm4::RadioButton2, "Программист 50$/час", 121, 214, &TForm4::RadioButton2Click, 500},
    {&TForm4::RadioButton10, "СисАдмин 100$/час", 145, 150, &TForm4::RadioButton10Click, 250},
    {&TForm4::RadioButton9, "Zizav 150$/час", 169, 166, &TForm4::RadioButton9Click, 200},
    {&TForm4::RadioButton8, "Босс 500$/час", 193, 182, &TForm4::RadioButton8Click, 1},
}};

struct Unlock {
    std::string_view computer;
    std::array<forms::RadioButton TForm4::*, 2> options;  // the second may be none
};

// Tested in this order, each against the whole computer name, case and all.
constexpr std::array<Unlock, 8> kUnlocks{{
    {"286", {&TForm4::RadioButton5}},
    {"386", {&TForm4::RadioButton5}},
    {"486", {&TForm4::RadioButton4}},
    {"ibm", {&TForm4::RadioButton4}},
    {"Pentium", {&TForm4::RadioButton3}},
    {"Pentium2", {&TForm4::RadioButton2}},
    {"Pentium3", {&TForm4::RadioButton10}},
    {"Server", {&TForm4::RadioButton9, &TForm4::RadioButton8}},
}};

const forms::Font kPanelFont{
    "Courier", 16, true, false, false, false, forms::clWindowText, forms::kRussianCharset};

}  // namespace

TForm4::TForm4(Game& game) : Form(game.app, "Form4"), game_(game) {
    setCaption("ПОИСК РАБОТЫ");
    setBounds({174, 120, 333, 315});
    Panel1.setDock(forms::Dock::Fill);
    Panel1.setFont(kPanelFont);
    design(Label1, "ВЫБЕРИТЕ РАБОТУ", {81, 7, 150, 18});
    design(GroupBox1, "", {42, 23, 239, 226});
    for (const Job& job : kJobs) {
        forms::RadioButton& option = this->*job.option;
        design(option, job.caption, {kOptionLeft, job.top, job.width, kOptionHeight});
        option.setEnabled(job.option == &TForm4::RadioButton1);
        option.onClick = [this, click = job.click] { (this->*click)(); };
    }
    design(BitBtn2, "OK", {65, 255, 104, 25});
    BitBtn2.setGlyph("ok");
    BitBtn2.setDefault(true);
    BitBtn2.setModalResult(forms::mrOk);
    design(BitBtn1, "Уволиться", {173, 255, 108, 25});
    BitBtn2.onClick = [this] { BitBtn2Click(); };
    BitBtn1.onClick = [this] { BitBtn1Click(); };
}

void TForm4::unlockJobs() {
    for (const Unlock& row : kUnlocks) {
        if (!state::textIs(game_.main->comp, row.computer)) continue;
        for (auto option : row.options) {
            if (option) (this->*option).setEnabled(true);
        }
    }
}

void TForm4::takeJob(const forms::RadioButton& option) {
    const Job& job = rowOf(kJobs, &Job::option, *this, option);
    Tmain& main = *game_.main;
    main.work.setCaption(option.caption());
    main.Timer1.setTimerEnabled(true);
    main.Timer1.setInterval(job.interval);
}

void TForm4::RadioButton1Click() { takeJob(RadioButton1); }
void TForm4::RadioButton2Click() { takeJob(RadioButton2); }
void TForm4::RadioButton3Click() { takeJob(RadioButton3); }
void TForm4::RadioButton4Click() { takeJob(RadioButton4); }
void TForm4::RadioButton5Click() { takeJob(RadioButton5); }
void TForm4::RadioButton8Click() { takeJob(RadioButton8); }
void TForm4::RadioButton9Click() { takeJob(RadioButton9); }
void TForm4::RadioButton10Click() { takeJob(RadioButton10); }

void TForm4::BitBtn2Click() { close(); }

void TForm4::BitBtn1Click() {
    Tmain& main = *game_.main;
    main.work.setCaption("");
    main.Timer1.setTimerEnabled(false);
    close();
    game_.aska->postNote("Вы уволились :-(");
}

}  // namespace game

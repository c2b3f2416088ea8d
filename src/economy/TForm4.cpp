/*
 * Offers jobs from one table: each row becomes a radio button, and selecting it copies its caption
 * to the main window and sets the wage timer going at the row's interval. RadioButton1 alone
 * starts enabled; unlockJobs opens others by looking up the computer's name in kUnlocks, and the
 * constructor does not call it, so the opener of the window must. quitJob reverses takeJob by
 * clearing the text and stopping the timer.
 */
#include "economy/TForm4.h"

#include <array>
#include <string_view>

#include "game/Binding.h"
#include "game/Windows.h"
#include "state/Fields.h"

namespace game {

namespace {

constexpr int kOptionLeft = 19;
constexpr int kOptionHeight = 17;

// From top to bottom of the window. The pay in the captions is only shown, never counted.
std::array<TForm4::Job, 8> jobsOf(TForm4& w) {
    // The last number is the timer's interval, so better jobs have smaller ones: 1000 ms gives one
    // tick a second, 250 ms gives four.
    return {{
        {w.RadioButton1, "RadioButton1Click", "Ассенизатор 1$/час", 25, 198, 1000},
        {w.RadioButton5, "RadioButton5Click", "Мусорщик 5$/час", 49, 198, 900},
        {w.RadioButton4, "RadioButton4Click", "Дворник 10$/час", 73, 190, 800},
        {w.RadioButton3, "RadioButton3Click", "Бухгалтер 20$/час", 97, 190, 700},
        {w.RadioButton2, "RadioButton2Click", "Программист 50$/час", 121, 214, 500},
        {w.RadioButton10, "RadioButton10Click", "СисАдмин 100$/час", 145, 150, 250},
        {w.RadioButton9, "RadioButton9Click", "Zizav 150$/час", 169, 166, 200},
        {w.RadioButton8, "RadioButton8Click", "Босс 500$/час", 193, 182, 1},
    }};
}

// The options are member pointers, so the table can be a compile-time constant that names no
// particular window; unlockJobs applies them to its own.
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

TForm4::TForm4(Windows& windows)
    : Form(windows.app(), "Form4"), windows_(windows), jobs_(jobsOf(*this)) {
    setCaption("ПОИСК РАБОТЫ");
    setBounds({174, 120, 333, 315});
    Panel1.setDock(forms::Dock::Fill);
    Panel1.setFont(kPanelFont);
    design(Label1, "ВЫБЕРИТЕ РАБОТУ", {81, 7, 150, 18});
    design(GroupBox1, "", {42, 23, 239, 226});
    for (const Job& job : jobs_) {
        design(job.option, job.caption, {kOptionLeft, job.top, job.width, kOptionHeight});
        // Compares addresses, not captions: the one job that needs no computer is open from the
        // start.
        job.option.setEnabled(&job.option == &RadioButton1);
        job.option.onClick = named(job.onClick, [this, &job] { takeJob(job); });
    }
    design(BitBtn2, "OK", {65, 255, 104, 25});
    BitBtn2.setGlyph("ok");
    BitBtn2.setDefault(true);
    BitBtn2.setModalResult(forms::mrOk);
    design(BitBtn1, "Уволиться", {173, 255, 108, 25});
    bind({
        {"BitBtn2Click", BitBtn2, [this] { close(); }},
        {"BitBtn1Click", BitBtn1, [this] { quitJob(); }},
    });
}

void TForm4::unlockJobs() {
    // The rows are not cumulative: "Pentium2" opens RadioButton2 but not the RadioButton3 of
    // "Pentium", which is open only if an earlier call found that computer.
    for (const Unlock& row : kUnlocks) {
        if (!state::textIs(windows_.state().comp, row.computer)) continue;
        // A row that names one option leaves the second a null member pointer, which must not be
        // applied to the window.
        for (auto option : row.options) {
            if (option) (this->*option).setEnabled(true);
        }
    }
}

void TForm4::takeJob(const Job& job) {
    GameState& main = windows_.state();
    // The whole caption is taken over, pay included, for example "Дворник 10$/час".
    main.work.setCaption(job.option.caption());
    main.wage.setTimerEnabled(true);
    main.wage.setInterval(job.interval);
}

void TForm4::quitJob() {
    GameState& main = windows_.state();
    main.work.setCaption("");
    main.wage.setTimerEnabled(false);
    close();
    windows_.postNote("Вы уволились :-(");
}

}  // namespace game

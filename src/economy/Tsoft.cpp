#include "economy/Tsoft.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "economy/RowOf.h"
#include "economy/ShownAmount.h"
#include "economy/Tgames.h"
#include "economy/Tnofree.h"
#include "economy/Tsetup.h"
#include "shell/Game.h"
#include "shell/Tmain.h"
#include "state/Fields.h"

namespace game {

namespace {

// The computers of the hardware shop, weakest first: each runs the programs of those before it.
constexpr std::array<std::string_view, 8> kComputers{"286",     "386",      "486",      "ibm",
                                                     "Pentium", "Pentium2", "Pentium3", "Server"};

enum Computer { k286, k386, k486, kIbm, kPentium, kPentium2, kPentium3, kServer };

enum class Group { Os, Antivirus, Games };

struct SoftItem {
    forms::Button Tsoft::*button;
    void (Tsoft::*hover)();
    void (Tsoft::*click)();
    Group group;
    std::string_view caption;
    int top;
    int height;
    std::int32_t size;            // megabytes, shown in `mb` on pointing
    Computer minimum;             // the weakest computer that runs it
    forms::Button Tgames::*game;  // games only: the button of the games window it enables
};

constexpr std::array<SoftItem, 18> kCatalogue{{
    {&Tsoft::Button1, &Tsoft::Button1MouseMove, &Tsoft::Button1Click, Group::Os, "DOS", 19, 14, 25,
     k286, nullptr},
    {&Tsoft::Button2, &Tsoft::Button2MouseMove, &Tsoft::Button2Click, Group::Os, "Винда3.1", 35, 14,
     50, k486, nullptr},
    {&Tsoft::Button5, &Tsoft::Button5MouseMove, &Tsoft::Button5Click, Group::Os, "Виндовоз95", 51,
     14, 100, kIbm, nullptr},
    {&Tsoft::Button6, &Tsoft::Button6MouseMove, &Tsoft::Button6Click, Group::Os, "WINDOWS98", 64,
     17, 200, kPentium, nullptr},
    {&Tsoft::Button7, &Tsoft::Button7MouseMove, &Tsoft::Button7Click, Group::Os, "Глюк2000", 83, 14,
     300, kPentium2, nullptr},
    {&Tsoft::Button8, &Tsoft::Button8MouseMove, &Tsoft::Button8Click, Group::Os, "WindowsNT", 99,
     14, 325, kServer, nullptr},
    {&Tsoft::Button4, &Tsoft::Button4MouseMove, &Tsoft::Button4Click, Group::Antivirus, "Aidstest",
     19, 14, 5, k286, nullptr},
    {&Tsoft::Button9, &Tsoft::Button9MouseMove, &Tsoft::Button9Click, Group::Antivirus, "Доктор",
     35, 14, 25, k386, nullptr},
    {&Tsoft::Button10, &Tsoft::Button10MouseMove, &Tsoft::Button10Click, Group::Antivirus, "NAV",
     51, 14, 50, k486, nullptr},
    {&Tsoft::Button11, &Tsoft::Button11MouseMove, &Tsoft::Button11Click, Group::Antivirus, "AVP",
     67, 14, 75, kIbm, nullptr},
    {&Tsoft::Button12, &Tsoft::Button12MouseMove, &Tsoft::Button12Click, Group::Antivirus,
     "AVPGOLD", 83, 14, 100, kPentium, nullptr},
    {&Tsoft::Button13, &Tsoft::Button13MouseMove, &Tsoft::Button13Click, Group::Antivirus,
     "NAV2000", 99, 14, 125, kPentium2, nullptr},
    {&Tsoft::Button3, &Tsoft::Button3MouseMove, &Tsoft::Button3Click, Group::Games, "pacman", 19,
     14, 5, k286, &Tgames::Button1},
    {&Tsoft::Button14, &Tsoft::Button14MouseMove, &Tsoft::Button14Click, Group::Games, "Шары", 32,
     17, 5, k386, &Tgames::Button2},
    {&Tsoft::Button16, &Tsoft::Button16MouseMove, &Tsoft::Button16Click, Group::Games, "Дум", 51,
     14, 25, k486, &Tgames::Button3},
    {&Tsoft::Button18, &Tsoft::Button18MouseMove, &Tsoft::Button18Click, Group::Games, "Hexen2", 67,
     14, 50, kPentium, &Tgames::Button4},
    {&Tsoft::Button19, &Tsoft::Button19MouseMove, &Tsoft::Button19Click, Group::Games, "HalFLife",
     83, 14, 250, kPentium2, &Tgames::Button5},
    {&Tsoft::Button20, &Tsoft::Button20MouseMove, &Tsoft::Button20Click, Group::Games,
     "Carmageddon", 99, 14, 300, kPentium3, &Tgames::Button6},
}};

constexpr int kItemWidth = 102;

int itemLeft(Group group) { return group == Group::Games ? 19 : 11; }

}  // namespace

Tsoft::Tsoft(Game& game) : Form(game.app, "soft"), game_(game) {
    setCaption("soft");
    setBounds({170, 163, 496, 199});

    design(GroupBox1, "ОС", {32, 10, 145, 127});
    design(GroupBox2, "Антивирусы", {168, 10, 153, 127});
    design(GroupBox3, "Игры", {320, 8, 153, 127});
    for (const SoftItem& item : kCatalogue) {
        forms::Button& button = this->*item.button;
        design(button, item.caption, {itemLeft(item.group), item.top, kItemWidth, item.height});
        button.setEnabled(false);
        button.onMouseMove = [this, hover = item.hover] { (this->*hover)(); };
        button.onClick = [this, click = item.click] { (this->*click)(); };
    }
    design(Label2, "Занимает места", {104, 148, 84, 13});
    design(mb, "", {203, 148, 53, 13});
}

void Tsoft::openShop() {
    Tmain& main = *game_.main;
    if (state::textIs(main.comp, "нет") || state::textIs(main.vint, "нет")) {
        game_.app.error("Граждане!!!Приобретайте компьютеры и винчестеры");
        return;
    }
    enableItemsFor(main.comp.caption());
    showModal();
}

// Only ever enables: an item once enabled stays so, whatever computer is owned later. A
// computer of no known name enables nothing.
void Tsoft::enableItemsFor(std::string_view computer) {
    auto known = std::find(kComputers.begin(), kComputers.end(), computer);
    if (known == kComputers.end()) return;
    const auto owned = known - kComputers.begin();
    for (const SoftItem& item : kCatalogue) {
        if (item.minimum <= owned) (this->*item.button).setEnabled(true);
    }
}

void Tsoft::showSize(const forms::Button& button) {
    showAmount(mb, rowOf(kCatalogue, &SoftItem::button, *this, button).size);
}

// The space taken is the size shown last in `mb`, whichever item showed it.
void Tsoft::install(const forms::Button& button) {
    const SoftItem& item = rowOf(kCatalogue, &SoftItem::button, *this, button);
    Tmain& main = *game_.main;
    if (!shownAmountFits(mb, main.free)) {
        game_.nofree->showModal();
        return;
    }
    if (item.group == Group::Games) (game_.games->*item.game).setEnabled(true);
    game_.setup->showModal();
    if (item.group == Group::Os) main.os.setCaption(button.caption());
    if (item.group == Group::Antivirus) main.prg.setCaption(button.caption());
    payShownAmount(main.free, mb);
}

void Tsoft::Button1Click() { install(Button1); }
void Tsoft::Button2Click() { install(Button2); }
void Tsoft::Button3Click() { install(Button3); }
void Tsoft::Button4Click() { install(Button4); }
void Tsoft::Button5Click() { install(Button5); }
void Tsoft::Button6Click() { install(Button6); }
void Tsoft::Button7Click() { install(Button7); }
void Tsoft::Button8Click() { install(Button8); }
void Tsoft::Button9Click() { install(Button9); }
void Tsoft::Button10Click() { install(Button10); }
void Tsoft::Button11Click() { install(Button11); }
void Tsoft::Button12Click() { install(Button12); }
void Tsoft::Button13Click() { install(Button13); }
void Tsoft::Button14Click() { install(Button14); }
void Tsoft::Button16Click() { install(Button16); }
void Tsoft::Button18Click() { install(Button18); }
void Tsoft::Button19Click() { install(Button19); }
void Tsoft::Button20Click() { install(Button20); }

void Tsoft::Button1MouseMove() { showSize(Button1); }
void Tsoft::Button2MouseMove() { showSize(Button2); }
void Tsoft::Button3MouseMove() { showSize(Button3); }
void Tsoft::Button4MouseMove() { showSize(Button4); }
void Tsoft::Button5MouseMove() { showSize(Button5); }
void Tsoft::Button6MouseMove() { showSize(Button6); }
void Tsoft::Button7MouseMove() { showSize(Button7); }
void Tsoft::Button8MouseMove() { showSize(Button8); }
void Tsoft::Button9MouseMove() { showSize(Button9); }
void Tsoft::Button10MouseMove() { showSize(Button10); }
void Tsoft::Button11MouseMove() { showSize(Button11); }
void Tsoft::Button12MouseMove() { showSize(Button12); }
void Tsoft::Button13MouseMove() { showSize(Button13); }
void Tsoft::Button14MouseMove() { showSize(Button14); }
void Tsoft::Button16MouseMove() { showSize(Button16); }
void Tsoft::Button18MouseMove() { showSize(Button18); }
void Tsoft::Button19MouseMove() { showSize(Button19); }
void Tsoft::Button20MouseMove() { showSize(Button20); }

}  // namespace game

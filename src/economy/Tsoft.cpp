#include "economy/Tsoft.h"

#include <algorithm>
#include <array>
#include <string_view>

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

}  // namespace

struct SoftItem {
    forms::Button Tsoft::*button;
    Group group;
    std::string_view caption;
    int top;
    int height;
    std::int32_t size;            // megabytes, shown in `mb` on pointing
    Computer minimum;             // the weakest computer that runs it
    forms::Button Tgames::*game;  // games only: the button of the games window it enables
};

namespace {

constexpr std::array<SoftItem, 18> kCatalogue{{
    {&Tsoft::Button1, Group::Os, "DOS", 19, 14, 25, k286, nullptr},
    {&Tsoft::Button2, Group::Os, "Винда3.1", 35, 14, 50, k486, nullptr},
    {&Tsoft::Button5, Group::Os, "Виндовоз95", 51, 14, 100, kIbm, nullptr},
    {&Tsoft::Button6, Group::Os, "WINDOWS98", 64, 17, 200, kPentium, nullptr},
    {&Tsoft::Button7, Group::Os, "Глюк2000", 83, 14, 300, kPentium2, nullptr},
    {&Tsoft::Button8, Group::Os, "WindowsNT", 99, 14, 325, kServer, nullptr},
    {&Tsoft::Button4, Group::Antivirus, "Aidstest", 19, 14, 5, k286, nullptr},
    {&Tsoft::Button9, Group::Antivirus, "Доктор", 35, 14, 25, k386, nullptr},
    {&Tsoft::Button10, Group::Antivirus, "NAV", 51, 14, 50, k486, nullptr},
    {&Tsoft::Button11, Group::Antivirus, "AVP", 67, 14, 75, kIbm, nullptr},
    {&Tsoft::Button12, Group::Antivirus, "AVPGOLD", 83, 14, 100, kPentium, nullptr},
    {&Tsoft::Button13, Group::Antivirus, "NAV2000", 99, 14, 125, kPentium2, nullptr},
    {&Tsoft::Button3, Group::Games, "pacman", 19, 14, 5, k286, &Tgames::Button1},
    {&Tsoft::Button14, Group::Games, "Шары", 32, 17, 5, k386, &Tgames::Button2},
    {&Tsoft::Button16, Group::Games, "Дум", 51, 14, 25, k486, &Tgames::Button3},
    {&Tsoft::Button18, Group::Games, "Hexen2", 67, 14, 50, kPentium, &Tgames::Button4},
    {&Tsoft::Button19, Group::Games, "HalFLife", 83, 14, 250, kPentium2, &Tgames::Button5},
    {&Tsoft::Button20, Group::Games, "Carmageddon", 99, 14, 300, kPentium3, &Tgames::Button6},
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
        button.onMouseMove = [this, &item] { ItemMouseMove(item); };
        button.onClick = [this, &item] { ItemClick(item); };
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

void Tsoft::ItemMouseMove(const SoftItem& item) { showAmount(mb, item.size); }

// The space taken is the size shown last in `mb`, whichever item showed it.
void Tsoft::ItemClick(const SoftItem& item) {
    Tmain& main = *game_.main;
    if (!shownAmountFits(mb, main.free)) {
        game_.nofree->showModal();
        return;
    }
    if (item.group == Group::Games) (game_.games->*item.game).setEnabled(true);
    game_.setup->showModal();
    if (item.group == Group::Os) main.os.setCaption(item.caption);
    if (item.group == Group::Antivirus) main.prg.setCaption(item.caption);
    payShownAmount(main.free, mb);
}

}  // namespace game

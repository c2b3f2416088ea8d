/*
 * Installs programs against the free disk space kept in GameState. openShop is the way in: it
 * wants a computer and a disk, enables the buttons the computer can run, and shows the window
 * modally. Pointing at a button writes its size into the label mb, and a click makes install check
 * that label, run the progress window, record the result and take the space.
 */
#include "economy/Tsoft.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "economy/ShownAmount.h"
#include "game/Binding.h"
#include "game/Windows.h"
#include "state/Fields.h"

namespace game {

namespace {

// The order carries meaning: enableItemsFor compares a name's position here with an item's
// minimum, so the list must run in step with the constants k286 to kServer. The spelling must
// match the captions of the hardware shop's computers, letter case included.
constexpr std::array<std::string_view, 8> kComputers{"286",     "386",      "486",      "ibm",
                                                     "Pentium", "Pentium2", "Pentium3", "Server"};

using Group = Tsoft::Group;
// Marks rows that are not games. It is no valid index, so it must not reach enableGame.
constexpr int kNoGame = -1;

// The three numbers after the caption are the button's top, its height and the size on disk. The
// last value numbers the games from 0 in the order of the games window, whose captions may differ:
// "HalFLife" here is number 4, "Half-Life" there.
std::array<Tsoft::Item, 18> catalogueOf(Tsoft& w) {
    return {{
        {w.Button1, "Button1Click", "Button1MouseMove", Group::Os, "DOS", 19, 14, 25, Tsoft::k286,
         kNoGame},
        {w.Button2, "Button2Click", "Button2MouseMove", Group::Os, "Винда3.1", 35, 14, 50,
         Tsoft::k486, kNoGame},
        {w.Button5, "Button5Click", "Button5MouseMove", Group::Os, "Виндовоз95", 51, 14, 100,
         Tsoft::kIbm, kNoGame},
        {w.Button6, "Button6Click", "Button6MouseMove", Group::Os, "WINDOWS98", 64, 17, 200,
         Tsoft::kPentium, kNoGame},
        {w.Button7, "Button7Click", "Button7MouseMove", Group::Os, "Глюк2000", 83, 14, 300,
         Tsoft::kPentium2, kNoGame},
        {w.Button8, "Button8Click", "Button8MouseMove", Group::Os, "WindowsNT", 99, 14, 325,
         Tsoft::kServer, kNoGame},
        {w.Button4, "Button4Click", "Button4MouseMove", Group::Antivirus, "Aidstest", 19, 14, 5,
         Tsoft::k286, kNoGame},
        {w.Button9, "Button9Click", "Button9MouseMove", Group::Antivirus, "Доктор", 35, 14, 25,
         Tsoft::k386, kNoGame},
        {w.Button10, "Button10Click", "Button10MouseMove", Group::Antivirus, "NAV", 51, 14, 50,
         Tsoft::k486, kNoGame},
        {w.Button11, "Button11Click", "Button11MouseMove", Group::Antivirus, "AVP", 67, 14, 75,
         Tsoft::kIbm, kNoGame},
        {w.Button12, "Button12Click", "Button12MouseMove", Group::Antivirus, "AVPGOLD", 83, 14, 100,
         Tsoft::kPentium, kNoGame},
        {w.Button13, "Button13Click", "Button13MouseMove", Group::Antivirus, "NAV2000", 99, 14, 125,
         Tsoft::kPentium2, kNoGame},
        {w.Button3, "Button3Click", "Button3MouseMove", Group::Games, "pacman", 19, 14, 5,
         Tsoft::k286, 0},
        {w.Button14, "Button14Click", "Button14MouseMove", Group::Games, "Шары", 32, 17, 5,
         Tsoft::k386, 1},
        {w.Button16, "Button16Click", "Button16MouseMove", Group::Games, "Дум", 51, 14, 25,
         Tsoft::k486, 2},
        {w.Button18, "Button18Click", "Button18MouseMove", Group::Games, "Hexen2", 67, 14, 50,
         Tsoft::kPentium, 3},
        {w.Button19, "Button19Click", "Button19MouseMove", Group::Games, "HalFLife", 83, 14, 250,
         Tsoft::kPentium2, 4},
        {w.Button20, "Button20Click", "Button20MouseMove", Group::Games, "Carmageddon", 99, 14, 300,
         Tsoft::kPentium3, 5},
    }};
}

constexpr int kItemWidth = 102;

int itemLeft(Group group) { return group == Group::Games ? 19 : 11; }

}  // namespace

Tsoft::Tsoft(Windows& windows)
    : Form(windows.app(), "soft"), windows_(windows), catalogue_(catalogueOf(*this)) {
    setCaption("soft");
    setBounds({170, 163, 496, 199});

    design(GroupBox1, "ОС", {32, 10, 145, 127});
    design(GroupBox2, "Антивирусы", {168, 10, 153, 127});
    design(GroupBox3, "Игры", {320, 8, 153, 127});
    // Taken by reference because the handlers keep the address of the row in catalogue_. Buttons
    // start disabled and wait for enableItemsFor.
    for (const Item& item : catalogue_) {
        design(item.button, item.caption,
               {itemLeft(item.group), item.top, kItemWidth, item.height});
        item.button.setEnabled(false);
        item.button.onMouseMove =
            named(item.onMouseMove, [this, &item] { showAmount(mb, item.size); });
        item.button.onClick = named(item.onClick, [this, &item] { install(item); });
    }
    design(Label2, "Занимает места", {104, 148, 84, 13});
    design(mb, "", {203, 148, 53, 13});
}

void Tsoft::openShop() {
    const GameState& main = windows_.state();
    // Either one missing is enough to refuse; the window is then not shown and no button is
    // enabled.
    if (state::textIs(main.comp, "нет") || state::textIs(main.vint, "нет")) {
        windows_.app().error("Граждане!!!Приобретайте компьютеры и винчестеры");
        return;
    }
    // Must precede showModal, which does not return until the window closes.
    enableItemsFor(main.comp.caption());
    showModal();
}

// Only ever enables: an item once enabled stays so, whatever computer is owned later. A
// computer of no known name enables nothing.
void Tsoft::enableItemsFor(std::string_view computer) {
    auto known = std::find(kComputers.begin(), kComputers.end(), computer);
    if (known == kComputers.end()) return;
    const auto owned = known - kComputers.begin();
    for (const Item& item : catalogue_) {
        // Owning a "486", at position 2, enables items whose minimum is 2 or lower; stronger
        // computers thus include what weaker ones can run.
        if (item.minimum <= owned) item.button.setEnabled(true);
    }
}

// The space taken is the size shown last in `mb`, whichever item showed it.
void Tsoft::install(const Item& item) {
    GameState& main = windows_.state();
    // A refusal leaves before anything is enabled or recorded.
    if (!shownAmountFits(mb, main.free)) {
        windows_.open(WindowId::nofree);
        return;
    }
    // The group test also keeps kNoGame from being used as an index.
    if (item.group == Group::Games) windows_.enableGame(item.game);
    // The progress window is modal, so the lines below run once it has closed; a system or
    // antivirus is recorded, and the space taken, only then.
    windows_.open(WindowId::setup);
    // A new system replaces the name of the former one, but the space that one took is not given
    // back.
    if (item.group == Group::Os) main.os.setCaption(item.button.caption());
    if (item.group == Group::Antivirus) main.prg.setCaption(item.button.caption());
    payShownAmount(main.free, mb);
}

}  // namespace game

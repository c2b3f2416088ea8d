/*
 * Sells hardware from a single table: the constructor lays out and wires each button from its row,
 * and the same row tells buy what to change. Pointing at an item writes its price into the label
 * price, and a click compares that label with the player's money, charges it, closes the window
 * and records the item's caption. Most results land in the shared GameState, which FormActivate
 * copies back into the window's labels at the next opening; monitors and processors are recorded
 * in labels of this window instead.
 */
#include "economy/Thard.h"

#include "economy/ShownAmount.h"
#include "game/Binding.h"
#include "game/Windows.h"

namespace game {

namespace {

// One pixel more than the 16 between rows in the boxes, so that neighbouring buttons overlap by a
// pixel and leave no gap.
constexpr int kItemHeight = 17;
constexpr int kComputerWidth = 58;
constexpr int kLeftColumn = 7;
constexpr int kLeftColumnWidth = 66;
constexpr int kRightColumnWidth = 74;
constexpr int kLooseWidth = 69;

// Item places: the computer box has narrow buttons; the other boxes a left column of 66 and a
// right one of 74; the two loose items stand on the window itself.
constexpr forms::Rect computer(int left, int top) {
    return {left, top, kComputerWidth, kItemHeight};
}
constexpr forms::Rect boxed(int left, int top) {
    // The width follows from the left edge alone: boxed(7, 32) gives a button 66 wide, boxed(79,
    // 32) one 74 wide. A left edge other than exactly 7 counts as the right column.
    return {left, top, left == kLeftColumn ? kLeftColumnWidth : kRightColumnWidth, kItemHeight};
}
constexpr forms::Rect loose(int left, int top) { return {left, top, kLooseWidth, kItemHeight}; }

// The field a purchase writes the item's caption into: an equipment slot, or the shop's own.
using Field = forms::Label& (*)(Thard&, GameState&);
// These lambdas capture nothing, which lets them convert to the plain function pointer a row
// stores. Each picks its label when buy calls it, so the table can be built without a GameState at
// hand.
constexpr Field kComp = [](Thard&, GameState& s) -> forms::Label& { return s.comp; };
// The monitor is recorded in this window's own label and not in GameState, so code that reads the
// state does not learn of it.
constexpr Field kMonitor = [](Thard& w, GameState&) -> forms::Label& { return w.now_mon; };
constexpr Field kVint = [](Thard&, GameState& s) -> forms::Label& { return s.vint; };
// A processor does not replace the computer: its caption goes to now_prs and leaves comp alone.
// The software shop judges by comp, so buying the processor "pentium3" makes no further software
// usable there.
constexpr Field kProcessor = [](Thard& w, GameState&) -> forms::Label& { return w.now_prs; };
constexpr Field kMdm = [](Thard&, GameState& s) -> forms::Label& { return s.mdm; };
constexpr Field kOzu = [](Thard&, GameState& s) -> forms::Label& { return s.ozu; };
constexpr Field kSnd = [](Thard&, GameState& s) -> forms::Label& { return s.snd; };
constexpr Field kCdr = [](Thard&, GameState& s) -> forms::Label& { return s.cdr; };

constexpr bool kNote = true;
constexpr bool kNoNote = false;
// An empty optional, which makes buy leave the modem pace as it is; the eight modem rows carry a
// value instead.
constexpr std::optional<Thard::Modem> kNoModem;

// Box by box, left column first, each column from top to bottom. The RAM items have no pointing
// handler of their own: each uses the one of the modem at its place, and so shows its price.
std::array<Thard::Item, 48> catalogueOf(Thard& w) {
    // The values after the place are the shown price, the target field, the note flag, the modem
    // pace and the disk capacity. The captions of the first eight rows are also keys: the software
    // shop looks them up by exact spelling, so renaming "Pentium2" here alone would stop that
    // computer from enabling software. The RAM prices repeat those of the modems in the same
    // places, 5, 10, 40, 50, 100, 250, 150 and 150, and must stay equal to them, because the two
    // boxes share handler names.
    return {{
        {w.BitBtn1, "BitBtn1Click", "BitBtn1MouseMove", "286", computer(7, 16), 20, kComp, kNote,
         kNoModem, ""},
        {w.BitBtn2, "BitBtn2Click", "BitBtn2MouseMove", "386", computer(7, 32), 40, kComp, kNoNote,
         kNoModem, ""},
        {w.BitBtn3, "BitBtn3Click", "BitBtn3MouseMove", "486", computer(7, 48), 50, kComp, kNoNote,
         kNoModem, ""},
        {w.BitBtn4, "BitBtn4Click", "BitBtn4MouseMove", "ibm", computer(7, 64), 110, kComp, kNoNote,
         kNoModem, ""},
        {w.BitBtn5, "BitBtn5Click", "BitBtn5MouseMove", "Pentium", computer(71, 16), 150, kComp,
         kNoNote, kNoModem, ""},
        {w.BitBtn6, "BitBtn6Click", "BitBtn6MouseMove", "Pentium2", computer(71, 32), 200, kComp,
         kNoNote, kNoModem, ""},
        {w.BitBtn7, "BitBtn7Click", "BitBtn7MouseMove", "Pentium3", computer(71, 48), 250, kComp,
         kNoNote, kNoModem, ""},
        {w.BitBtn8, "BitBtn8Click", "BitBtn8MouseMove", "Server", computer(71, 64), 300, kComp,
         kNoNote, kNoModem, ""},
        {w.BitBtn13, "BitBtn13Click", "BitBtn13MouseMove", "Samsung14", boxed(7, 16), 50, kMonitor,
         kNote, kNoModem, ""},
        {w.BitBtn12, "BitBtn12Click", "BitBtn12MouseMove", "Samsung17", boxed(7, 32), 100, kMonitor,
         kNote, kNoModem, ""},
        {w.BitBtn11, "BitBtn11Click", "BitBtn11MouseMove", "Panasonic15", boxed(7, 48), 150,
         kMonitor, kNoNote, kNoModem, ""},
        {w.BitBtn14, "BitBtn14Click", "BitBtn14MouseMove", "ViewSonic 14", boxed(79, 16), 190,
         kMonitor, kNoNote, kNoModem, ""},
        {w.BitBtn9, "BitBtn9Click", "BitBtn9MouseMove", "ViewSonic17", boxed(79, 32), 200, kMonitor,
         kNoNote, kNoModem, ""},
        {w.BitBtn10, "BitBtn10Click", "BitBtn10MouseMove", "ViewSonic21", boxed(79, 48), 300,
         kMonitor, kNoNote, kNoModem, ""},
        {w.BitBtn19, "BitBtn19Click", "BitBtn19MouseMove", "Quantum 1.0", boxed(7, 16), 50, kVint,
         kNote, kNoModem, "1000"},
        {w.BitBtn18, "BitBtn18Click", "BitBtn18MouseMove", "Quantum2.0", boxed(7, 32), 60, kVint,
         kNoNote, kNoModem, "2000"},
        {w.BitBtn17, "BitBtn17Click", "BitBtn17MouseMove", "WD 3.5", boxed(7, 48), 100, kVint,
         kNoNote, kNoModem, "3500"},
        {w.BitBtn21, "BitBtn21Click", "BitBtn21MouseMove", "20 gb", boxed(7, 64), 150, kVint,
         kNoNote, kNoModem, "20000"},
        {w.BitBtn20, "BitBtn20Click", "BitBtn20MouseMove", "Fujitsu 6.0", boxed(79, 16), 250, kVint,
         kNoNote, kNoModem, "6000"},
        {w.BitBtn15, "BitBtn15Click", "BitBtn15MouseMove", "fujitsu 9.0", boxed(79, 32), 150, kVint,
         kNoNote, kNoModem, "9000"},
        {w.BitBtn16, "BitBtn16Click", "BitBtn16MouseMove", "Quantum10", boxed(79, 48), 250, kVint,
         kNoNote, kNoModem, "10000"},
        {w.BitBtn22, "BitBtn22Click", "BitBtn22MouseMove", "n\\a", boxed(79, 64), 1050, kVint,
         kNoNote, kNoModem, "100000"},
        {w.BitBtn27, "BitBtn27Click", "BitBtn27MouseMove", "286", boxed(7, 16), 50, kProcessor,
         kNote, kNoModem, ""},
        {w.BitBtn26, "BitBtn26Click", "BitBtn26MouseMove", "386", boxed(7, 32), 70, kProcessor,
         kNoNote, kNoModem, ""},
        {w.BitBtn25, "BitBtn25Click", "BitBtn25MouseMove", "486", boxed(7, 48), 100, kProcessor,
         kNoNote, kNoModem, ""},
        {w.BitBtn29, "BitBtn29Click", "BitBtn29MouseMove", "ibm", boxed(7, 64), 150, kProcessor,
         kNoNote, kNoModem, ""},
        {w.BitBtn28, "BitBtn28Click", "BitBtn28MouseMove", "pentium", boxed(79, 16), 120,
         kProcessor, kNoNote, kNoModem, ""},
        {w.BitBtn23, "BitBtn23Click", "BitBtn23MouseMove", "pentium2", boxed(79, 32), 200,
         kProcessor, kNoNote, kNoModem, ""},
        {w.BitBtn24, "BitBtn24Click", "BitBtn24MouseMove", "pentium3", boxed(79, 48), 500,
         kProcessor, kNoNote, kNoModem, ""},
        {w.BitBtn30, "BitBtn30Click", "BitBtn30MouseMove", "server", boxed(79, 64), 750, kProcessor,
         kNoNote, kNoModem, ""},
        {w.BitBtn35, "BitBtn35Click", "BitBtn35MouseMove", "2.400kb", boxed(7, 16), 5, kMdm, kNote,
         Thard::Modem{100, 500}, ""},
        {w.BitBtn34, "BitBtn34Click", "BitBtn34MouseMove", "32kb", boxed(7, 32), 10, kMdm, kNoNote,
         Thard::Modem{80, 450}, ""},
        {w.BitBtn33, "BitBtn33Click", "BitBtn33MouseMove", "64kb", boxed(7, 48), 40, kMdm, kNoNote,
         Thard::Modem{70, 350}, ""},
        {w.BitBtn37, "BitBtn37Click", "BitBtn37MouseMove", "33.6kb", boxed(7, 64), 50, kMdm,
         kNoNote, Thard::Modem{60, 250}, ""},
        {w.BitBtn36, "BitBtn36Click", "BitBtn36MouseMove", "92kb", boxed(79, 16), 100, kMdm,
         kNoNote, Thard::Modem{50, 250}, ""},
        {w.BitBtn31, "BitBtn31Click", "BitBtn31MouseMove", "ISDN", boxed(79, 32), 250, kMdm,
         kNoNote, Thard::Modem{40, 150}, ""},
        {w.BitBtn32, "BitBtn32Click", "BitBtn32MouseMove", "TS", boxed(79, 48), 150, kMdm, kNoNote,
         Thard::Modem{30, 50}, ""},
        {w.BitBtn38, "BitBtn38Click", "BitBtn38MouseMove", "n\\a", boxed(79, 64), 150, kMdm,
         kNoNote, Thard::Modem{1, 1}, ""},
        {w.BitBtn43, "BitBtn43Click", "BitBtn35MouseMove", "8mb", boxed(7, 16), 5, kOzu, kNote,
         kNoModem, ""},
        {w.BitBtn42, "BitBtn42Click", "BitBtn34MouseMove", "12mb", boxed(7, 32), 10, kOzu, kNoNote,
         kNoModem, ""},
        {w.BitBtn41, "BitBtn41Click", "BitBtn33MouseMove", "24mb", boxed(7, 48), 40, kOzu, kNoNote,
         kNoModem, ""},
        {w.BitBtn45, "BitBtn45Click", "BitBtn37MouseMove", "32mb", boxed(7, 64), 50, kOzu, kNoNote,
         kNoModem, ""},
        {w.BitBtn44, "BitBtn44Click", "BitBtn36MouseMove", "64mb", boxed(79, 16), 100, kOzu,
         kNoNote, kNoModem, ""},
        {w.BitBtn39, "BitBtn39Click", "BitBtn31MouseMove", "128mb", boxed(79, 32), 250, kOzu,
         kNoNote, kNoModem, ""},
        {w.BitBtn40, "BitBtn40Click", "BitBtn32MouseMove", "1048mb", boxed(79, 48), 150, kOzu,
         kNoNote, kNoModem, ""},
        {w.BitBtn46, "BitBtn46Click", "BitBtn38MouseMove", "200mb", boxed(79, 64), 150, kOzu,
         kNoNote, kNoModem, ""},
        {w.Button1, "Button1Click", "Button1MouseMove", "Sblaster", loose(68, 272), 50, kSnd,
         kNoNote, kNoModem, ""},
        {w.Button2, "Button2Click", "Button2MouseMove", "CDROOM", loose(68, 288), 150, kCdr,
         kNoNote, kNoModem, ""},
    }};
}

const forms::Font kPriceFont{"MS Sans Serif", 16, false, false, false, false, forms::clRed};

}  // namespace

// The buttons are members declared ahead of catalogue_, so they already exist when the table takes
// references to them; moving catalogue_ above them in the class would break that.
Thard::Thard(Windows& windows)
    : Form(windows.app(), "hard"), windows_(windows), catalogue_(catalogueOf(*this)) {
    setCaption("ПОКУПКА ЖЕЛЕЗА");
    setBounds({150, 99, 507, 335});
    designWindow();
    // The loop variable must be a reference: the handlers capture the address of the row inside
    // catalogue_, which lives as long as the window. With a copy they would point at a variable
    // gone after each turn.
    for (const Item& item : catalogue_) {
        design(item.button, item.caption, item.place);
        // Pointing only fills the price label. No amount is passed on to the click handler, so the
        // label is the one link between the two.
        item.button.onMouseMove =
            named(item.onMouseMove, [this, &item] { showAmount(price, item.shownPrice); });
        item.button.onClick = named(item.onClick, [this, &item] { buy(item); });
    }
    onActivate = [this] { FormActivate(); };
}

// Places inside a group box count from that box, not from the window: Label6 at 48, 81 in a box at
// 169, 134 stands near 217, 215 of the window.
void Thard::designWindow() {
    design(GroupBox1, "Компьютеры", {10, 6, 135, 115});
    design(Label1, "Сейчас у вас", {32, 80, 65, 13});
    // The labels that report what is owned start empty with a width of 0; their text comes later,
    // from FormActivate or from a purchase.
    design(now_comp, "", {49, 96, 0, 13});
    design(GroupBox2, "Мониторы", {153, 6, 160, 115});
    design(Label3, "Сейчас у вас", {48, 73, 65, 13});
    design(now_moni, "", {48, 88, 0, 13});
    design(now_mon, "", {48, 88, 0, 13});
    design(GroupBox3, "Винчестеры", {321, 6, 160, 115});
    design(Label4, "Сейчас у вас", {48, 81, 65, 13});
    design(now_vint, "", {64, 96, 0, 13});
    design(GroupBox4, "Процессоры", {9, 134, 160, 131});
    design(Label5, "Сейчас у вас", {48, 81, 65, 13});
    design(now_proc, "", {64, 96, 0, 13});
    design(now_prs, "", {52, 98, 0, 13});
    design(GroupBox5, "Модемы", {169, 134, 160, 131});
    design(Label6, "Сейчас у вас", {48, 81, 65, 13});
    design(now_mode, "", {64, 96, 0, 13});
    design(GroupBox6, "ОЗУ", {337, 134, 160, 131});
    design(Label8, "Сейчас у вас", {48, 81, 65, 13});
    design(ozu, "", {64, 96, 0, 13});
    design(Label2, "Прочее", {25, 280, 37, 13});
    design(Label7, "ЦЕНА", {217, 281, 46, 20});
    Label7.setFont(kPriceFont);
    // Empty until the first item is pointed at. FormActivate does not reset it, so a price shown
    // before the window closed is still there at the next opening.
    design(price, "", {269, 279, 0, 20});
    price.setFont(kPriceFont);
}

// Needed because buy writes computers, disks, modems and RAM to GameState after closing the
// window, without touching the labels here. The labels now_mon and now_prs are left out, as buy
// sets those directly.
void Thard::FormActivate() {
    const GameState& main = windows_.state();
    now_comp.setCaption(main.comp.caption());
    now_moni.setCaption("samsung");
    now_vint.setCaption(main.vint.caption());
    now_mode.setCaption(main.mdm.caption());
    now_proc.setCaption(main.comp.caption());
    ozu.setCaption(main.ozu.caption());
}

// The steps of every purchase, in this order; the charge is the price shown, not the item's own.
void Thard::buy(const Item& item) {
    GameState& main = windows_.state();
    // The check comes first, so a refusal returns before the note, the modem pace, the money or a
    // field has changed, and the shop stays open.
    if (!shownAmountFits(price, main.money)) {
        windows_.open(WindowId::nomoney);
        return;
    }
    if (item.note) windows_.postNote(kPurchaseNote);
    // Both paces are replaced together. The row "ISDN", for example, sets 40 for the dial-up and
    // 150 for the downloads.
    if (item.modem) windows_.setModemPace(item.modem->dialUp, item.modem->download);
    // The check above and this charge must read the same label, or a purchase could be tested
    // against one amount and charged another.
    payShownAmount(main.money, price);
    // The window object is still used after this call, since the monitor and processor fields are
    // its own labels; closing must therefore not destroy it.
    close();
    // Overwrites the former caption, so each field remembers just the latest purchase of its kind.
    item.field(*this, main).setCaption(item.button.caption());
    // Sets the free space to the new disk's full capacity instead of adding to it. After "WD 3.5"
    // the text is "3500", whatever was free or installed before. Rows with an empty capacity must
    // skip this, or buying a modem would blank the free space.
    if (!item.capacity.empty()) main.free.setCaption(item.capacity);
}

}  // namespace game

#include "economy/Thard.h"

#include <array>
#include <cstdint>
#include <optional>

#include "economy/RowOf.h"
#include "economy/ShownAmount.h"
#include "economy/Tnomoney.h"
#include "internet/Taska.h"
#include "internet/Tdownload.h"
#include "internet/Tinternet.h"
#include "shell/Game.h"
#include "shell/Tmain.h"

namespace game {

namespace {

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
    return {left, top, left == kLeftColumn ? kLeftColumnWidth : kRightColumnWidth, kItemHeight};
}
constexpr forms::Rect loose(int left, int top) { return {left, top, kLooseWidth, kItemHeight}; }

// The field a purchase writes the item's caption into.
using Field = forms::Label& (*)(Game&);
constexpr Field kComp = [](Game& g) -> forms::Label& { return g.main->comp; };
constexpr Field kMonitor = [](Game& g) -> forms::Label& { return g.hard->now_mon; };
constexpr Field kVint = [](Game& g) -> forms::Label& { return g.main->vint; };
constexpr Field kProcessor = [](Game& g) -> forms::Label& { return g.hard->now_prs; };
constexpr Field kMdm = [](Game& g) -> forms::Label& { return g.main->mdm; };
constexpr Field kOzu = [](Game& g) -> forms::Label& { return g.main->ozu; };
constexpr Field kSnd = [](Game& g) -> forms::Label& { return g.main->snd; };
constexpr Field kCdr = [](Game& g) -> forms::Label& { return g.main->cdr; };

// A modem sets the pace of the dial-up and of the downloads (milliseconds a step).
struct Intervals {
    int dialUp;
    int download;
};

constexpr bool kNote = true;
constexpr bool kNoNote = false;
constexpr std::optional<Intervals> kNoModem;
// A RAM item has no pointing handler of its own: it uses the one of the modem at its place.
constexpr std::optional<std::int32_t> kBorrowed;

struct Item {
    forms::Button Thard::*button;
    std::string_view caption;
    forms::Rect place;
    void (Thard::*hover)();
    std::optional<std::int32_t> price;  // what the item's own pointing handler shows
    void (Thard::*click)();
    Field field;
    bool note;  // the purchase posts the congratulation
    std::optional<Intervals> modem;
    std::string_view capacity;  // a hard disk's free space once bought; empty for other items
};

// Box by box, left column first, each column from top to bottom.
constexpr std::array<Item, 48> kCatalogue{{
    {&Thard::BitBtn1, "286", computer(7, 16), &Thard::BitBtn1MouseMove, 20, &Thard::BitBtn1Click,
     kComp, kNote, kNoModem, ""},
    {&Thard::BitBtn2, "386", computer(7, 32), &Thard::BitBtn2MouseMove, 40, &Thard::BitBtn2Click,
     kComp, kNoNote, kNoModem, ""},
    {&Thard::BitBtn3, "486", computer(7, 48), &Thard::BitBtn3MouseMove, 50, &Thard::BitBtn3Click,
     kComp, kNoNote, kNoModem, ""},
    {&Thard::BitBtn4, "ibm", computer(7, 64), &Thard::BitBtn4MouseMove, 110, &Thard::BitBtn4Click,
     kComp, kNoNote, kNoModem, ""},
    {&Thard::BitBtn5, "Pentium", computer(71, 16), &Thard::BitBtn5MouseMove, 150,
     &Thard::BitBtn5Click, kComp, kNoNote, kNoModem, ""},
    {&Thard::BitBtn6, "Pentium2", computer(71, 32), &Thard::BitBtn6MouseMove, 200,
     &Thard::BitBtn6Click, kComp, kNoNote, kNoModem, ""},
    {&Thard::BitBtn7, "Pentium3", computer(71, 48), &Thard::BitBtn7MouseMove, 250,
     &Thard::BitBtn7Click, kComp, kNoNote, kNoModem, ""},
    {&Thard::BitBtn8, "Server", computer(71, 64), &Thard::BitBtn8MouseMove, 300,
     &Thard::BitBtn8Click, kComp, kNoNote, kNoModem, ""},
    {&Thard::BitBtn13, "Samsung14", boxed(7, 16), &Thard::BitBtn13MouseMove, 50,
     &Thard::BitBtn13Click, kMonitor, kNote, kNoModem, ""},
    {&Thard::BitBtn12, "Samsung17", boxed(7, 32), &Thard::BitBtn12MouseMove, 100,
     &Thard::BitBtn12Click, kMonitor, kNote, kNoModem, ""},
    {&Thard::BitBtn11, "Panasonic15", boxed(7, 48), &Thard::BitBtn11MouseMove, 150,
     &Thard::BitBtn11Click, kMonitor, kNoNote, kNoModem, ""},
    {&Thard::BitBtn14, "ViewSonic 14", boxed(79, 16), &Thard::BitBtn14MouseMove, 190,
     &Thard::BitBtn14Click, kMonitor, kNoNote, kNoModem, ""},
    {&Thard::BitBtn9, "ViewSonic17", boxed(79, 32), &Thard::BitBtn9MouseMove, 200,
     &Thard::BitBtn9Click, kMonitor, kNoNote, kNoModem, ""},
    {&Thard::BitBtn10, "ViewSonic21", boxed(79, 48), &Thard::BitBtn10MouseMove, 300,
     &Thard::BitBtn10Click, kMonitor, kNoNote, kNoModem, ""},
    {&Thard::BitBtn19, "Quantum 1.0", boxed(7, 16), &Thard::BitBtn19MouseMove, 50,
     &Thard::BitBtn19Click, kVint, kNote, kNoModem, "1000"},
    {&Thard::BitBtn18, "Quantum2.0", boxed(7, 32), &Thard::BitBtn18MouseMove, 60,
     &Thard::BitBtn18Click, kVint, kNoNote, kNoModem, "2000"},
    {&Thard::BitBtn17, "WD 3.5", boxed(7, 48), &Thard::BitBtn17MouseMove, 100,
     &Thard::BitBtn17Click, kVint, kNoNote, kNoModem, "3500"},
    {&Thard::BitBtn21, "20 gb", boxed(7, 64), &Thard::BitBtn21MouseMove, 150, &Thard::BitBtn21Click,
     kVint, kNoNote, kNoModem, "20000"},
    {&Thard::BitBtn20, "Fujitsu 6.0", boxed(79, 16), &Thard::BitBtn20MouseMove, 250,
     &Thard::BitBtn20Click, kVint, kNoNote, kNoModem, "6000"},
    {&Thard::BitBtn15, "fujitsu 9.0", boxed(79, 32), &Thard::BitBtn15MouseMove, 150,
     &Thard::BitBtn15Click, kVint, kNoNote, kNoModem, "9000"},
    {&Thard::BitBtn16, "Quantum10", boxed(79, 48), &Thard::BitBtn16MouseMove, 250,
     &Thard::BitBtn16Click, kVint, kNoNote, kNoModem, "10000"},
    {&Thard::BitBtn22, "n\\a", boxed(79, 64), &Thard::BitBtn22MouseMove, 1050,
     &Thard::BitBtn22Click, kVint, kNoNote, kNoModem, "100000"},
    {&Thard::BitBtn27, "286", boxed(7, 16), &Thard::BitBtn27MouseMove, 50, &Thard::BitBtn27Click,
     kProcessor, kNote, kNoModem, ""},
    {&Thard::BitBtn26, "386", boxed(7, 32), &Thard::BitBtn26MouseMove, 70, &Thard::BitBtn26Click,
     kProcessor, kNoNote, kNoModem, ""},
    {&Thard::BitBtn25, "486", boxed(7, 48), &Thard::BitBtn25MouseMove, 100, &Thard::BitBtn25Click,
     kProcessor, kNoNote, kNoModem, ""},
    {&Thard::BitBtn29, "ibm", boxed(7, 64), &Thard::BitBtn29MouseMove, 150, &Thard::BitBtn29Click,
     kProcessor, kNoNote, kNoModem, ""},
    {&Thard::BitBtn28, "pentium", boxed(79, 16), &Thard::BitBtn28MouseMove, 120,
     &Thard::BitBtn28Click, kProcessor, kNoNote, kNoModem, ""},
    {&Thard::BitBtn23, "pentium2", boxed(79, 32), &Thard::BitBtn23MouseMove, 200,
     &Thard::BitBtn23Click, kProcessor, kNoNote, kNoModem, ""},
    {&Thard::BitBtn24, "pentium3", boxed(79, 48), &Thard::BitBtn24MouseMove, 500,
     &Thard::BitBtn24Click, kProcessor, kNoNote, kNoModem, ""},
    {&Thard::BitBtn30, "server", boxed(79, 64), &Thard::BitBtn30MouseMove, 750,
     &Thard::BitBtn30Click, kProcessor, kNoNote, kNoModem, ""},
    {&Thard::BitBtn35, "2.400kb", boxed(7, 16), &Thard::BitBtn35MouseMove, 5, &Thard::BitBtn35Click,
     kMdm, kNote, Intervals{100, 500}, ""},
    {&Thard::BitBtn34, "32kb", boxed(7, 32), &Thard::BitBtn34MouseMove, 10, &Thard::BitBtn34Click,
     kMdm, kNoNote, Intervals{80, 450}, ""},
    {&Thard::BitBtn33, "64kb", boxed(7, 48), &Thard::BitBtn33MouseMove, 40, &Thard::BitBtn33Click,
     kMdm, kNoNote, Intervals{70, 350}, ""},
    {&Thard::BitBtn37, "33.6kb", boxed(7, 64), &Thard::BitBtn37MouseMove, 50, &Thard::BitBtn37Click,
     kMdm, kNoNote, Intervals{60, 250}, ""},
    {&Thard::BitBtn36, "92kb", boxed(79, 16), &Thard::BitBtn36MouseMove, 100, &Thard::BitBtn36Click,
     kMdm, kNoNote, Intervals{50, 250}, ""},
    {&Thard::BitBtn31, "ISDN", boxed(79, 32), &Thard::BitBtn31MouseMove, 250, &Thard::BitBtn31Click,
     kMdm, kNoNote, Intervals{40, 150}, ""},
    {&Thard::BitBtn32, "TS", boxed(79, 48), &Thard::BitBtn32MouseMove, 150, &Thard::BitBtn32Click,
     kMdm, kNoNote, Intervals{30, 50}, ""},
    {&Thard::BitBtn38, "n\\a", boxed(79, 64), &Thard::BitBtn38MouseMove, 150, &Thard::BitBtn38Click,
     kMdm, kNoNote, Intervals{1, 1}, ""},
    {&Thard::BitBtn43, "8mb", boxed(7, 16), &Thard::BitBtn35MouseMove, kBorrowed,
     &Thard::BitBtn43Click, kOzu, kNote, kNoModem, ""},
    {&Thard::BitBtn42, "12mb", boxed(7, 32), &Thard::BitBtn34MouseMove, kBorrowed,
     &Thard::BitBtn42Click, kOzu, kNoNote, kNoModem, ""},
    {&Thard::BitBtn41, "24mb", boxed(7, 48), &Thard::BitBtn33MouseMove, kBorrowed,
     &Thard::BitBtn41Click, kOzu, kNoNote, kNoModem, ""},
    {&Thard::BitBtn45, "32mb", boxed(7, 64), &Thard::BitBtn37MouseMove, kBorrowed,
     &Thard::BitBtn45Click, kOzu, kNoNote, kNoModem, ""},
    {&Thard::BitBtn44, "64mb", boxed(79, 16), &Thard::BitBtn36MouseMove, kBorrowed,
     &Thard::BitBtn44Click, kOzu, kNoNote, kNoModem, ""},
    {&Thard::BitBtn39, "128mb", boxed(79, 32), &Thard::BitBtn31MouseMove, kBorrowed,
     &Thard::BitBtn39Click, kOzu, kNoNote, kNoModem, ""},
    {&Thard::BitBtn40, "1048mb", boxed(79, 48), &Thard::BitBtn32MouseMove, kBorrowed,
     &Thard::BitBtn40Click, kOzu, kNoNote, kNoModem, ""},
    {&Thard::BitBtn46, "200mb", boxed(79, 64), &Thard::BitBtn38MouseMove, kBorrowed,
     &Thard::BitBtn46Click, kOzu, kNoNote, kNoModem, ""},
    {&Thard::Button1, "Sblaster", loose(68, 272), &Thard::Button1MouseMove, 50,
     &Thard::Button1Click, kSnd, kNoNote, kNoModem, ""},
    {&Thard::Button2, "CDROOM", loose(68, 288), &Thard::Button2MouseMove, 150, &Thard::Button2Click,
     kCdr, kNoNote, kNoModem, ""},
}};

const forms::Font kPriceFont{"MS Sans Serif", 16, false, false, false, false, forms::clRed};

}  // namespace

Thard::Thard(Game& game) : Form(game.app, "hard"), game_(game) {
    setCaption("ПОКУПКА ЖЕЛЕЗА");
    setBounds({150, 99, 507, 335});
    designWindow();
    for (const Item& item : kCatalogue) {
        forms::Button& button = this->*item.button;
        design(button, item.caption, item.place);
        button.onMouseMove = [this, hover = item.hover] { (this->*hover)(); };
        button.onClick = [this, click = item.click] { (this->*click)(); };
    }
    onActivate = [this] { FormActivate(); };
}

void Thard::designWindow() {
    design(GroupBox1, "Компьютеры", {10, 6, 135, 115});
    design(Label1, "Сейчас у вас", {32, 80, 65, 13});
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
    design(price, "", {269, 279, 0, 20});
    price.setFont(kPriceFont);
}

void Thard::FormActivate() {
    const Tmain& main = *game_.main;
    now_comp.setCaption(main.comp.caption());
    now_moni.setCaption("samsung");
    now_vint.setCaption(main.vint.caption());
    now_mode.setCaption(main.mdm.caption());
    now_proc.setCaption(main.comp.caption());
    ozu.setCaption(main.ozu.caption());
}

void Thard::showPrice(const forms::Button& item) {
    showAmount(price, rowOf(kCatalogue, &Item::button, *this, item).price.value());
}

// The steps of every purchase, in this order; the charge is the price shown, not the item's own.
void Thard::buy(const forms::Button& button) {
    const Item& item = rowOf(kCatalogue, &Item::button, *this, button);
    Tmain& main = *game_.main;
    if (!shownAmountFits(price, main.money)) {
        game_.nomoney->showModal();
        return;
    }
    if (item.note) game_.aska->postNote(kPurchaseNote);
    if (item.modem) {
        game_.internet->Timer1.setInterval(item.modem->dialUp);
        game_.download->Timer1.setInterval(item.modem->download);
    }
    payShownAmount(main.money, price);
    close();
    item.field(game_).setCaption(button.caption());
    if (!item.capacity.empty()) main.free.setCaption(item.capacity);
}

void Thard::BitBtn1Click() { buy(BitBtn1); }
void Thard::BitBtn2Click() { buy(BitBtn2); }
void Thard::BitBtn3Click() { buy(BitBtn3); }
void Thard::BitBtn4Click() { buy(BitBtn4); }
void Thard::BitBtn5Click() { buy(BitBtn5); }
void Thard::BitBtn6Click() { buy(BitBtn6); }
void Thard::BitBtn7Click() { buy(BitBtn7); }
void Thard::BitBtn8Click() { buy(BitBtn8); }
void Thard::BitBtn9Click() { buy(BitBtn9); }
void Thard::BitBtn10Click() { buy(BitBtn10); }
void Thard::BitBtn11Click() { buy(BitBtn11); }
void Thard::BitBtn12Click() { buy(BitBtn12); }
void Thard::BitBtn13Click() { buy(BitBtn13); }
void Thard::BitBtn14Click() { buy(BitBtn14); }
void Thard::BitBtn15Click() { buy(BitBtn15); }
void Thard::BitBtn16Click() { buy(BitBtn16); }
void Thard::BitBtn17Click() { buy(BitBtn17); }
void Thard::BitBtn18Click() { buy(BitBtn18); }
void Thard::BitBtn19Click() { buy(BitBtn19); }
void Thard::BitBtn20Click() { buy(BitBtn20); }
void Thard::BitBtn21Click() { buy(BitBtn21); }
void Thard::BitBtn22Click() { buy(BitBtn22); }
void Thard::BitBtn23Click() { buy(BitBtn23); }
void Thard::BitBtn24Click() { buy(BitBtn24); }
void Thard::BitBtn25Click() { buy(BitBtn25); }
void Thard::BitBtn26Click() { buy(BitBtn26); }
void Thard::BitBtn27Click() { buy(BitBtn27); }
void Thard::BitBtn28Click() { buy(BitBtn28); }
void Thard::BitBtn29Click() { buy(BitBtn29); }
void Thard::BitBtn30Click() { buy(BitBtn30); }
void Thard::BitBtn31Click() { buy(BitBtn31); }
void Thard::BitBtn32Click() { buy(BitBtn32); }
void Thard::BitBtn33Click() { buy(BitBtn33); }
void Thard::BitBtn34Click() { buy(BitBtn34); }
void Thard::BitBtn35Click() { buy(BitBtn35); }
void Thard::BitBtn36Click() { buy(BitBtn36); }
void Thard::BitBtn37Click() { buy(BitBtn37); }
void Thard::BitBtn38Click() { buy(BitBtn38); }
void Thard::BitBtn39Click() { buy(BitBtn39); }
void Thard::BitBtn40Click() { buy(BitBtn40); }
void Thard::BitBtn41Click() { buy(BitBtn41); }
void Thard::BitBtn42Click() { buy(BitBtn42); }
void Thard::BitBtn43Click() { buy(BitBtn43); }
void Thard::BitBtn44Click() { buy(BitBtn44); }
void Thard::BitBtn45Click() { buy(BitBtn45); }
void Thard::BitBtn46Click() { buy(BitBtn46); }
void Thard::Button1Click() { buy(Button1); }
void Thard::Button2Click() { buy(Button2); }

void Thard::BitBtn1MouseMove() { showPrice(BitBtn1); }
void Thard::BitBtn2MouseMove() { showPrice(BitBtn2); }
void Thard::BitBtn3MouseMove() { showPrice(BitBtn3); }
void Thard::BitBtn4MouseMove() { showPrice(BitBtn4); }
void Thard::BitBtn5MouseMove() { showPrice(BitBtn5); }
void Thard::BitBtn6MouseMove() { showPrice(BitBtn6); }
void Thard::BitBtn7MouseMove() { showPrice(BitBtn7); }
void Thard::BitBtn8MouseMove() { showPrice(BitBtn8); }
void Thard::BitBtn9MouseMove() { showPrice(BitBtn9); }
void Thard::BitBtn10MouseMove() { showPrice(BitBtn10); }
void Thard::BitBtn11MouseMove() { showPrice(BitBtn11); }
void Thard::BitBtn12MouseMove() { showPrice(BitBtn12); }
void Thard::BitBtn13MouseMove() { showPrice(BitBtn13); }
void Thard::BitBtn14MouseMove() { showPrice(BitBtn14); }
void Thard::BitBtn15MouseMove() { showPrice(BitBtn15); }
void Thard::BitBtn16MouseMove() { showPrice(BitBtn16); }
void Thard::BitBtn17MouseMove() { showPrice(BitBtn17); }
void Thard::BitBtn18MouseMove() { showPrice(BitBtn18); }
void Thard::BitBtn19MouseMove() { showPrice(BitBtn19); }
void Thard::BitBtn20MouseMove() { showPrice(BitBtn20); }
void Thard::BitBtn21MouseMove() { showPrice(BitBtn21); }
void Thard::BitBtn22MouseMove() { showPrice(BitBtn22); }
void Thard::BitBtn23MouseMove() { showPrice(BitBtn23); }
void Thard::BitBtn24MouseMove() { showPrice(BitBtn24); }
void Thard::BitBtn25MouseMove() { showPrice(BitBtn25); }
void Thard::BitBtn26MouseMove() { showPrice(BitBtn26); }
void Thard::BitBtn27MouseMove() { showPrice(BitBtn27); }
void Thard::BitBtn28MouseMove() { showPrice(BitBtn28); }
void Thard::BitBtn29MouseMove() { showPrice(BitBtn29); }
void Thard::BitBtn30MouseMove() { showPrice(BitBtn30); }
void Thard::BitBtn31MouseMove() { showPrice(BitBtn31); }
void Thard::BitBtn32MouseMove() { showPrice(BitBtn32); }
void Thard::BitBtn33MouseMove() { showPrice(BitBtn33); }
void Thard::BitBtn34MouseMove() { showPrice(BitBtn34); }
void Thard::BitBtn35MouseMove() { showPrice(BitBtn35); }
void Thard::BitBtn36MouseMove() { showPrice(BitBtn36); }
void Thard::BitBtn37MouseMove() { showPrice(BitBtn37); }
void Thard::BitBtn38MouseMove() { showPrice(BitBtn38); }
void Thard::Button1MouseMove() { showPrice(Button1); }
void Thard::Button2MouseMove() { showPrice(Button2); }

}  // namespace game

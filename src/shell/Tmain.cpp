/*
 * The window's labels are the game's state: state_ is built over them, so setting a caption here
 * changes the money, the mood or the equipment that the clock and the saved game work with. The
 * constructor lays everything out and binds the handlers, then FormCreate starts the music and
 * FormActivate fills the title and the running line. After that the four timers drive the game,
 * three through clock_ and one for the running line. Saving and loading pass through the hidden
 * Memo1, and file errors travel as forms::Failure.
 */
#include "shell/Tmain.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <string_view>

#include "game/Binding.h"
#include "game/SavedGame.h"
#include "game/Windows.h"
#include "state/Fields.h"
#include "state/NumberText.h"
#include "state/TextFile.h"

namespace game {

using forms::Rect;
using state::addNumber;
using state::readNumber;
using state::textIs;

namespace {

constexpr int kLineStartLeft = 328;
// At Timer3's first interval of 90 ms this makes about 67 pixels a second.
constexpr int kLineStep = 6;
constexpr std::int32_t kMillion = 1000000;
constexpr int kStandardHeight = 300;
constexpr int kStandardWidth = 400;
constexpr const char* kFileFilter = "All|*.*";

const forms::Font kPanelFont{
    "Courier", 11, false, false, false, false, forms::clWindowText, forms::kRussianCharset};
const forms::Font kTealFont{"Courier", 11,    false,         false,
                            false,     false, forms::clTeal, forms::kRussianCharset};

// The file's full name, as the file dialogs hand it on and the file errors name it.
std::string fullName(const std::string& fileName) {
    // The error code overload does not throw; on failure the name is used as it was given. The
    // normal form is worked out from the text alone, so "saves/../a.txt" loses its detour without
    // a look at the disk.
    std::error_code ec;
    std::filesystem::path full = std::filesystem::absolute(fileName, ec);
    return ec ? fileName : full.lexically_normal().string();
}

// The box names the file; standard error tells why it cannot be read.
std::string readFile(const forms::Application& app, const std::string& fileName) {
    // Returns the whole text or throws forms::Failure, so a caller that goes on has a file that
    // was read. The reason goes only to the warning, while the exception carries just the name.
    std::string why;
    auto text = state::readTextFile(fileName, &why);
    if (!text) {
        app.warn("cannot open " + fullName(fileName) + ": " + why);
        throw forms::Failure("Cannot open file " + fullName(fileName));
    }
    return *std::move(text);
}

// A file's text with each of its line ends (CR LF, LF or CR) made the program's line break.
std::string withLineBreaks(std::string_view text) {
    // For example "a\r\nb\rc\n" becomes "a\nb\nc\n". Only CR needs work, as a lone LF is already
    // the wanted break; the result is never longer than the input, so one reservation is enough.
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r') {
            out += text[i];
            continue;
        }
        out += '\n';
        // The LF of a CR LF pair is skipped, or the pair would give two breaks. The bound is
        // tested first because a CR may be the last character.
        if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    }
    return out;
}

// A menu caption as it reads, without the "&" that marks its accelerator.
std::string readCaption(const forms::MenuItem& item) {
    std::string text = item.caption();
    std::erase(text, '&');
    return text;
}

}  // namespace

// The order matters in one place: designDialogs reads the panel's colour, so designPanel must have
// set it before.
Tmain::Tmain(Windows& windows) : Form(windows.app(), "main"), windows_(windows) {
    setCaption("");
    setMainMenu(&MainMenu1);
    setBounds({240, 122, 0, 0});
    setClientSize(383, 281);
    setBorder(forms::Border::Single);
    setMaximizeBox(false);
    designMenus();
    designPanel();
    designEquipment();
    designDialogs();
    bindHandlers();
}

void Tmain::designMenus() {
    auto item = [](forms::MenuItem& m, std::string_view caption, std::string shortcut = {}) {
        m.setCaption(caption);
        m.setShortcut(std::move(shortcut));
    };
    item(N3, "Игра");
    item(StayOnTop1, "&StayOnTop", "Ctrl+T");
    item(N32, "-");
    item(N11, "С&охранить", "Ctrl+S");
    item(N14, "&Загрузить", "Ctrl+L");
    item(N20, "Пауза", "Ctrl+P");
    item(N33, "-");
    item(N15, "В&ыход", "Ctrl+E");
    item(N1, "Настройки");
    item(N4, "&Шрифт");
    item(N5, "&Цвет");
    item(N16, "Размер окна");
    item(N17, "Стандартный размер");
    item(N35, "-");
    item(N22, "Строка состояния");
    // The status bar starts visible, and the mark has to agree with it; N22Click later copies the
    // mark from the bar.
    N22.setChecked(true);
    item(N24, "Строка");
    item(N25, "Выключить");
    item(N26, "Скорость");
    item(N27, "Загрузка");
    item(N28, "Начало");
    item(N10, "Музыка");
    item(N12, "&Заткнуть");
    item(N13, "&управление");
    item(N6, "Помощь");
    item(N29, "Благодарности");
    item(N34, "Реклама");
    item(N31, "письмо автору");
    item(N36, "-");
    item(N7, "О про&грамме");
    item(N2, "&хелп");
    item(N30, "Выход");
    item(N23, "Пауза");
    item(N18, "Загрузить");
    item(N19, "Сохранить");
    item(N21, "Выйти");
}

void Tmain::designPanel() {
    Panel1.setDock(forms::Dock::Fill);
    Panel1.setColor(forms::clMenu);
    Panel1.setFont(kPanelFont);
    Panel1.setPopupMenu(&PopupMenu1);

    design(SpeedButton1, "icq", {11, 3, 25, 25});
    auto teal = [](forms::Label& l, std::string_view caption, Rect r) {
        design(l, caption, r);
        l.setFont(kTealFont);
    };
    teal(Label1, "Меню", {41, 15, 28, 14});
    teal(Label16, "Свободно на диске", {73, 5, 119, 14});
    teal(free, "0", {87, 16, 7, 14});
    teal(Label18, "mb", {121, 16, 14, 14});
    teal(Label10, "РАБОТА", {211, 5, 42, 14});
    teal(work, "", {144, 16, 7, 14});
    teal(Label13, "ДЕНЬГИ", {297, 5, 42, 14});
    // This caption is the starting money, not just a placeholder, since the state reads it;
    // Label19's "100" below is the starting mood in the same way.
    teal(money, "100", {289, 16, 21, 14});
    teal(Label12, "$", {337, 16, 7, 14});
    design(Button1, "РАБОТА", {7, 34, 90, 31});
    Button1.setFont(kPanelFont);
    design(Button2, "ЖЕЛЕЗО", {7, 66, 90, 31});
    Button2.setFont(kPanelFont);
    design(Button3, "СОФТ", {7, 98, 90, 31});
    design(Button5, "ИНТЕРНЕТ", {7, 130, 90, 31});
    design(Button6, "ОТДЫХ", {7, 162, 90, 31});
    design(Button4, "БАНК", {8, 192, 89, 31});
    // The buttons and the status bar keep their own face colour when the panel's changes.
    for (forms::Control* c :
         std::initializer_list<forms::Control*>{&SpeedButton1, &Button1, &Button2, &Button3,
                                                &Button5, &Button6, &Button4, &StatusBar1}) {
        c->setColor(forms::clBtnFace);
    }
    design(GroupBox1, "Ваше оборудование", {136, 34, 193, 183});
    teal(Label17, "настроение", {8, 226, 70, 14});
    teal(Label19, "100", {89, 226, 21, 14});
    // Empty until FormActivate puts the news into it. It starts at the right and Timer3 moves it
    // left.
    design(Label20, "", {kLineStartLeft, 240, 7, 14});
    StatusBar1.setBounds({1, 261, 381, 19});
    StatusBar1.setDock(forms::Dock::Bottom, 1);  // inside the panel's bevel
    // Panel 0 tells the state of the saved game (new, saved, loaded); panel 1 shows the hover
    // hints. Both are addressed by index, so their order must stay.
    StatusBar1.addPanel("Новая                              ", 100);
    StatusBar1.addPanel("", 0);
    Memo1.setBounds({145, 192, 168, 21});
    // Memo1 is never meant to be seen: it is the buffer of a save or load. Its first line is
    // handed on as the header of the next save, so this text is the header until a loaded file
    // brings another.
    Memo1.setLines({"Memo1"});
    Memo1.hide();
    MediaPlayer1.setBounds({181, 218, 85, 20});
    MediaPlayer1.setFileName("Utekay.mid");
    Memo2.setBounds({195, 197, 94, 20});
    Memo2.setLines({"Memo2"});
    Memo2.hide();
}

void Tmain::designEquipment() {
    struct Row {
        forms::Label& caption;
        const char* text;
        forms::Label& field;
        int top;
    };
    // Each row joins a fixed caption to the label that holds the value. The value labels are part
    // of the game's state, so "нет" below is the starting value of all eight.
    const Row rows[] = {
        {Label2, "Компьютер.....", comp, 24}, {Label3, "Винчестер.....", vint, 40},
        {Label4, "ОЗУ...........", ozu, 56},  {Label5, "CD-ROOM.......", cdr, 72},
        {Label6, "Sound.........", snd, 88},  {Label7, "ОС............", os, 104},
        {Label8, "Программы.....", prg, 120}, {Label9, "Модем.........", mdm, 140},
    };
    for (const Row& row : rows) {
        design(row.caption, row.text, {9, row.top, 98, 14});
        design(row.field, "нет", {109, row.top, 21, 14});
    }
}

void Tmain::designDialogs() {
    FontDialog1.kind = forms::Dialog::Kind::Font;
    ColorDialog1.kind = forms::Dialog::Kind::Color;
    // The colour dialog opens on the panel's colour: at first the one it is drawn in, then the
    // one last chosen, which the panel took.
    ColorDialog1.color = Panel1.color();
    OpenDialog1.kind = forms::Dialog::Kind::Open;
    OpenDialog1.title = "Загрузка игры(сейв не вскрывать)";
    OpenDialog1.filter = kFileFilter;
    SaveDialog1.kind = forms::Dialog::Kind::Save;
    SaveDialog1.title = "Сохранение игры";
    SaveDialog1.filter = kFileFilter;
}

void Tmain::bindHandlers() {
    onCreate = [this] { FormCreate(); };
    onActivate = [this] { FormActivate(); };
    onCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };
    onClose = [this](forms::CloseAction& action) { FormClose(action); };
    // The schedule reads only the money's text: a tick that finds no caption changed since the
    // last one does nothing, so the real window need not wake up a thousand times a second.
    Timer4.setQuiet(true);
    // Each row gives a handler's name, the control it serves and its action. A name may occur more
    // than once: N15Click closes the window from N15, N30 and N21, and a change to one of them
    // usually belongs in all three.
    bind({
        {"Button1Click", Button1, [this] { windows_.open(WindowId::Form4); }},
        {"Button2Click", Button2, [this] { openHardware(); }},
        {"Button3Click", Button3, [this] { windows_.open(WindowId::soft); }},
        {"Button5Click", Button5, [this] { windows_.open(WindowId::internet); }},
        {"Button6Click", Button6, [this] { windows_.open(WindowId::Form14); }},
        {"Button4Click", Button4, [this] { windows_.open(WindowId::bank); }},
        {"SpeedButton1Click", SpeedButton1,
         [this] {
             SpeedButton1.setCaption("");
             windows_.open(WindowId::aska);
         }},
        {"Button1MouseMove", Button1, [this] { hint("поиск работы"); }},
        {"Button2MouseMove", Button2, [this] { hint("покупка железа"); }},
        {"Button3MouseMove", Button3, [this] { hint("установка софта"); }},
        {"Button5MouseMove", Button5, [this] { hint("и-нет"); }},
        {"Button6MouseMove", Button6, [this] { hint("сделал от нечего делать"); }},
        {"Button4MouseMove", Button4, [this] { hint("сам догадайся"); }},
        {"SpeedButton1MouseMove", SpeedButton1, [this] { hint("Ася"); }},
        {"Panel1MouseMove", Panel1, [this] { checkMillion(); }},
        {"N15Click", N15, [this] { close(); }},
        {"N15Click", N30, [this] { close(); }},
        {"N15Click", N21, [this] { close(); }},
        {"N20Click", N20, [this] { windows_.open(WindowId::pause); }},
        {"N20Click", N23, [this] { windows_.open(WindowId::pause); }},
        {"N29Click", N29, [this] { windows_.open(WindowId::thanks); }},
        {"N34Click", N34, [this] { windows_.open(WindowId::ad); }},
        {"N31Click", N31, [this] { windows_.open(WindowId::mail_author); }},
        {"N7Click", N7, [this] { windows_.open(WindowId::AboutBox); }},
        {"N2Click", N2, [this] { windows_.open(WindowId::help); }},
        {"N11Click", N11,
         [this] {
             saveGame();
             windows_.postNote("Вам повезло-игра кажеться сохранилась!");
         }},
        {"N19Click", N19, [this] { saveGame(); }},
        {"N14Click", N14, [this] { loadFromMenu(); }},
        {"N18Click", N18,
         [this] {
             // A failed read leaves this handler as an exception, whereas N14Click goes through
             // loadFromMenu, which catches it and ends the program.
             if (windows_.app().runDialog(OpenDialog1)) loadGame(OpenDialog1.fileName);
         }},
        {"N4Click", N4,
         [this] {
             if (windows_.app().runDialog(FontDialog1)) Panel1.setFont(FontDialog1.font);
         }},
        {"N5Click", N5,
         [this] {
             if (windows_.app().runDialog(ColorDialog1)) Panel1.setColor(ColorDialog1.color);
         }},
        {"N16Click", N16, [this] { windows_.openSize(height(), width()); }},
        {"N17Click", N17, [this] { standardSize(); }},
        {"N22Click", N22,
         [this] {
             StatusBar1.setVisible(!StatusBar1.visible());
             N22.setChecked(StatusBar1.visible());
         }},
        {"StayOnTop1Click", StayOnTop1, [this] { toggleStayOnTop(); }},
        {"N25Click", N25, [this] { toggleRunningLine(); }},
        {"N26Click", N26, [this] { windows_.open(WindowId::speed); }},
        {"N27Click", N27, [this] { loadRunningLine(); }},
        {"N28Click", N28, [this] { Label20.setLeft(kLineStartLeft); }},
        {"N12Click", N12, [this] { toggleMusic(); }},
        {"N13Click", N13,
         [this] {
             // The mark is turned first and the player's controls follow it, so the two cannot
             // drift apart.
             N13.setChecked(!N13.checked());
             MediaPlayer1.setVisible(N13.checked());
         }},
    });
}

void Tmain::FormCreate() {
    try {
        MediaPlayer1.play();
    } catch (const forms::Failure&) {
        windows_.app().error("Немогу играть музыку");
    }
}

void Tmain::FormActivate() {
    const std::string& name = windows_.playerName();
    // Either spelling of this name sets the money to 100000, replacing whatever amount the label
    // held.
    if (name == "zorvik" || name == "зорвик") {
        setCaption("ZIZAV-administrator");
        money.setCaption("100000");
        windows_.app().information(
            "Здраствуйте Зорвик!Кто бы вы нибыли, но благодаря своему имени вы заработали "
            "100000. ");
    } else {
        setCaption("ZIZAV-" + name);
    }
    std::string problem;
    // The news passes through Memo2 to become the caption. Without the file the exception leaves
    // before the last line, so Timer3, which is created switched off, is not started here.
    auto news = state::readDataFile("news.txt", &problem);
    if (!news) {
        windows_.app().warn(problem);
        throw forms::Failure("Cannot open file news.txt");
    }
    Memo2.setText(*news);
    Label20.setCaption(Memo2.caption());
    Timer3.setTimerEnabled(true);
}

void Tmain::openHardware() {
    // Needs at least one dollar: at 0 or below the shop stays shut and the calculator is started
    // instead.
    if (readNumber(money) > 0) {
        windows_.open(WindowId::hard);
        return;
    }
    windows_.app().information("Никакого железа не будет!Посчитайте свой деньги");
    windows_.app().launch("calc");
}

void Tmain::hint(const char* text) { StatusBar1.setPanelText(1, text); }

void Tmain::FormCloseQuery(bool& canClose) {
    windows_.app().information("До свидания!!!!");
    // The farewell is only a message; closing is not refused here.
    canClose = true;
}

// Closing this window ends the whole program, also when the clock closes it because the mood is
// gone.
void Tmain::FormClose(forms::CloseAction&) { windows_.endProgram(); }

void Tmain::Timer1Timer() { clock_.wageTick(); }
void Tmain::pauseClock(bool paused) { clock_.pause(paused); }
void Tmain::Timer2Timer() { clock_.moodTick(); }
// The position only falls and does not wrap round; N28Click or a newly loaded text puts the line
// back at 328.
void Tmain::Timer3Timer() { Label20.setLeft(Label20.left() - kLineStep); }

void Tmain::Timer4Timer() { clock_.scheduleTick(); }

void Tmain::checkMillion() {
    // Runs on every mouse move over the panel, so the usual case leaves at once. The match is
    // exact: 999999 and 1000001 both pass without a prize.
    if (readNumber(money) != kMillion) return;
    forms::MsgButton answer = windows_.app().messageBox(
        forms::MessageIcon::Information, "Information",
        "Поздравляю вас вы набрали миллион,таким образом вы выигрываете игру!!!Играть дальше?",
        {forms::MsgButton::Yes, forms::MsgButton::No});
    // The money goes to zero whatever the answer. Otherwise a player who goes on would be asked
    // again at the next mouse move.
    money.setCaption("0");
    if (answer == forms::MsgButton::No) windows_.endProgram();
}

void Tmain::saveGame() {
    // The buffer is filled before the dialog is shown, so it holds the current values even if the
    // player cancels. The old first line is kept as the header, or an empty one if the buffer has
    // no lines.
    Memo1.setLines(
        savedLines(Memo1.lines().empty() ? std::string() : Memo1.lines().front(), state_));
    if (!windows_.app().runDialog(SaveDialog1)) return;
    // A failed write throws here, so neither the platform nor the status bar reports a save that
    // did not happen.
    if (!state::writeTextFile(SaveDialog1.fileName, Memo1.lines())) {
        throw forms::Failure("Cannot create file " + fullName(SaveDialog1.fileName));
    }
    windows_.app().platform().fileUsed(SaveDialog1.fileName);
    StatusBar1.setPanelText(0, "сохранена");
}

void Tmain::loadGame(const std::string& fileName) {
    // The file is read before the buffer is touched, so an unreadable one leaves Memo1 and the
    // fields as they were. The status text comes last and appears only after the values have been
    // taken over.
    Memo1.setText(readFile(windows_.app(), fileName));
    loadSavedLines(Memo1.lines(), state_);
    windows_.app().platform().fileUsed(fileName);
    StatusBar1.setPanelText(0, "загружена");
}

void Tmain::loadFromMenu() {
    if (!windows_.app().runDialog(OpenDialog1)) return;
    try {
        loadGame(OpenDialog1.fileName);
    } catch (const forms::Failure&) {
        windows_.app().plain("Зря зря вы вскрывали сейв");
        windows_.endProgram();
        return;
    }
    windows_.postNote("Вам повезло-игра кажеться загрузилась!");
}

void Tmain::standardSize() {
    // This sets the window's height and width, the same pair that N16Click hands to the size
    // window, not the client size used in the constructor.
    setHeight(kStandardHeight);
    setWidth(kStandardWidth);
    windows_.app().information("Окну преданы стандартные рвзмеры");
}

void Tmain::toggleStayOnTop() {
    // The new state is worked out once from the old mark, then given to both the menu and the
    // windows.
    const bool onTop = !StayOnTop1.checked();
    StayOnTop1.setChecked(onTop);
    windows_.setStayOnTop(onTop);
}

void Tmain::toggleRunningLine() {
    // The label's visibility is the state, and N25's caption names what the next click will do.
    // The timer stops along with it, so the line comes back where it was hidden.
    if (Label20.visible()) {
        N25.setCaption("Включить");
        Timer3.setTimerEnabled(false);
        Label20.hide();
    } else {
        N25.setCaption("Выключить");
        Timer3.setTimerEnabled(true);
        Label20.show();
    }
}

void Tmain::loadRunningLine() {
    if (!windows_.app().runDialog(OpenDialog1)) return;
    // The file is read first, so a failure leaves the old line running. The loaded text lasts
    // until FormActivate runs again and puts the news back.
    Label20.setCaption(withLineBreaks(readFile(windows_.app(), OpenDialog1.fileName)));
    Label20.setLeft(kLineStartLeft);
    windows_.app().platform().fileUsed(OpenDialog1.fileName);
}

void Tmain::toggleMusic() {
    // The caption is the only record of whether music is wanted. It starts with an "&" and is
    // later set without one, so the comparison must use the stripped text; translating the item
    // means changing this test too.
    if (readCaption(N12) == "Заткнуть") {
        MediaPlayer1.stop();
        N12.setCaption("Играть");
    } else {
        N12.setCaption("Заткнуть");
        MediaPlayer1.play();
    }
}

}  // namespace game

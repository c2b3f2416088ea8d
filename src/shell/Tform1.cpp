/*
 * The window opens on a scrolling text, and Button1 stays disabled until that text has moved far
 * enough or Button2 has switched the scrolling off. FormActivate starts the timer, Timer1Timer
 * moves the line and unlocks the button, and toggleLine offers the shortcut. A start with a
 * non-empty name opens the main window and then closes this one.
 */
#include "shell/Tform1.h"

#include <string>

#include "game/Addresses.h"
#include "game/Binding.h"
#include "game/Windows.h"

namespace game {

const char* const kDisclaimer =
    "Внимание! Эта игра распространяется как есть. Автор не отвечает за потерянное время, "
    "несданные уроки, сгоревшие модемы и испорченное настроение. Все совпадения имён и цен "
    "случайны, а хакерство в игре не имеет ничего общего с настоящим. Играя, вы соглашаетесь "
    "с этими условиями. Пишите автору: ";

namespace {
constexpr int kLineStart = 244;
constexpr int kLineStep = 2;
// The line reaches this position after (244 + 880) / 2 = 562 ticks, about 5.6 seconds at 10 ms a
// tick. The distance must stay a multiple of kLineStep, because Timer1Timer tests for equality and
// would step over any other value.
constexpr int kAgreementLeft = -880;
}  // namespace

Tform1::Tform1(Windows& windows) : Form(windows.app(), "form1"), windows_(windows) {
    setCaption("Введите имя:");
    setBounds({214, 178, 0, 0});
    setClientSize(262, 83);

    design(SpeedButton1, "?", {248, 0, 17, 17});
    SpeedButton1.setHelpCursor(true);
    design(Label1, "Зубрикс 5.0", {68, 1, 82, 20});
    Label1.setFont({"MS Sans Serif", 16, true, false, false, false, forms::clRed});
    design(OvcURL1, "написать письмо автору", {11, 24, 125, 13});
    OvcURL1.setWordWrap(true);
    OvcURL1.setHint(kAuthorMail);
    OvcURL1.setAddress(kAuthorMailLink);
    design(Edit1, "Anonymous", {7, 40, 170, 21});
    Edit1.setColor(forms::clSilver);
    design(Button1, "Начать...", {182, 37, 75, 25});
    Button1.setEnabled(false);
    design(Button2, "x", {-1, 29, 10, 12});
    Button2.setHint("Включить\\выключить строку");
    design(Label2, "", {kLineStart, 64, 0, 13});
    MediaPlayer1.setFileName("intro.wav");

    onCreate = [this] { FormCreate(); };
    onActivate = [this] { FormActivate(); };
    bind({
        {"Button2Click", Button2, [this] { toggleLine(); }},
        {"SpeedButton1Click", SpeedButton1, [this] { windows_.open(WindowId::help); }},
        {"Button1Click", Button1, [this] { start(); }},
    });
}

void Tform1::FormCreate() { MediaPlayer1.play(); }

void Tform1::FormActivate() {
    Label2.setLeft(kLineStart);
    // The terms end with an invitation to write to the author, so the address is joined on here.
    Label2.setCaption(std::string(kDisclaimer) + kAuthorMail);
    Timer1.setTimerEnabled(true);
}

void Tform1::Timer1Timer() {
    Label2.setLeft(Label2.left() - kLineStep);
    if (Label2.left() == kAgreementLeft) {
        windows_.app().information("Если вы согласны с этими условиями нажмите OK");
        Button1.setEnabled(true);
    }
}

// Button2's caption is the state: "x" means the line is running, ">" that it is stopped.
void Tform1::toggleLine() {
    if (Button2.caption() == "x") {
        Button1.setEnabled(true);
        Timer1.setTimerEnabled(false);
        Button2.setCaption(">");
    } else if (Button2.caption() == ">") {
        Button1.setEnabled(false);
        Timer1.setTimerEnabled(true);
        Button2.setCaption("x");
    }
}

void Tform1::start() {
    // Edit1 starts as "Anonymous", so this stops only a player who has cleared the field; the
    // window stays open for another try.
    if (Edit1.caption().empty()) {
        windows_.app().error("Пожалуйста введите имя");
        return;
    }
    hideForm();
    windows_.open(WindowId::main);
    close();
}

}  // namespace game

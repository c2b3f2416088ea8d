/*
 * Plays the program against a scenario and writes what it does as transcript lines stamped with
 * virtual time. waitEvent handles one event a call: a due timer if there is one, otherwise the
 * runner's next command, with the clock first moved to that command's time. Sound, address and
 * launch requests are looked up among the failures the runner knows; a match goes back to the
 * caller and leaves no transcript line here.
 */
#include "headless/HeadlessPlatform.h"

#include <ostream>

namespace headless {

namespace {

const char* iconName(forms::MessageIcon icon) {
    switch (icon) {
        case forms::MessageIcon::Information:
            return "information";
        case forms::MessageIcon::Error:
            return "error";
        case forms::MessageIcon::None:
            break;
    }
    return "none";
}

}  // namespace

HeadlessPlatform::HeadlessPlatform(std::vector<std::string> lines, std::ostream& out)
    : runner_(std::move(lines), out), out_(out) {}

std::ostream& HeadlessPlatform::event() {
    // The application is known only from the first waitEvent on; anything reported before that is
    // stamped t=0.
    return out_ << "t=" << (app_ ? app_->scheduler().now() : 0) << ' ';
}

void HeadlessPlatform::waitEvent(forms::Application& app) {
    app_ = &app;
    forms::Scheduler& clock = app.scheduler();
    // The limit is inclusive, so a timer due exactly at the command's time fires before the
    // command. With the command due at 100, a timer due at 50 and another at 100 each take a call
    // of their own first.
    if (clock.fireNext(runner_.due())) return;
    // The clock must stand at the command's time before it runs, since its transcript lines and
    // the timers it arms count from now.
    if (clock.now() < runner_.due()) clock.setNow(runner_.due());
    if (!runner_.runNext(app)) throw ScenarioFinished{};
}

void HeadlessPlatform::controlChanged(forms::Control& control, forms::Prop what) {
    if (control.kind() != forms::Kind::Form || what != forms::Prop::Visible) return;
    event() << (control.visible() ? "show " : "hide ") << control.name() << '\n';
}

void HeadlessPlatform::messageOpened(forms::MessageBox& box) {
    std::string buttons;
    for (forms::MsgButton b : box.buttons) {
        if (!buttons.empty()) buttons += ',';
        buttons += forms::buttonName(b);
    }
    event() << "message " << iconName(box.icon) << ' ' << quote(box.title) << ' ' << quote(box.text)
            << ' ' << buttons << '\n';
}

void HeadlessPlatform::dialogOpened(forms::Dialog& dialog) {
    switch (dialog.kind) {
        case forms::Dialog::Kind::Open:
        case forms::Dialog::Kind::Save:
            event() << "dialog " << (dialog.kind == forms::Dialog::Kind::Open ? "open " : "save ")
                    << quote(dialog.title) << ' ' << quote(dialog.filter) << '\n';
            break;
        case forms::Dialog::Kind::Font:
            event() << "dialog font\n";
            break;
        case forms::Dialog::Kind::Color:
            event() << "dialog color\n";
            break;
    }
}

std::optional<std::string> HeadlessPlatform::noted(const forms::PlatformFailure& asked) {
    return runner_.failure(asked, app_ ? app_->scheduler().now() : 0);
}

std::string HeadlessPlatform::media(forms::MediaPlayer& player, forms::MediaOp op) {
    if (auto failure =
            noted({.kind = forms::PlatformFailure::Kind::Media, .player = &player, .op = op})) {
        return *failure;
    }
    // Opening leaves no line, but a noted failure to open has already been returned above.
    if (op == forms::MediaOp::Open) return {};
    if (player.channel() == forms::MediaPlayer::Channel::Sound) {
        if (op == forms::MediaOp::Play) event() << "sound " << quote(player.fileName()) << '\n';
        return {};
    }
    // Indexed by MediaOp, so the names must keep the enum's order; "open" is never printed but
    // holds place 0, so that Play, 1, gives "play".
    static const char* const kOps[] = {"open", "play", "pause", "resume", "stop"};
    event() << "music " << kOps[static_cast<int>(op)] << '\n';
    return {};
}

bool HeadlessPlatform::openAddress(const std::string& address) {
    if (noted({.kind = forms::PlatformFailure::Kind::Open, .subject = address})) return false;
    event() << "open " << quote(address) << '\n';
    return true;
}

bool HeadlessPlatform::launch(const std::string& program) {
    if (noted({.kind = forms::PlatformFailure::Kind::Launch, .subject = program})) return false;
    event() << "launch " << quote(program) << '\n';
    return true;
}

void HeadlessPlatform::sendCommand(const std::string& command) {
    event() << "cdaudio " << quote(command) << '\n';
}

void HeadlessPlatform::beep() { event() << "beep\n"; }

void HeadlessPlatform::programEnded() { event() << "end\n"; }

}  // namespace headless

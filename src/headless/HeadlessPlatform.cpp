#include "headless/HeadlessPlatform.h"

#include <charconv>
#include <ostream>
#include <set>
#include <sstream>

namespace headless {

using forms::Kind;

namespace {

std::string trimRight(std::string s) {
    while (!s.empty() && (s.back() == '\r' || s.back() == ' ' || s.back() == '\t')) s.pop_back();
    return s;
}

// A line as written, without the end of a CR LF file (a typed text keeps its trailing blanks).
std::string withoutCr(std::string s) {
    if (!s.empty() && s.back() == '\r') s.pop_back();
    return s;
}

// The first word of `rest`, removed from it.
std::string word(std::string& rest) {
    std::size_t start = rest.find_first_not_of(' ');
    if (start == std::string::npos) {
        rest.clear();
        return {};
    }
    std::size_t end = rest.find(' ', start);
    std::string w = rest.substr(start, end == std::string::npos ? std::string::npos : end - start);
    rest = end == std::string::npos ? std::string() : rest.substr(end + 1);
    return w;
}

bool toNumber(const std::string& text, long long& value) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

bool toColor(const std::string& text, forms::Color& color) {
    if (text.size() != 7 || text[0] != '#') return false;
    unsigned value = 0;
    auto [end, ec] = std::from_chars(text.data() + 1, text.data() + 7, value, 16);
    color = value;
    return ec == std::errc() && end == text.data() + 7;
}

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

std::string flag(bool on) { return on ? "1" : "0"; }

std::string num(long long v) { return std::to_string(v); }

}  // namespace

std::string quote(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                out += c;
        }
    }
    return out + "\"";
}

std::string describe(const forms::Control& c) {
    if (c.kind() == Kind::Form) {
        return c.name() + " caption=" + quote(c.caption()) + " visible=" + flag(c.visible()) +
               " left=" + num(c.left()) + " top=" + num(c.top()) + " width=" + num(c.width()) +
               " height=" + num(c.height());
    }
    std::string out = c.form().name() + "." + c.name();
    switch (c.kind()) {
        case Kind::Timer: {
            const auto& t = static_cast<const forms::Timer&>(c);
            return out + " enabled=" + flag(t.timerEnabled()) + " interval=" + num(t.interval());
        }
        case Kind::MenuItem:
            return out + " caption=" + quote(c.caption()) + " enabled=" + flag(c.enabled()) +
                   " checked=" + flag(static_cast<const forms::MenuItem&>(c).checked());
        case Kind::StatusBar: {
            const auto& bar = static_cast<const forms::StatusBar&>(c);
            out += " visible=" + flag(c.visible());
            for (int i = 0; i < bar.panelCount(); ++i) {
                out += " panel" + num(i) + "=" + quote(bar.panelText(i));
            }
            return out;
        }
        default:
            break;
    }
    out += " caption=" + quote(c.caption()) + " enabled=" + flag(c.enabled()) +
           " visible=" + flag(c.visible()) + " left=" + num(c.left()) + " top=" + num(c.top());
    if (c.kind() == Kind::RadioButton) {
        out += " checked=" + flag(static_cast<const forms::RadioButton&>(c).checked());
    }
    if (c.kind() == Kind::Gauge || c.kind() == Kind::ProgressBar || c.kind() == Kind::TrackBar) {
        const auto& r = static_cast<const forms::Range&>(c);
        out += " position=" + num(r.position()) + " max=" + num(r.max());
    }
    return out;
}

// The game's state fields, as the game lists them: a timer by its state, any other by its text.
std::string describeState(const forms::Application& app) {
    std::string out;
    for (const forms::Control* field : app.stateFields()) {
        out += field->form().name() + "." + field->name();
        if (field->kind() == Kind::Timer) {
            const auto& t = static_cast<const forms::Timer&>(*field);
            out += " enabled=" + flag(t.timerEnabled()) + " interval=" + num(t.interval()) + "\n";
        } else {
            out += "=" + quote(field->caption()) + "\n";
        }
    }
    return out;
}

HeadlessPlatform::HeadlessPlatform(std::vector<std::string> lines, std::ostream& out)
    : lines_(std::move(lines)), out_(out) {}

std::ostream& HeadlessPlatform::event() {
    return out_ << "t=" << (app_ ? app_->scheduler().now() : 0) << ' ';
}

void HeadlessPlatform::fail(const std::string& message) const {
    throw ScenarioError{lineNumber_, message};
}

void HeadlessPlatform::waitEvent(forms::Application& app) {
    app_ = &app;
    forms::Scheduler& clock = app.scheduler();
    if (clock.fireNext(waitUntil_)) return;
    if (clock.now() < waitUntil_) clock.setNow(waitUntil_);
    if (!runNext(app)) throw ScenarioFinished{};
}

bool HeadlessPlatform::runNext(forms::Application& app) {
    app_ = &app;
    while (next_ < lines_.size()) {
        lineNumber_ = static_cast<int>(++next_);
        std::string line = withoutCr(lines_[next_ - 1]);
        std::size_t first = line.find_first_not_of(' ');
        if (first == std::string::npos || line[first] == '#') continue;
        if (trimRight(line).empty()) continue;
        run(app, line.substr(first));
        return true;
    }
    return false;
}

forms::Form& HeadlessPlatform::window(const std::string& name) const {
    forms::Form* form = app_->findForm(name);
    if (!form) fail("no window named '" + name + "'");
    return *form;
}

forms::Control& HeadlessPlatform::control(const std::string& path) const {
    std::size_t dot = path.find('.');
    if (dot == std::string::npos) fail("'" + path + "' names no control (expected W.C)");
    forms::Control* c = window(path.substr(0, dot)).find(path.substr(dot + 1));
    if (!c) fail("no control named '" + path + "'");
    return *c;
}

void HeadlessPlatform::report(const std::string& line, const std::string& refusal) {
    if (refusal.empty()) return;
    if (!onRefused) {
        event() << "refused " << line << ": " << refusal << '\n';
        return;
    }
    std::ostringstream text;
    text << "t=" << app_->scheduler().now() << " refused " << line << ": " << refusal;
    onRefused(text.str());
}

forms::Control& HeadlessPlatform::aim(const std::string& line, forms::Control& control) {
    if (beforeAction) beforeAction(line, &control);
    return control;
}

void HeadlessPlatform::run(forms::Application& app, const std::string& line) {
    std::string rest = line;
    const std::string command = word(rest);
    if (command != "type" && command != "file" && command != "font") rest = trimRight(rest);
    auto needs = [&](bool ok, const char* what) {
        if (!ok) fail(std::string("'") + command + "' needs " + what);
    };
    static const std::set<std::string> kActionsOnNoControl = {"key",    "answer", "close", "file",
                                                              "cancel", "font",   "color"};
    if (beforeAction && kActionsOnNoControl.contains(command)) beforeAction(line, nullptr);
    if (command == "wait") {
        long long ms = 0;
        needs(toNumber(trimRight(rest), ms) && ms >= 0, "a whole number of milliseconds");
        const forms::Scheduler::Time now = app.scheduler().now();
        if (ms > forms::Scheduler::kLatest - now) fail("'wait' runs the clock past its end");
        waitUntil_ = now + ms;
    } else if (command == "hover" || command == "click" || command == "press") {
        std::string target = word(rest);
        needs(!target.empty() && rest.empty(), "one control");
        forms::Control& c = aim(line, control(target));
        report(line, command == "hover"   ? app.hover(c)
                     : command == "click" ? app.click(c)
                                          : app.press(c));
    } else if (command == "type") {
        std::string target = word(rest);
        needs(!target.empty(), "a text box");
        report(line, app.type(aim(line, control(target)), rest));
    } else if (command == "clear") {
        std::string target = word(rest);
        needs(!target.empty() && rest.empty(), "one text box");
        report(line, app.clear(aim(line, control(target))));
    } else if (command == "slide") {
        std::string target = word(rest);
        long long position = 0;
        needs(!target.empty() && toNumber(trimRight(rest), position), "a track bar and a position");
        report(line, app.slide(aim(line, control(target)), static_cast<int>(position)));
    } else if (command == "menu") {
        std::string target = word(rest);
        needs(!target.empty() && rest.empty(), "one menu item");
        forms::Control& c = aim(line, control(target));
        if (c.kind() != Kind::MenuItem) fail("'" + target + "' is no menu item");
        report(line, app.pickMenu(static_cast<forms::MenuItem&>(c)));
    } else if (command == "key") {
        std::string target = word(rest);
        std::string keys = word(rest);
        needs(!target.empty() && !keys.empty() && rest.empty(), "a window and keys");
        report(line, app.key(window(target), keys));
    } else if (command == "answer") {
        std::string b = word(rest);
        needs(rest.empty(), "one answer");
        if (b == "Enter" || b == "Esc") {
            report(line, app.answerKey(b));
            return;
        }
        forms::MsgButton button = b == "OK"       ? forms::MsgButton::OK
                                  : b == "Yes"    ? forms::MsgButton::Yes
                                  : b == "No"     ? forms::MsgButton::No
                                  : b == "Cancel" ? forms::MsgButton::Cancel
                                                  : forms::MsgButton::None;
        needs(button != forms::MsgButton::None, "OK, Yes, No, Cancel, Enter or Esc");
        report(line, app.answer(button));
    } else if (command == "close") {
        std::string target = word(rest);
        needs(!target.empty() && rest.empty(), "one window");
        report(line, app.closeWindow(window(target)));
    } else if (command == "file") {
        needs(!rest.empty(), "a path");
        report(line, app.answerFile(rest));
    } else if (command == "cancel") {
        needs(trimRight(rest).empty(), "nothing more");
        report(line, app.cancelDialog());
    } else if (command == "font") {
        long long pixels = 0;
        forms::Font font;
        std::string size = word(rest);
        std::string color = word(rest);
        std::string style = word(rest);
        needs(
            toNumber(size, pixels) && toColor(color, font.color) && !style.empty() && !rest.empty(),
            "PIXELS #RRGGBB STYLE FAMILY");
        font.height = static_cast<int>(pixels);
        for (char s : style) {
            if (s == 'b')
                font.bold = true;
            else if (s == 'i')
                font.italic = true;
            else if (s == 'u')
                font.underline = true;
            else if (s == 's')
                font.strikeOut = true;
            else if (s != '-')
                fail("unknown font style '" + style + "'");
        }
        font.family = rest;
        report(line, app.answerFont(font));
    } else if (command == "color") {
        forms::Color color = 0;
        needs(toColor(trimRight(rest), color), "#RRGGBB");
        report(line, app.answerColor(color));
    } else if (command == "print") {
        std::string target = word(rest);
        needs(!target.empty() && rest.empty(), "a window or a control");
        if (target.find('.') == std::string::npos) {
            out_ << describe(window(target)) << '\n';
        } else {
            out_ << describe(control(target)) << '\n';
        }
    } else if (command == "state") {
        needs(rest.empty(), "nothing more");
        out_ << describeState(app);
    } else {
        fail("unknown command '" + command + "'");
    }
}

void HeadlessPlatform::controlChanged(forms::Control& control, forms::Prop what) {
    if (control.kind() != Kind::Form || what != forms::Prop::Visible) return;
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

std::string HeadlessPlatform::media(forms::MediaPlayer& player, forms::MediaOp op) {
    if (op == forms::MediaOp::Open) return {};
    if (player.channel() == forms::MediaPlayer::Channel::Sound) {
        if (op == forms::MediaOp::Play) event() << "sound " << quote(player.fileName()) << '\n';
        return {};
    }
    static const char* const kOps[] = {"open", "play", "pause", "resume", "stop"};
    event() << "music " << kOps[static_cast<int>(op)] << '\n';
    return {};
}

bool HeadlessPlatform::openAddress(const std::string& address) {
    event() << "open " << quote(address) << '\n';
    return true;
}

bool HeadlessPlatform::launch(const std::string& program) {
    event() << "launch " << quote(program) << '\n';
    return true;
}

void HeadlessPlatform::sendCommand(const std::string& command) {
    event() << "cdaudio " << quote(command) << '\n';
}

void HeadlessPlatform::beep() { event() << "beep\n"; }

void HeadlessPlatform::programEnded() { event() << "end\n"; }

}  // namespace headless

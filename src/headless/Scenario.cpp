#include "headless/Scenario.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <ostream>
#include <sstream>
#include <string_view>

namespace headless {

using forms::Action;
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

std::string colorText(forms::Color color) {
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), "#%06X", static_cast<unsigned>(color & 0xFFFFFFu));
    return text.data();
}

// The words of a line after its command, with the names they give looked up.
class Words {
public:
    Words(std::string rest, std::string_view verb, const forms::Application& app)
        : rest_(std::move(rest)), verb_(verb), app_(app) {}

    std::string next() { return word(rest_); }
    const std::string& rest() const { return rest_; }
    bool done() const { return rest_.empty(); }
    void needs(bool ok, const char* what) const {
        if (!ok) fail("'" + std::string(verb_) + "' needs " + what);
    }
    [[noreturn]] static void fail(const std::string& message) { throw ScenarioError{0, message}; }

    forms::Form& window(const std::string& name) const {
        forms::Form* form = app_.findForm(name);
        if (!form) fail("no window named '" + name + "'");
        return *form;
    }
    forms::Control& control(const std::string& path) const {
        std::size_t dot = path.find('.');
        if (dot == std::string::npos) fail("'" + path + "' names no control (expected W.C)");
        forms::Control* c = window(path.substr(0, dot)).find(path.substr(dot + 1));
        if (!c) fail("no control named '" + path + "'");
        return *c;
    }

private:
    std::string rest_;
    std::string_view verb_;
    const forms::Application& app_;
};

std::string pathOf(const forms::Control& c) { return c.form().name() + '.' + c.name(); }

// The parses: each fills the command from the words after its name.
void parseWait(Words& w, Command& c) {
    long long ms = 0;
    w.needs(toNumber(w.rest(), ms) && ms >= 0, "a whole number of milliseconds");
    c.ms = ms;
}

void parseControl(Words& w, Command& c) {
    std::string target = w.next();
    w.needs(!target.empty() && w.done(), "one control");
    c.input.control = &w.control(target);
}

void parseType(Words& w, Command& c) {
    std::string target = w.next();
    w.needs(!target.empty(), "a text box");
    c.input.control = &w.control(target);
    c.input.text = w.rest();
}

void parseClear(Words& w, Command& c) {
    std::string target = w.next();
    w.needs(!target.empty() && w.done(), "one text box");
    c.input.control = &w.control(target);
}

void parseSlide(Words& w, Command& c) {
    std::string target = w.next();
    long long position = 0;
    w.needs(!target.empty() && toNumber(w.rest(), position), "a track bar and a position");
    c.input.control = &w.control(target);
    c.input.position = static_cast<int>(position);
}

void parseMenu(Words& w, Command& c) {
    std::string target = w.next();
    w.needs(!target.empty() && w.done(), "one menu item");
    c.input.control = &w.control(target);
    if (c.input.control->kind() != Kind::MenuItem) Words::fail("'" + target + "' is no menu item");
}

void parseKey(Words& w, Command& c) {
    std::string target = w.next();
    c.input.text = w.next();
    w.needs(!target.empty() && !c.input.text.empty() && w.done(), "a window and keys");
    c.input.form = &w.window(target);
}

void parseAnswer(Words& w, Command& c) {
    std::string b = w.next();
    w.needs(w.done(), "one answer");
    if (b == "Enter" || b == "Esc") {
        c.input.text = b;
        return;
    }
    for (forms::MsgButton button : {forms::MsgButton::OK, forms::MsgButton::Yes,
                                    forms::MsgButton::No, forms::MsgButton::Cancel}) {
        if (b == forms::buttonName(button)) c.input.button = button;
    }
    w.needs(c.input.button != forms::MsgButton::None, "OK, Yes, No, Cancel, Enter or Esc");
}

void parseClose(Words& w, Command& c) {
    std::string target = w.next();
    w.needs(!target.empty() && w.done(), "one window");
    c.input.form = &w.window(target);
}

void parseFile(Words& w, Command& c) {
    w.needs(!w.done(), "a path");
    c.input.text = w.rest();
}

void parseNothing(Words& w, Command&) { w.needs(trimRight(w.rest()).empty(), "nothing more"); }

constexpr std::array<std::pair<char, bool forms::Font::*>, 4> kFontStyles{{
    {'b', &forms::Font::bold},
    {'i', &forms::Font::italic},
    {'u', &forms::Font::underline},
    {'s', &forms::Font::strikeOut},
}};

void parseFont(Words& w, Command& c) {
    long long pixels = 0;
    forms::Font& font = c.input.font;
    std::string size = w.next();
    std::string color = w.next();
    std::string style = w.next();
    w.needs(toNumber(size, pixels) && toColor(color, font.color) && !style.empty() && !w.done(),
            "PIXELS #RRGGBB STYLE FAMILY");
    font.height = static_cast<int>(pixels);
    for (char s : style) {
        auto known = std::find_if(kFontStyles.begin(), kFontStyles.end(),
                                  [s](const auto& letter) { return letter.first == s; });
        if (known != kFontStyles.end()) {
            font.*(known->second) = true;
        } else if (s != '-') {
            Words::fail("unknown font style '" + style + "'");
        }
    }
    font.family = w.rest();
}

void parseColor(Words& w, Command& c) { w.needs(toColor(w.rest(), c.input.color), "#RRGGBB"); }

void parsePrint(Words& w, Command& c) {
    std::string target = w.next();
    w.needs(!target.empty() && w.done(), "a window or a control");
    if (target.find('.') == std::string::npos) {
        c.input.form = &w.window(target);
    } else {
        c.input.control = &w.control(target);
    }
}

// The formats: the words after the command's name.
std::string formatNothing(const Command&) { return {}; }
std::string formatWait(const Command& c) { return std::to_string(c.ms); }
std::string formatControl(const Command& c) { return pathOf(*c.input.control); }
std::string formatType(const Command& c) { return pathOf(*c.input.control) + ' ' + c.input.text; }
std::string formatSlide(const Command& c) {
    return pathOf(*c.input.control) + ' ' + std::to_string(c.input.position);
}
std::string formatKey(const Command& c) { return c.input.form->name() + ' ' + c.input.text; }
std::string formatAnswer(const Command& c) {
    return c.input.button != forms::MsgButton::None ? forms::buttonName(c.input.button)
                                                    : c.input.text;
}
std::string formatWindow(const Command& c) { return c.input.form->name(); }
std::string formatFile(const Command& c) { return c.input.text; }
std::string formatFont(const Command& c) {
    const forms::Font& font = c.input.font;
    std::string style;
    for (const auto& [letter, on] : kFontStyles) {
        if (font.*on) style += letter;
    }
    if (style.empty()) style = "-";
    return std::to_string(font.height) + ' ' + colorText(font.color) + ' ' + style + ' ' +
           font.family;
}
std::string formatColor(const Command& c) { return colorText(c.input.color); }
std::string formatPrint(const Command& c) {
    return c.input.control ? pathOf(*c.input.control) : c.input.form->name();
}

struct Verb {
    std::string_view name;
    Command::Kind kind;
    Action action;     // of an action
    bool keepsBlanks;  // takes the rest of the line as it stands: a typed text, a path, a family
    void (*parse)(Words& words, Command& command);
    std::string (*format)(const Command& command);
};

using K = Command::Kind;
constexpr std::array kVerbs{
    Verb{"wait", K::Wait, {}, false, parseWait, formatWait},
    Verb{"hover", K::Action, Action::Hover, false, parseControl, formatControl},
    Verb{"click", K::Action, Action::Click, false, parseControl, formatControl},
    Verb{"press", K::Action, Action::Press, false, parseControl, formatControl},
    Verb{"type", K::Action, Action::Type, true, parseType, formatType},
    Verb{"clear", K::Action, Action::Clear, false, parseClear, formatControl},
    Verb{"slide", K::Action, Action::Slide, false, parseSlide, formatSlide},
    Verb{"menu", K::Action, Action::Menu, false, parseMenu, formatControl},
    Verb{"key", K::Action, Action::Key, false, parseKey, formatKey},
    Verb{"answer", K::Action, Action::Answer, false, parseAnswer, formatAnswer},
    Verb{"close", K::Action, Action::Close, false, parseClose, formatWindow},
    Verb{"file", K::Action, Action::File, true, parseFile, formatFile},
    Verb{"cancel", K::Action, Action::Cancel, false, parseNothing, formatNothing},
    Verb{"font", K::Action, Action::Font, true, parseFont, formatFont},
    Verb{"color", K::Action, Action::Color, false, parseColor, formatColor},
    Verb{"print", K::Print, {}, false, parsePrint, formatPrint},
    Verb{"state", K::State, {}, false, parseNothing, formatNothing},
};

const Verb* verbOf(const Command& c) {
    auto it = std::find_if(kVerbs.begin(), kVerbs.end(), [&c](const Verb& v) {
        return v.kind == c.kind && (c.kind != K::Action || v.action == c.input.action);
    });
    return it == kVerbs.end() ? nullptr : &*it;
}

std::string flag(bool on) { return on ? "1" : "0"; }

std::string num(long long v) { return std::to_string(v); }

}  // namespace

Command parse(const std::string& line, const forms::Application& app) {
    std::string rest = withoutCr(line);
    const std::string name = word(rest);
    auto verb = std::find_if(kVerbs.begin(), kVerbs.end(),
                             [&name](const Verb& v) { return v.name == name; });
    if (verb == kVerbs.end()) Words::fail("unknown command '" + name + "'");
    Words words(verb->keepsBlanks ? rest : trimRight(rest), verb->name, app);
    Command command;
    command.kind = verb->kind;
    command.input.action = verb->action;
    verb->parse(words, command);
    return command;
}

std::string format(const Command& command) {
    const Verb* verb = verbOf(command);
    if (!verb) return {};
    std::string words = verb->format(command);
    return words.empty() ? std::string(verb->name) : std::string(verb->name) + ' ' + words;
}

std::string format(const forms::Input& input) { return format(Command{K::Action, input, 0}); }

ScenarioRunner::ScenarioRunner(std::vector<std::string> lines, std::ostream& out)
    : lines_(std::move(lines)), out_(out) {}

bool ScenarioRunner::runNext(forms::Application& app) {
    while (next_ < lines_.size()) {
        lineNumber_ = static_cast<int>(++next_);
        std::string line = withoutCr(lines_[next_ - 1]);
        std::size_t first = line.find_first_not_of(' ');
        if (first == std::string::npos || line[first] == '#') continue;
        if (trimRight(line).empty()) continue;
        try {
            run(app, line.substr(first));
        } catch (ScenarioError& e) {
            e.line = lineNumber_;
            throw;
        }
        return true;
    }
    return false;
}

void ScenarioRunner::report(forms::Application& app, const std::string& line,
                            const std::string& refusal) {
    if (refusal.empty()) return;
    std::ostringstream text;
    text << "t=" << app.scheduler().now() << " refused " << line << ": " << refusal;
    if (onRefused) {
        onRefused(text.str());
    } else {
        out_ << text.str() << '\n';
    }
}

void ScenarioRunner::run(forms::Application& app, const std::string& line) {
    const Command command = parse(line, app);
    switch (command.kind) {
        case K::Wait: {
            const forms::Scheduler::Time now = app.scheduler().now();
            if (command.ms > forms::Scheduler::kLatest - now) {
                Words::fail("'wait' runs the clock past its end");
            }
            waitUntil_ = now + command.ms;
            return;
        }
        case K::Print:
            out_ << describe(command.input.control ? *command.input.control : *command.input.form)
                 << '\n';
            return;
        case K::State:
            out_ << describeState(app);
            return;
        case K::Action:
            if (beforeAction) beforeAction(line, command.input.control);
            report(app, line, app.perform(command.input));
            return;
    }
}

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
    std::string out = pathOf(c);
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
        out += pathOf(*field);
        if (field->kind() == Kind::Timer) {
            const auto& t = static_cast<const forms::Timer&>(*field);
            out += " enabled=" + flag(t.timerEnabled()) + " interval=" + num(t.interval()) + "\n";
        } else {
            out += "=" + quote(field->caption()) + "\n";
        }
    }
    return out;
}

}  // namespace headless

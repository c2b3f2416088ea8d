#include "headless/Scenario.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <istream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string_view>

#include "state/TextFile.h"

namespace headless {

using forms::Action;
using forms::Kind;

namespace {

// CR counts as a blank here, so a line from a CR LF file needs no separate treatment before it is
// trimmed.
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
    // Nothing but blanks: the rest is emptied as well, so that Words::done() holds afterwards.
    if (start == std::string::npos) {
        rest.clear();
        return {};
    }
    std::size_t end = rest.find(' ', start);
    std::string w = rest.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // One blank goes with the word and any further ones stay: `W.C  hi` gives `W.C` and leaves `
    // hi`. This is how a typed text can begin with a blank.
    rest = end == std::string::npos ? std::string() : rest.substr(end + 1);
    return w;
}

// The whole text must be one number: `12x` stops at the x and is refused, as are an empty text, a
// leading blank or plus sign, and a value too large for long long. A minus sign is accepted, so
// callers that need a range check it themselves.
bool toNumber(const std::string& text, long long& value) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

// Takes exactly `#` and six hex digits, in either case, so `#0000FF` gives 255. The end check
// refuses a text such as `#12G456`, where the number stops early. `color` is written even when the
// answer is false, so it may be used only after a true one.
bool toColor(const std::string& text, forms::Color& color) {
    if (text.size() != 7 || text[0] != '#') return false;
    unsigned value = 0;
    auto [end, ec] = std::from_chars(text.data() + 1, text.data() + 7, value, 16);
    color = value;
    return ec == std::errc() && end == text.data() + 7;
}

// The mask keeps the number to six digits, so `#`, the digits and the closing zero fit the eight
// chars.
std::string colorText(forms::Color color) {
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), "#%06X", static_cast<unsigned>(color & 0xFFFFFFu));
    return text.data();
}

// The words of a line after its command, with the names they give looked up.
class Words {
public:
    // `app` may be null for a scan that looks up no names.
    Words(std::string rest, std::string_view verb, const forms::Application* app)
        : rest_(std::move(rest)), verb_(verb), app_(app) {}

    std::string next() { return word(rest_); }
    // A quoted text at the front, taken from the rest.
    std::optional<std::string> quoted();
    const std::string& rest() const { return rest_; }
    // A leftover blank counts as something still there, which is why parse() trims the end of the
    // line for commands that don't keep blanks.
    bool done() const { return rest_.empty(); }
    // Returns only when `ok` holds, so the parses may use an optional or an iterator freely once
    // it has been part of the condition.
    void needs(bool ok, const char* what) const {
        if (!ok) fail("'" + std::string(verb_) + "' needs " + what);
    }
    // The line is given as 0 because a parse sees one line and not its place in the file;
    // runNext() fills the number in.
    [[noreturn]] static void fail(const std::string& message) { throw ScenarioError{0, message}; }

    forms::Form& window(const std::string& name) const {
        // With no application every name is unknown, so a scan may parse just the commands that
        // look none up.
        forms::Form* form = app_ ? app_->findForm(name) : nullptr;
        if (!form) fail("no window named '" + name + "'");
        return *form;
    }
    forms::Control& control(const std::string& path) const {
        // Splits at the first dot, so `W.a.b` asks window `W` for a control named `a.b`.
        std::size_t dot = path.find('.');
        if (dot == std::string::npos) fail("'" + path + "' names no control (expected W.C)");
        forms::Control* c = window(path.substr(0, dot)).find(path.substr(dot + 1));
        if (!c) fail("no control named '" + path + "'");
        return *c;
    }

private:
    std::string rest_;
    // A view, not a copy: it must point at a name that outlives this object, as the names in
    // kVerbs do.
    std::string_view verb_;
    const forms::Application* app_;
};

// The inverse of Words::control(): the path written here is the one looked up there.
std::string pathOf(const forms::Control& c) { return c.form().name() + '.' + c.name(); }

// The text of the quoted text at the front of `words`, as quote() writes it (also \xHH for any
// byte), taken from them; nothing when they do not start with one.
std::optional<std::string> takeQuoted(std::string& words) {
    std::size_t start = words.find_first_not_of(' ');
    if (start == std::string::npos || words[start] != '"') return std::nullopt;
    std::string text;
    for (std::size_t i = start + 1; i < words.size(); ++i) {
        char c = words[i];
        if (c == '"') {
            // A blank or the end follows: `"a"b` is no quoted text.
            if (i + 1 < words.size() && words[i + 1] != ' ') return std::nullopt;
            // The text is taken from `words` only here, on success; each failing return leaves
            // `words` as it was. The blank after the closing quote stays behind, so `"a" failed`
            // leaves ` failed`, and word() skips that blank.
            words.erase(0, i + 1);
            return text;
        }
        if (c != '\\') {
            text += c;
            continue;
        }
        // A backslash that ends the line begins no escape, so the text is malformed.
        if (++i >= words.size()) return std::nullopt;
        switch (words[i]) {
            case 'n':
                text += '\n';
                break;
            case 'r':
                text += '\r';
                break;
            case 't':
                text += '\t';
                break;
            case '"':
            case '\\':
                text += words[i];
                break;
            case 'x': {
                unsigned value = 0;
                const char* digits = words.data() + i + 1;
                // `i` stands on the x, so the second digit is at i + 2; this must be tested before
                // from_chars reads both digits.
                if (i + 2 >= words.size()) return std::nullopt;
                // Both digits must be used up: `\x4G` stops after the 4 and is refused, while
                // `\xC3` adds the single byte C3.
                auto [end, ec] = std::from_chars(digits, digits + 2, value, 16);
                if (ec != std::errc() || end != digits + 2) return std::nullopt;
                text += static_cast<char>(value);
                i += 2;
                break;
            }
            default:
                return std::nullopt;
        }
    }
    // The line ended before a closing quote.
    return std::nullopt;
}

std::optional<std::string> Words::quoted() { return takeQuoted(rest_); }

// The parses: each fills the command from the words after its name.
void parseWait(Words& w, Command& c) {
    long long ms = 0;
    // The whole rest has to be the number, so `wait 5 6` and `wait -1` are both refused. The upper
    // bound is left to run(), which knows the clock.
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
    // Everything after the one blank behind the target is the text, blanks included, and it may be
    // empty; hence no done() check here.
    c.input.text = w.rest();
}

void parseClear(Words& w, Command& c) {
    std::string target = w.next();
    w.needs(!target.empty() && w.done(), "one text box");
    c.input.control = &w.control(target);
}

void parseEdit(Words& w, Command& c) {
    std::string target = w.next();
    std::optional<std::string> text = w.quoted();
    // `text` has to be tested before it is dereferenced below, and done() is asked after quoted()
    // has taken the text away.
    w.needs(!target.empty() && text && w.done(), "a text box and a quoted text");
    c.input.control = &w.control(target);
    c.input.text = std::move(*text);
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
    // The control is looked up first so that its kind can be checked: naming a control of another
    // kind is an error of the line rather than a refused action.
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
    // Enter and Esc travel as text and leave the button alone; formatAnswer() relies on this,
    // writing the text exactly when the button is None.
    if (b == "Enter" || b == "Esc") {
        c.input.text = b;
        return;
    }
    // Compares with the names buttonName() gives, the same ones formatAnswer() writes. If none
    // matches, the button stays None and the check below refuses the word.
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
    // The rest as it stands, since a path may contain blanks.
    c.input.text = w.rest();
}

void parseNothing(Words& w, Command&) { w.needs(trimRight(w.rest()).empty(), "nothing more"); }

// Letter and member of each style, shared by parseFont() and formatFont(). The order here is the
// order in which the letters are written, so bold and underline give `bu`; reading accepts them in
// any order.
constexpr std::array<std::pair<char, bool forms::Font::*>, 4> kFontStyles{{
    {'b', &forms::Font::bold},
    {'i', &forms::Font::italic},
    {'u', &forms::Font::underline},
    {'s', &forms::Font::strikeOut},
}};

// The family comes last because it may contain blanks: `16 #FF0000 bi DejaVu Sans` gives height
// 16, red, bold and italic, and the family `DejaVu Sans`.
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
            // A `-` sets nothing. It stands for a plain font, so that the style word is present
            // and the first word of the family is not taken for it.
            Words::fail("unknown font style '" + style + "'");
        }
    }
    font.family = w.rest();
}

void parseColor(Words& w, Command& c) { w.needs(toColor(w.rest(), c.input.color), "#RRGGBB"); }

void parsePrint(Words& w, Command& c) {
    std::string target = w.next();
    w.needs(!target.empty() && w.done(), "a window or a control");
    // The dot decides: `W` is a window and `W.C` a control. One of the two pointers is set, and
    // formatPrint() and run() look at the control first.
    if (target.find('.') == std::string::npos) {
        c.input.form = &w.window(target);
    } else {
        c.input.control = &w.control(target);
    }
}

// The buttons of a media player, as the scenario names them.
constexpr std::array<std::pair<std::string_view, forms::MediaOp>, 3> kMediaButtons{{
    {"play", forms::MediaOp::Play},
    {"pause", forms::MediaOp::Pause},
    {"stop", forms::MediaOp::Stop},
}};

void parseMedia(Words& w, Command& c) {
    std::string target = w.next();
    std::string button = w.next();
    auto known = std::find_if(kMediaButtons.begin(), kMediaButtons.end(),
                              [&button](const auto& b) { return b.first == button; });
    // The end check has to pass before `known` is dereferenced below.
    w.needs(!target.empty() && known != kMediaButtons.end() && w.done(),
            "a media player and play, pause or stop");
    c.input.control = &w.control(target);
    c.input.media = known->second;
}

// What a platform note says failed, by the word the note uses.
constexpr std::array<std::pair<std::string_view, forms::PlatformFailure::Kind>, 3> kPlatformKinds{{
    {"media", forms::PlatformFailure::Kind::Media},
    {"open", forms::PlatformFailure::Kind::Open},
    {"launch", forms::PlatformFailure::Kind::Launch},
}};
// The position in this list is the numeric value of the forms::MediaOp: parsePlatform() casts the
// index to the enum and formatPlatform() indexes with it. `pause`, for instance, is value 2. The
// order must therefore follow the enum's.
constexpr std::array<std::string_view, 5> kMediaOps{"open", "play", "pause", "resume", "stop"};

template <class Table, class Key>
auto lookUp(const Table& table, const Key& key) {
    return std::find_if(table.begin(), table.end(),
                        [&key](const auto& row) { return row.first == key; });
}

// Two shapes share this command: `media W.C OP "TEXT"`, and `open` or `launch` with a quoted
// subject and the word `failed`. The words are taken strictly from left to right, so the order of
// the next() and quoted() calls is the syntax.
void parsePlatform(Words& w, Command& c) {
    auto kind = lookUp(kPlatformKinds, w.next());
    w.needs(kind != kPlatformKinds.end(), "media, open or launch");
    c.failure.kind = kind->second;
    if (c.failure.kind == forms::PlatformFailure::Kind::Media) {
        // Kept as text and not looked up: scan() parses these notes without an application, and
        // failure() compares the text with the path of the player that asks.
        c.player = w.next();
        auto op = std::find(kMediaOps.begin(), kMediaOps.end(), w.next());
        std::optional<std::string> text = w.quoted();
        w.needs(!c.player.empty() && op != kMediaOps.end() && text && w.done(),
                "media W.C open|play|pause|resume|stop \"TEXT\"");
        c.failure.op = static_cast<forms::MediaOp>(op - kMediaOps.begin());
        c.failure.text = *text;
        return;
    }
    std::optional<std::string> subject = w.quoted();
    // The order matters: next() has to take the word `failed` before done() asks whether anything
    // is left.
    w.needs(subject && w.next() == "failed" && w.done(), "open|launch \"TEXT\" failed");
    c.failure.subject = *subject;
}

void parseContents(Words& w, Command& c) {
    std::optional<std::string> path = w.quoted();
    // Zero is a valid count, the one formatContents() writes for an empty file; only a negative or
    // unreadable one is refused.
    long long lines = -1;
    w.needs(path && toNumber(w.next(), lines) && lines >= 0 && w.done(),
            "a quoted path and a count of lines");
    c.path = *path;
    c.lines = static_cast<std::size_t>(lines);
}

// The formats: the words after the command's name.
std::string formatNothing(const Command&) { return {}; }
std::string formatWait(const Command& c) { return std::to_string(c.ms); }
std::string formatControl(const Command& c) { return pathOf(*c.input.control); }
// The text goes in raw after one blank, the way parseType() reads it, so blanks at its start and
// end survive. formatEdit() quotes instead and can thus also carry a line break.
std::string formatType(const Command& c) { return pathOf(*c.input.control) + ' ' + c.input.text; }
std::string formatEdit(const Command& c) {
    return pathOf(*c.input.control) + ' ' + quote(c.input.text);
}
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
    // Never leaves the style out: parseFont() would otherwise read the first word of the family as
    // the style.
    if (style.empty()) style = "-";
    return std::to_string(font.height) + ' ' + colorText(font.color) + ' ' + style + ' ' +
           font.family;
}
std::string formatColor(const Command& c) { return colorText(c.input.color); }
std::string formatMedia(const Command& c) {
    // The op must be one of the table's three, as parseMedia() sets it; the row found is used
    // without an end check.
    auto button = std::find_if(kMediaButtons.begin(), kMediaButtons.end(),
                               [&c](const auto& b) { return b.second == c.input.media; });
    return pathOf(*c.input.control) + ' ' + std::string(button->first);
}
std::string formatPlatform(const Command& c) {
    std::string kind(
        std::find_if(kPlatformKinds.begin(), kPlatformKinds.end(), [&c](const auto& k) {
            return k.second == c.failure.kind;
        })->first);
    if (c.failure.kind == forms::PlatformFailure::Kind::Media) {
        return kind + ' ' + c.player + ' ' +
               std::string(kMediaOps[static_cast<std::size_t>(c.failure.op)]) + ' ' +
               quote(c.failure.text);
    }
    // For `open` and `launch` only the subject is written; the failure's text is not part of the
    // note.
    return kind + ' ' + quote(c.failure.subject) + " failed";
}
std::string formatContents(const Command& c) {
    return quote(c.path) + ' ' + std::to_string(c.lines);
}
std::string formatPrint(const Command& c) {
    return c.input.control ? pathOf(*c.input.control) : c.input.form->name();
}

void parseReason(Words& w, Command& c) {
    // The reason is kept in the input's text, the same field refusalMark() fills for
    // formatReason().
    w.needs(!w.done(), "a reason");
    c.input.text = w.rest();
}
std::string formatReason(const Command& c) { return c.input.text; }

// One command of the language. `parse` fills the fields of the Command that `format` reads back,
// so the two have to change together or a recording can no longer be replayed.
struct Verb {
    std::string_view name;
    Command::Kind kind;
    Action action;     // of an action
    bool keepsBlanks;  // takes the rest of the line as it stands: a typed text, a path, a family
    void (*parse)(Words& words, Command& command);
    std::string (*format)(const Command& command);
};

using K = Command::Kind;
// Both lookups take the first row that fits: verbNamed() goes by name, verbOf() by kind and, for
// actions, by action. So names must be unique, and so must kinds other than Action. A new kind
// also needs its case in run(), and one that scan() should collect must be let through there.
constexpr std::array kVerbs{
    Verb{"wait", K::Wait, {}, false, parseWait, formatWait},
    Verb{"hover", K::Action, Action::Hover, false, parseControl, formatControl},
    Verb{"click", K::Action, Action::Click, false, parseControl, formatControl},
    Verb{"press", K::Action, Action::Press, false, parseControl, formatControl},
    Verb{"type", K::Action, Action::Type, true, parseType, formatType},
    Verb{"clear", K::Action, Action::Clear, false, parseClear, formatControl},
    Verb{"edit", K::Action, Action::Edit, false, parseEdit, formatEdit},
    Verb{"slide", K::Action, Action::Slide, false, parseSlide, formatSlide},
    Verb{"menu", K::Action, Action::Menu, false, parseMenu, formatControl},
    Verb{"key", K::Action, Action::Key, false, parseKey, formatKey},
    Verb{"answer", K::Action, Action::Answer, false, parseAnswer, formatAnswer},
    Verb{"close", K::Action, Action::Close, false, parseClose, formatWindow},
    Verb{"file", K::Action, Action::File, true, parseFile, formatFile},
    Verb{"cancel", K::Action, Action::Cancel, false, parseNothing, formatNothing},
    Verb{"font", K::Action, Action::Font, true, parseFont, formatFont},
    Verb{"color", K::Action, Action::Color, false, parseColor, formatColor},
    Verb{"media", K::Action, Action::Media, false, parseMedia, formatMedia},
    Verb{"print", K::Print, {}, false, parsePrint, formatPrint},
    Verb{"state", K::State, {}, false, parseNothing, formatNothing},
    Verb{"refused", K::Refused, {}, false, parseReason, formatReason},
    Verb{"platform", K::Platform, {}, false, parsePlatform, formatPlatform},
    Verb{"contents", K::Contents, {}, false, parseContents, formatContents},
};

const Verb* verbNamed(std::string_view name) {
    auto it = std::find_if(kVerbs.begin(), kVerbs.end(),
                           [name](const Verb& v) { return v.name == name; });
    return it == kVerbs.end() ? nullptr : &*it;
}

// The name of the command a line gives, and the rest of the line after it.
std::string nameOf(const std::string& line, std::string& rest) {
    rest = withoutCr(line);
    return word(rest);
}

// The action is compared for rows of kind Action alone; in the other rows it is a filler that may
// equal a real action's value.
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
    std::string rest;
    const std::string name = nameOf(line, rest);
    const Verb* verb = verbNamed(name);
    if (!verb) Words::fail("unknown command '" + name + "'");
    // Without the trimming `wait 5 ` would fail, as its rest `5 ` is no whole number. `type`,
    // `file` and `font` keep their trailing blanks because these belong to the text, path or
    // family.
    Words words(verb->keepsBlanks ? rest : trimRight(rest), verb->name, &app);
    Command command;
    command.kind = verb->kind;
    command.input.action = verb->action;
    verb->parse(words, command);
    return command;
}

std::string format(const Command& command) {
    const Verb* verb = verbOf(command);
    // A command that fits no row gives an empty line.
    if (!verb) return {};
    std::string words = verb->format(command);
    // A command without words, such as `cancel`, is written as its bare name with no blank after
    // it.
    return words.empty() ? std::string(verb->name) : std::string(verb->name) + ' ' + words;
}

std::string format(const forms::Input& input) { return format(Command{K::Action, input, 0}); }

std::vector<std::string> readLines(std::istream& in) {
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        // A byte order mark is dropped from the first line only; left in, it would become part of
        // the first word and make the command unknown.
        if (lines.empty() && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
        lines.push_back(withoutCr(std::move(line)));
    }
    return lines;
}

std::string format(const forms::PlatformFailure& failure) {
    // The player's path is put into the command as text, because that is what formatPlatform()
    // reads and what a parsed note holds. The pointer is then cleared, so the note refers to no
    // live control.
    Command note{K::Platform, {}, 0, failure, failure.player ? pathOf(*failure.player) : ""};
    note.failure.player = nullptr;
    return format(note);
}

namespace {
// The length of the UTF-8 character at the start of `bytes`, 0 when none starts there.
std::size_t utf8At(std::string_view bytes) {
    // `bytes` must not be empty.
    const auto lead = static_cast<unsigned char>(bytes[0]);
    const std::size_t n = forms::utf8Length(lead);
    // 80 to BF are continuation bytes, C0 and C1 could only begin overlong forms, and anything
    // above F4 lies past the last Unicode character. A character cut off by the end of `bytes`
    // counts as none too.
    if (lead < 0xC2 || lead > 0xF4 || n > bytes.size()) return 0;
    for (std::size_t i = 1; i < n; ++i) {
        if ((static_cast<unsigned char>(bytes[i]) & 0xC0) != 0x80) return 0;
    }
    return n;
}

// Bytes as a quoted text that mail and editors keep: UTF-8 text as it is, every other byte
// outside printable ASCII escaped.
std::string quoteBytes(std::string_view bytes) {
    std::string out = "\"";
    while (!bytes.empty()) {
        const auto byte = static_cast<unsigned char>(bytes[0]);
        std::size_t n = 1;
        if (byte >= 0x20 && byte < 0x7F) {
            out += byte == '"' ? "\\\"" : byte == '\\' ? "\\\\" : std::string(1, bytes[0]);
        } else if (byte == '\n' || byte == '\r' || byte == '\t') {
            // quote() gives the escape between two quotation marks, four chars in all; the middle
            // two are the escape itself.
            out += quote(std::string(1, bytes[0])).substr(1, 2);
        } else if ((n = std::max<std::size_t>(utf8At(bytes), 1)) > 1) {
            out += bytes.substr(0, n);
        } else {
            std::array<char, 5> hex{};
            std::snprintf(hex.data(), hex.size(), "\\x%02X", byte);
            out += hex.data();
        }
        bytes.remove_prefix(n);
    }
    return out + "\"";
}

// An unset variable and an empty one give the same answer.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : "";
}

// The folder below which a portable prefix stands, empty when there is none.
std::string homeFolder() { return environment("HOME"); }

// `path` below `folder`: the rest after it, or nothing.
std::optional<std::string> below(const std::string& path, const std::string& folder) {
    // Without this, an unset folder or the root would claim practically every absolute path.
    if (folder.empty() || folder == "/") return std::nullopt;
    // The slash is part of the comparison, so that `/home/ab/x` is not taken to be below
    // `/home/a`.
    const std::string prefix = folder.ends_with('/') ? folder : folder + "/";
    if (!path.starts_with(prefix)) return std::nullopt;
    return path.substr(prefix.size());
}

constexpr std::string_view kSaves = "$SAVES/";
constexpr std::string_view kData = "$DATA/";
constexpr std::string_view kHome = "~/";
}  // namespace

// XDG_DATA_HOME wins; without it the usual `.local/share` below the home folder is used. Empty
// when neither variable is set, which below() and localPath() both treat as having no such folder.
std::string savesFolder() {
    std::string data = environment("XDG_DATA_HOME");
    if (data.empty() && !homeFolder().empty()) data = homeFolder() + "/.local/share";
    return data.empty() ? std::string() : data + "/zubrix/saves";
}

std::string portablePath(const std::string& path) {
    // In a path without a slash, npos + 1 wraps to 0 and the whole path is the name.
    const std::string name = path.substr(path.find_last_of('/') + 1);
    // The saves folder is tried before the home folder because it usually lies inside it: the
    // other way round a save would become `~/.local/share/...` and miss a machine whose
    // XDG_DATA_HOME points elsewhere.
    if (auto rest = below(path, savesFolder())) return std::string(kSaves) + *rest;
    // Counts as a data file only if looking up its bare name leads back to this very path, since
    // the name is all that localPath() has to find it again.
    if (!name.empty() && path == state::findDataFile(name)) return std::string(kData) + name;
    if (auto rest = below(path, homeFolder())) return std::string(kHome) + *rest;
    return path;
}

// Undoes portablePath() with the folders of this machine. A `$SAVES/` or `~/` path whose folder is
// unknown is returned unchanged, as is a path with no prefix.
std::string localPath(const std::string& portable) {
    if (portable.starts_with(kSaves) && !savesFolder().empty()) {
        return savesFolder() + "/" + portable.substr(kSaves.size());
    }
    if (portable.starts_with(kData)) return state::findDataFile(portable.substr(kData.size()));
    if (portable.starts_with(kHome) && !homeFolder().empty()) {
        return homeFolder() + "/" + portable.substr(kHome.size());
    }
    return portable;
}

std::vector<std::string> formatContents(const std::string& path, std::string_view bytes) {
    std::vector<std::string> pieces;
    while (!bytes.empty()) {
        // Each piece keeps its line feed, so joining the pieces gives back the exact bytes. For
        // `a\nb` the first cut is min(1, 2) + 1 = 2, giving `a\n`; then find() returns npos, the
        // cut is min(npos, 0) + 1 = 1, and `b` stands without one.
        const std::size_t end = std::min(bytes.find('\n'), bytes.size() - 1) + 1;
        pieces.push_back(quoteBytes(bytes.substr(0, end)));
        bytes.remove_prefix(end);
    }
    Command contents{K::Contents, {}, 0};
    contents.path = path;
    contents.lines = pieces.size();
    // The heading is put in last because its count is known only once the bytes have been split.
    pieces.insert(pieces.begin(), format(contents));
    return pieces;
}

std::string refusalMark(const std::string& reason) {
    Command mark{K::Refused, {}, 0};
    mark.input.text = reason;
    return format(mark);
}

// Looks at the command's name alone, so it needs no application, and a line with bad arguments
// still counts as an action.
bool isAction(const std::string& line) {
    std::string rest;
    const Verb* verb = verbNamed(nameOf(line, rest));
    return verb && verb->kind == K::Action;
}

// `reason` is written only when the answer is true.
bool isRefusalMark(const std::string& line, std::string& reason) {
    std::string rest;
    const Verb* verb = verbNamed(nameOf(line, rest));
    if (!verb || verb->kind != K::Refused) return false;
    reason = trimRight(rest);
    return true;
}

ScenarioRunner::ScenarioRunner(std::vector<std::string> lines, std::ostream& out)
    : lines_(std::move(lines)), out_(out) {
    scan();
}

// The platform's noted failures, each at the time the waits before it add up to (the game may ask
// before the first command runs), and the embedded files.
void ScenarioRunner::scan() {
    // The virtual time reached so far: after `wait 100` and `wait 50`, a note is filed at 150.
    std::int64_t at = 0;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        std::string rest;
        const Verb* verb = verbNamed(nameOf(lines_[i], rest));
        if (!verb ||
            (verb->kind != K::Wait && verb->kind != K::Platform && verb->kind != K::Contents)) {
            continue;
        }
        Command command;
        command.kind = verb->kind;
        // No application is needed, as the three kinds let through above look up no names.
        Words words(trimRight(rest), verb->name, nullptr);
        try {
            verb->parse(words, command);
        } catch (const ScenarioError&) {
            continue;  // the run names the line when it comes to it
        }
        if (command.kind == K::Wait) {
            // Compared by subtraction because at + ms could overflow. A wait that would pass the
            // scheduler's latest time leaves `at` where it was.
            at = command.ms > forms::Scheduler::kLatest - at ? at : at + command.ms;
        } else if (command.kind == K::Platform) {
            failures_.push_back({at, std::move(command)});
        } else {
            std::string bytes;
            // Moves the outer index past the lines it takes, so bytes are not scanned as commands.
            // A count larger than what is left stops at the last line.
            for (std::size_t n = 0; n < command.lines && i + 1 < lines_.size(); ++n) {
                std::string piece = trimRight(lines_[++i]);
                bytes += takeQuoted(piece).value_or("");
            }
            // Filed under the path as it is on this machine, the form that run() also gives the
            // answer to a file dialog.
            embedded_.emplace_back(localPath(command.path), std::move(bytes));
        }
    }
}

std::optional<std::string> ScenarioRunner::failure(const forms::PlatformFailure& asked,
                                                   std::int64_t now) {
    for (Noted& noted : failures_) {
        const Command& note = noted.note;
        // A note answers once and only at its exact time, so two equal failures at one moment need
        // two notes, used up in their order in the file.
        if (noted.answered || noted.at != now || note.failure.kind != asked.kind) continue;
        // A media failure is matched by player and op, the others by subject. The text is not
        // compared, as it is the answer.
        const bool same = asked.kind == forms::PlatformFailure::Kind::Media
                              ? asked.player && note.player == pathOf(*asked.player) &&
                                    note.failure.op == asked.op
                              : note.failure.subject == asked.subject;
        if (!same) continue;
        noted.answered = true;
        // For `open` and `launch` the note carries no text; what counts is that there is a value
        // at all, while nullopt means that no failure was noted.
        return note.failure.text;
    }
    return std::nullopt;
}

bool ScenarioRunner::runNext(forms::Application& app) {
    while (next_ < lines_.size()) {
        // The index moves on before the command runs: `next_` is then the line after this one,
        // from which a `contents` command skips its lines, and its value is also this line's
        // number counted from 1.
        lineNumber_ = static_cast<int>(++next_);
        std::string line = withoutCr(lines_[next_ - 1]);
        std::size_t first = line.find_first_not_of(' ');
        if (first == std::string::npos || line[first] == '#') continue;
        // Catches a line of tabs, which the search for a character other than a space lets
        // through.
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
    // An empty refusal means that the action was carried out.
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
    // Parsed only now, not up front, because the names are looked up in the application as it
    // stands after the commands before this one.
    const Command command = parse(line, app);
    switch (command.kind) {
        case K::Wait: {
            const forms::Scheduler::Time now = app.scheduler().now();
            // Subtracting from the limit avoids the overflow that now + ms could have with a huge
            // number.
            if (command.ms > kMaxVirtualTime - now) {
                Words::fail("'wait' runs the scenario past 30 days");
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
        case K::Refused:
        // scan() has already collected the platform notes. Both kinds were still parsed above, so
        // a malformed note or a mark without a reason stops the run at its line.
        case K::Platform:
            return;
        case K::Contents:
            // Its lines of bytes were taken when the file was read; the run passes over them.
            next_ += std::min(command.lines, lines_.size() - next_);
            return;
        case K::Action: {
            if (beforeAction) beforeAction(line, command.input.control);
            // Copied before the action runs: lineNumber_ changes with each command, so if
            // perform() led to further ones, the outcome would otherwise be reported under a later
            // line.
            const int number = lineNumber_;
            forms::Input input = command.input;
            // Only the copy gets the local path; `line` keeps the portable one, so the reports
            // show the line as the scenario has it.
            if (input.action == Action::File) input.text = localPath(input.text);
            const std::string refusal = app.perform(input);
            report(app, line, refusal);
            if (onOutcome) onOutcome(number, line, refusal);
            return;
        }
    }
}

std::string badLineReport(const std::string& file, const ScenarioError& error) {
    std::string report = file + ": line " + std::to_string(error.line) + ": ";
    if (error.message.size() <= kShownBytes) return report + error.message;
    // The cut may fall inside a UTF-8 character, so it steps back over continuation bytes
    // (10xxxxxx) to the character's first byte and leaves that character out entirely.
    std::size_t cut = kShownBytes;
    while (cut > 0 && (static_cast<unsigned char>(error.message[cut]) & 0xC0) == 0x80) --cut;
    return report + error.message.substr(0, cut) + "... (cut, " +
           std::to_string(error.message.size()) + " bytes in all)";
}

// Writes the escapes that takeQuoted() undoes, and keeps a text with line breaks on one line.
// Other bytes pass unchanged, which is where it differs from quoteBytes().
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
    // Timers, menu items and status bars have their own sets of fields and return from the switch;
    // other kinds go on to the common line below. The casts rely on kind() naming the control's
    // real class.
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
    // These three kinds are read through their shared forms::Range.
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
            // The caption is quoted so that a line break in it cannot split the field: one field
            // stays one line.
            out += "=" + quote(field->caption()) + "\n";
        }
    }
    return out;
}

std::string describeEnd(const forms::Application& app, bool stopped) {
    // `stopped` takes precedence: a game cut off from outside is written as running whatever the
    // application says.
    std::string out = stopped || !app.ended()
                          ? "end=running\n"
                          : "end=ended after " + quote(app.lastMessage()) + "\n";
    for (const forms::Control* field : app.shownFields()) {
        // A status bar's text is in its panels, so it is described in full; any other field is
        // given by its caption.
        if (field->kind() == Kind::StatusBar) {
            out += describe(*field) + "\n";
        } else {
            const std::string name = field->kind() == Kind::Form ? field->name() : pathOf(*field);
            out += name + "=" + quote(field->caption()) + "\n";
        }
    }
    return out;
}

}  // namespace headless

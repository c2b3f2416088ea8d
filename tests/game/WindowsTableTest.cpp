// Every window of the game as it stands after start-up, against the table of windows.tsv: each
// window's caption, place and size, each control's kind, caption, place and size, and further
// design values (parent, fonts, colours, flags, timers, menu shortcuts and check marks). The
// table is typed from the game's design, not from the code, so a wrong constant anywhere shows
// up as a mismatch naming the table line. Rows marked `known` are reported without failing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/Session.h"
#include "headless/HeadlessPlatform.h"

namespace {

using forms::Control;
using forms::Kind;

// Holds the game to its design table from both sides: the rows are checked against the controls
// through RowCheck, and the controls are then looked up by name among the rows. The suite reads
// the table and creates the windows once, on a headless platform, and its tests only read that
// shared state, so they can run in any order. Numbers stay text in a Row, because "-" stands for a
// value not given and comparisons are made on strings. Further values go through the map of
// getters, which turns a control's property into text by key, so a new key normally needs one new
// entry there.
struct Row {
    int line = 0;
    std::string window;
    std::string control;
    std::string kind;
    std::string caption;
    std::string left;
    std::string top;
    std::string width;
    std::string height;
    std::vector<std::pair<std::string, std::string>> more;  // in the order written
    std::string known;

    // A row with "-" in its control column describes the window itself rather than a control on
    // it.
    bool isWindow() const { return control == "-"; }
    // Searches in the order written, so the first of two equal keys wins. Null means the key is
    // missing, which differs from a key with an empty value. The pointer leads into `more` and
    // holds as long as the row stays where it is.
    const std::string* value(const std::string& key) const {
        for (const auto& [k, v] : more) {
            if (k == key) return &v;
        }
        return nullptr;
    }
    std::string where() const {
        return "windows.tsv:" + std::to_string(line) + " " + window +
               (isWindow() ? "" : "." + control);
    }
};

const std::string kNotGiven = "-";

// The table's escapes: \t, \n, \\ and \- (a text that is a lone "-"). Throws on any other.
std::string unescape(const std::string& field) {
    // This has to come before the loop, where a backslash followed by "-" counts as an unknown
    // escape. Inside a longer text, as in "a\-b", it therefore throws.
    if (field == "\\-") return "-";
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\') {
            out += field[i];
            continue;
        }
        // Taking the escaped character here also steps over it, so two backslashes followed by n
        // give a backslash and an n, not a line break. A backslash at the very end yields '\0',
        // which matches no escape and throws.
        char next = i + 1 < field.size() ? field[++i] : '\0';
        if (next == 't')
            out += '\t';
        else if (next == 'n')
            out += '\n';
        else if (next == '\\')
            out += '\\';
        else
            throw std::runtime_error("bad escape in \"" + field + "\"");
    }
    return out;
}

// The form in which texts are compared and printed: quoted, on one line, so that a trailing blank
// or a line break shows in a failure message. Different texts stay different after escaping, so
// comparing the escaped forms is as strict as comparing the originals.
std::string escape(const std::string& text) {
    std::string out;
    for (char ch : text) {
        if (ch == '\t')
            out += "\\t";
        else if (ch == '\n')
            out += "\\n";
        else if (ch == '\\')
            out += "\\\\";
        else
            out += ch;
    }
    return "\"" + out + "\"";
}

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) parts.push_back(part);
    // getline reports no empty field after a closing separator, so it is added here: "a;" gives
    // "a" and "". An empty text gives no parts at all.
    if (!text.empty() && text.back() == separator) parts.emplace_back();
    return parts;
}

Row parseRow(const std::string& line, int number) {
    std::vector<std::string> f = split(line, '\t');
    // The last two columns, further values and the known mark, may be left off a line. Fewer than
    // eight or more than ten columns means a missing or stray tab, which would shift values into
    // the wrong fields.
    if (f.size() < 8 || f.size() > 10) {
        throw std::runtime_error("line " + std::to_string(number) + ": " +
                                 std::to_string(f.size()) + " columns");
    }
    // Fills the columns left off with empty texts, so that f[8] and f[9] can be read below.
    f.resize(10);
    Row row{number, f[0], f[1], f[2], unescape(f[3]), f[4], f[5], f[6], f[7], {}, f[9]};
    if (f[3] == kNotGiven) row.caption = kNotGiven;
    if (!f[8].empty()) {
        // The column is split before its values are unescaped, and there is no escape for a
        // semicolon, so a value cannot contain one. A semicolon at the end makes an empty last
        // pair, which throws for want of an equals sign.
        for (const std::string& pair : split(f[8], ';')) {
            auto eq = pair.find('=');
            if (eq == std::string::npos) {
                throw std::runtime_error("line " + std::to_string(number) + ": no = in " + pair);
            }
            // Cut at the first equals sign, so the value may hold more of them: "hint=a=b" gives
            // the key "hint" and the value "a=b".
            row.more.emplace_back(pair.substr(0, eq), unescape(pair.substr(eq + 1)));
        }
    }
    return row;
}

std::vector<Row> readTable() {
    // The table lies in the folder `game` beside the scenario folder. parent_path drops the last
    // part of the path, so the macro must not end in a slash, or the path would stay inside the
    // scenario folder.
    std::filesystem::path file =
        std::filesystem::path(ZUBRIX_SCENARIO_DIR).parent_path() / "game" / "windows.tsv";
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot open " + file.string());
    std::vector<Row> rows;
    std::string line;
    int number = 0;
    bool header = true;
    while (std::getline(in, line)) {
        // Counted before blank and comment lines are skipped, so that Row::line is the line an
        // editor shows.
        ++number;
        if (line.empty() || line[0] == '#') continue;
        // The first line that is neither blank nor a comment holds the column names, so comments
        // may stand above it.
        if (header) {
            header = false;  // the column names
            continue;
        }
        rows.push_back(parseRow(line, number));
    }
    return rows;
}

std::string kindName(Kind kind) { return std::string(forms::kindTraits(kind).name); }

// Colours without a name here come out as lower-case hex without leading zeros, and the table has
// to spell them the same way: 0x00FF7F is "0xff7f".
std::string colorName(forms::Color color) {
    static const std::map<forms::Color, std::string> kNames{
        {forms::clWindowText, "windowtext"},
        {forms::clBtnFace, "btnface"},
        {forms::clMenu, "menu"},
        {forms::clWindow, "window"},
        {forms::clNone, "none"},
        {forms::clRed, "red"},
        {forms::clBlue, "blue"},
        {forms::clTeal, "teal"},
        {forms::clGray, "gray"},
        {forms::clSilver, "silver"},
        {forms::clBlack, "black"},
        {forms::clWhite, "white"},
    };
    auto it = kNames.find(color);
    if (it != kNames.end()) return it->second;
    std::ostringstream hex;
    hex << "0x" << std::hex << color;
    return hex.str();
}

std::string flag(bool on) { return on ? "1" : "0"; }

// A further design value of a control as text, or nothing when the key does not apply to it.
using Getter = std::function<std::optional<std::string>(const Control&)>;

// A value that only controls of the given kinds have.
template <class C>
Getter of(std::vector<Kind> kinds, std::function<std::string(const C&)> get) {
    // The getter keeps its own copies of the kinds and the function, since it lives on in the
    // static map after this call. The cast is unchecked: each kind listed must belong to C or a
    // class derived from it.
    return [kinds = std::move(kinds),
            get = std::move(get)](const Control& c) -> std::optional<std::string> {
        for (Kind k : kinds) {
            if (c.kind() == k) return get(static_cast<const C&>(c));
        }
        // An empty result is reported by checkMore as a key that does not apply, so a key put on
        // the wrong kind of control fails instead of being passed over.
        return std::nullopt;
    };
}

// For values that Control itself has. Such a getter gives a text for whatever control it is
// handed.
Getter any(std::function<std::string(const Control&)> get) {
    return
        [get = std::move(get)](const Control& c) -> std::optional<std::string> { return get(c); };
}

std::string parentName(const Control& c) {
    // A menu item's place in its menu is its parent item, which is asked for separately from the
    // parent control, so the kind decides which of the two "in" means.
    if (c.kind() == Kind::MenuItem) {
        const auto* parent = static_cast<const forms::MenuItem&>(c).parentItem();
        return parent ? parent->name() : kNotGiven;
    }
    return c.parent() ? c.parent()->name() : kNotGiven;
}

// Panels become width:text pairs joined by commas: a panel 50 wide reading "a" and an empty one
// 120 wide give "50:a,120:".
std::string panelsText(const forms::StatusBar& bar) {
    std::string out;
    for (int i = 0; i < bar.panelCount(); ++i) {
        if (i) out += ',';
        out += std::to_string(bar.panelWidth(i)) + ":" + bar.panelText(i);
    }
    return out;
}

std::string alignName(forms::Align a) {
    switch (a) {
        case forms::Align::Left:
            return "left";
        case forms::Align::Right:
            return "right";
        case forms::Align::Center:
            return "center";
    }
    // Reached only by a value outside the enumerators. It then shows up as a mismatch, and without
    // a default case a compiler can warn when an enumerator is added but not named here.
    return "?";
}

std::string borderName(forms::Border b) {
    switch (b) {
        case forms::Border::Sizeable:
            return "Sizeable";
        case forms::Border::Single:
            return "Single";
        case forms::Border::Dialog:
            return "Dialog";
    }
    return "?";
}

// The events a window handles itself, in a fixed order, or "none".
std::string formEvents(const forms::Form& f) {
    std::string out;
    // The comma goes in only when a name is already there, so Create and Close bound alone give
    // "Create,Close".
    auto add = [&out](bool bound, const char* name) {
        if (bound) out += (out.empty() ? "" : ",") + std::string(name);
    };
    add(static_cast<bool>(f.onCreate), "Create");
    add(static_cast<bool>(f.onActivate), "Activate");
    add(static_cast<bool>(f.onDeactivate), "Deactivate");
    add(static_cast<bool>(f.onCloseQuery), "CloseQuery");
    add(static_cast<bool>(f.onClose), "Close");
    return out.empty() ? "none" : out;
}

// The events a control handles, in a fixed order, or "none".
std::string controlEvents(const Control& c) {
    std::string out;
    auto add = [&out](bool bound, const char* name) {
        if (bound) out += (out.empty() ? "" : ",") + std::string(name);
    };
    add(static_cast<bool>(c.onClick), "Click");
    add(static_cast<bool>(c.onMouseMove), "MouseMove");
    add(static_cast<bool>(c.onChange), "Change");
    // onTimer is read through a Timer, so the kind has to be settled before the cast.
    if (c.kind() == Kind::Timer)
        add(static_cast<bool>(static_cast<const forms::Timer&>(c).onTimer), "Timer");
    return out.empty() ? "none" : out;
}

std::string charsetName(int charset) {
    if (charset == forms::kRussianCharset) return "russian";
    if (charset == forms::kDefaultCharset) return "default";
    return std::to_string(charset);
}

// The keys of the `more` column. Flags are 0 or 1; colours are named as colorName names them;
// "in" is the parent control (a menu item's parent item); "over" (checked apart) names the
// control at the same place that this one is drawn over; "client" makes a window's width and
// height its client area; "events" lists the events bound, in the order of formEvents and
// controlEvents.
const std::map<std::string, Getter>& getters() {
    using forms::Button;
    using forms::Form;
    using forms::MenuItem;
    using forms::Range;
    using forms::Timer;
    // Built on the first call and kept. The map is sorted by key, so the order of the entries
    // below has no effect.
    static const std::map<std::string, Getter> kGetters{
        {"in", any(parentName)},
        {"enabled", any([](const Control& c) { return flag(c.enabled()); })},
        {"visible", any([](const Control& c) { return flag(c.visible()); })},
        {"hint", any([](const Control& c) { return c.hint(); })},
        {"helpcursor", any([](const Control& c) { return flag(c.helpCursor()); })},
        {"wrap", any([](const Control& c) { return flag(c.wordWrap()); })},
        {"autosize", any([](const Control& c) { return flag(c.autoSize()); })},
        {"edgewrap", any([](const Control& c) { return flag(c.wrapsAtWindowEdge()); })},
        {"align", any([](const Control& c) { return alignName(c.alignment()); })},
        {"color", any([](const Control& c) { return colorName(c.color()); })},
        {"popup",
         any([](const Control& c) { return c.popupMenu() ? c.popupMenu()->name() : kNotGiven; })},
        {"ownfont", any([](const Control& c) { return flag(c.hasOwnFont()); })},
        {"fontname", any([](const Control& c) { return c.font().family; })},
        {"fontsize", any([](const Control& c) { return std::to_string(c.font().height); })},
        {"fontcolor", any([](const Control& c) { return colorName(c.font().color); })},
        {"bold", any([](const Control& c) { return flag(c.font().bold); })},
        {"charset", any([](const Control& c) { return charsetName(c.font().charset); })},
        {"interval",
         of<Timer>({Kind::Timer}, [](const Timer& t) { return std::to_string(t.interval()); })},
        {"running",
         of<Timer>({Kind::Timer}, [](const Timer& t) { return flag(t.timerEnabled()); })},
        {"shortcut",
         of<MenuItem>({Kind::MenuItem}, [](const MenuItem& m) { return m.shortcut(); })},
        {"checked",
         [](const Control& c) -> std::optional<std::string> {
             // Menu items and radio buttons are cast to different classes, so this getter is
             // written out instead of being made by `of`, which casts to one.
             if (c.kind() == Kind::MenuItem) {
                 return flag(static_cast<const MenuItem&>(c).checked());
             }
             if (c.kind() == Kind::RadioButton) {
                 return flag(static_cast<const forms::RadioButton&>(c).checked());
             }
             return std::nullopt;
         }},
        {"events", any([](const Control& c) {
             // A window's own events are listed by formEvents alone. A click handler bound to a
             // window would not appear in the text.
             return c.kind() == Kind::Form ? formEvents(static_cast<const Form&>(c))
                                           : controlEvents(c);
         })},
        {"client", of<Form>({Kind::Form}, [](const Form&) { return "1"; })},
        {"centred", of<Form>({Kind::Form}, [](const Form& f) { return flag(f.centered()); })},
        {"border", of<Form>({Kind::Form}, [](const Form& f) { return borderName(f.border()); })},
        {"maximize", of<Form>({Kind::Form}, [](const Form& f) { return flag(f.maximizeBox()); })},
        {"menu",
         of<Form>({Kind::Form},
                  [](const Form& f) { return f.mainMenu() ? f.mainMenu()->name() : kNotGiven; })},
        {"panels", of<forms::StatusBar>({Kind::StatusBar}, panelsText)},
        {"file", of<forms::MediaPlayer>({Kind::MediaPlayer},
                                        [](const forms::MediaPlayer& m) { return m.fileName(); })},
        {"readonly",
         of<forms::Memo>({Kind::Memo}, [](const forms::Memo& m) { return flag(m.readOnly()); })},
        {"scrollbar",
         of<forms::Memo>({Kind::Memo}, [](const forms::Memo& m) { return flag(m.scrollBar()); })},
        {"default", of<Button>({Kind::Button, Kind::SpeedButton},
                               [](const Button& b) { return flag(b.isDefault()); })},
        {"glyph",
         of<Button>({Kind::Button, Kind::SpeedButton}, [](const Button& b) { return b.glyph(); })},
        {"min", of<Range>({Kind::Gauge, Kind::ProgressBar, Kind::TrackBar},
                          [](const Range& r) { return std::to_string(r.min()); })},
        {"max", of<Range>({Kind::Gauge, Kind::ProgressBar, Kind::TrackBar},
                          [](const Range& r) { return std::to_string(r.max()); })},
        {"position", of<Range>({Kind::Gauge, Kind::ProgressBar, Kind::TrackBar},
                               [](const Range& r) { return std::to_string(r.position()); })},
    };
    return kGetters;
}

// Collects what differs between one row and the control it names.
class RowCheck {
public:
    // Keeps references to the row and the game, so both must outlive the check. The test uses it
    // as a temporary within one expression.
    RowCheck(const Row& row, const game::Game& game) : row_(row), game_(game) {}

    // A missing window or control ends the check with that one problem, since nothing is left to
    // compare. Otherwise all the mismatches of the row are gathered, so one run of the test shows
    // them together.
    std::vector<std::string> run() {
        const forms::Form* form = findWindow();
        if (!form) return {"no window named " + row_.window};
        const Control* c = row_.isWindow() ? form : form->find(row_.control);
        if (!c) return {"no control named " + row_.control};
        compare("kind", row_.kind, kindName(c->kind()));
        if (row_.caption != kNotGiven)
            compare("caption", escape(row_.caption), escape(c->caption()));
        checkGeometry(*c);
        checkMore(*c);
        // The list is moved out, so run is meant to be called once on an object.
        return std::move(problems_);
    }

private:
    const forms::Form* findWindow() const {
        for (const auto& w : game_.windows()) {
            if (w->name() == row_.window) return w.get();
        }
        return nullptr;
    }

    void compare(const std::string& what, const std::string& expected, const std::string& found) {
        if (expected != found) {
            problems_.push_back(what + ": expected " + expected + ", found " + found);
        }
    }

    // The found number is turned into text and not the expected one into a number, so the table
    // must write plain decimals: "07" does not match 7.
    void number(const std::string& what, const std::string& expected, int found) {
        if (expected != kNotGiven) compare(what, expected, std::to_string(found));
    }

    void checkGeometry(const Control& c) {
        number("left", row_.left, c.left());
        number("top", row_.top, c.top());
        // The presence of the key alone switches to the client area. Its value is compared later
        // like any other and has to be 1, so "client=0" does not switch this off but is reported
        // as a mismatch.
        if (row_.isWindow() && row_.value("client")) {
            const auto& form = static_cast<const forms::Form&>(c);
            number("client width", row_.width, form.clientWidth());
            number("client height", row_.height, form.clientHeight());
            return;
        }
        number("width", row_.width, c.width());
        number("height", row_.height, c.height());
    }

    void checkMore(const Control& c) {
        for (const auto& [key, expected] : row_.more) {
            // Handled before the lookup because it is a relation between two controls, which a
            // getter that sees one control and returns its text cannot express.
            if (key == "over") {
                checkDrawnOver(c, expected);
                continue;
            }
            auto it = getters().find(key);
            // A misspelt key is a problem of the row. If it were skipped, the value behind it
            // would go unchecked without a sign.
            if (it == getters().end()) {
                problems_.push_back("unknown key " + key);
                continue;
            }
            std::optional<std::string> found = it->second(c);
            if (!found) {
                problems_.push_back("key " + key + " does not apply to a " + kindName(c.kind()));
                continue;
            }
            compare(key, escape(expected), escape(*found));
        }
        if (c.kind() == Kind::MenuItem) checkMenuDefaults(c);
    }

    // A menu item without a shortcut or a check mark in the table has none.
    void checkMenuDefaults(const Control& c) {
        const auto& item = static_cast<const forms::MenuItem&>(c);
        // Without this a shortcut set in the code but absent from the table would go unnoticed,
        // since checkMore looks only at keys that are written. A key that is written has been
        // compared there already and is left alone here.
        if (!row_.value("shortcut")) compare("shortcut", escape(""), escape(item.shortcut()));
        if (!row_.value("checked")) compare("checked", "0", flag(item.checked()));
    }

    // Of two controls at the same place the later child of their parent is drawn over the other.
    void checkDrawnOver(const Control& c, const std::string& below) {
        const Control* parent = c.parent();
        if (!parent) {
            problems_.emplace_back("over: no parent");
            return;
        }
        bool seenBelow = false;
        // Walks the children in drawing order and stops at the control itself, so the other one
        // counts only if it was met on the way. With children A, B, C, the control C lies over A,
        // while A over C is reported. The positions are not compared here, only the order.
        for (const Control* child : parent->children()) {
            if (child->name() == below) seenBelow = true;
            if (child == &c) break;
        }
        if (!seenBelow) problems_.push_back("over: not drawn over " + below);
    }

    const Row& row_;
    const game::Game& game_;
    std::vector<std::string> problems_;
};

// The fixture's state is static, because creating all the windows once is enough for tests that
// change nothing in them.
class WindowsTable : public testing::Test {
protected:
    static void SetUpTestSuite() {
        rows_ = readTable();
        platform_ = std::make_unique<headless::HeadlessPlatform>(std::vector<std::string>{}, out_);
        // The session is built on the platform, so the platform has to exist first and, in the
        // teardown, go last.
        session_ = std::make_unique<app::Session>(*platform_, "zubrix");
        session_->createWindows();
    }

    static void TearDownTestSuite() {
        session_.reset();
        platform_.reset();
    }

    // The pointers lead into rows_, which is not changed after the set-up.
    static std::vector<const Row*> windowRows() {
        std::vector<const Row*> out;
        for (const Row& row : rows_) {
            if (row.isWindow()) out.push_back(&row);
        }
        return out;
    }

    static inline std::vector<Row> rows_;
    static inline std::ostringstream out_;
    static inline std::unique_ptr<headless::HeadlessPlatform> platform_;
    static inline std::unique_ptr<app::Session> session_;
};

// Lists are compared as one line of text, so a failure prints both orders whole and a missing or
// swapped name is easy to see.
std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : " ") + n;
    return out;
}

TEST_F(WindowsTable, WindowsAreCreatedInTheGamesOrder) {
    std::vector<std::string> expected;
    for (const Row* row : windowRows()) expected.push_back(row->window);
    std::vector<std::string> created;
    for (const auto& w : session_->game().windows()) created.push_back(w->name());
    std::vector<std::string> registered;
    for (const forms::Form* f : session_->app().forms()) registered.push_back(f->name());

    // The fixed count catches a window dropped from both the table and the game, which the two
    // comparisons below would let pass.
    EXPECT_EQ(expected.size(), 26u);
    EXPECT_EQ(joined(created), joined(expected));
    // The game's own list and the application's list of forms are separate, and both have to
    // follow the table.
    EXPECT_EQ(joined(registered), joined(expected));
    // An ASSERT and not an EXPECT, because the next line goes through the pointer.
    ASSERT_NE(session_->app().mainForm(), nullptr);
    EXPECT_EQ(session_->app().mainForm()->name(), "form1");
    for (const auto& w : session_->game().windows())
        EXPECT_FALSE(w->visible()) << w->name() << " shown";
}

TEST_F(WindowsTable, EveryControlHasItsDesignValues) {
    int known = 0;
    for (const Row& row : rows_) {
        std::vector<std::string> problems = RowCheck(row, session_->game()).run();
        // A marked row prints its mismatches and goes on without failing. When it has none left,
        // the output asks for the mark to be dropped, so that later mismatches count again.
        if (!row.known.empty()) {
            ++known;
            std::cout << "[  known   ] " << row.where() << " (" << row.known << ")"
                      << (problems.empty() ? ": now matches, drop the mark" : "") << '\n';
            for (const auto& p : problems) std::cout << "             " << p << '\n';
            continue;
        }
        for (const auto& p : problems) ADD_FAILURE() << row.where() << ": " << p;
    }
    if (known) std::cout << "[  known   ] " << known << " rows marked known\n";
}

// No window can be dragged to another size or maximised: each is laid out for the one size it is
// given, whether its design gives it a fixed frame or says nothing of it.
TEST_F(WindowsTable, NoWindowCanBeResized) {
    for (const auto& w : session_->game().windows()) {
        EXPECT_NE(w->border(), forms::Border::Sizeable) << w->name();
    }
}

// The windows have no control beyond those of the design.
TEST_F(WindowsTable, EveryControlIsInTheTable) {
    std::set<std::string> listed;
    // Window rows go in too, as "form1.-" for example. They do no harm, since the lookups below
    // are made with the names of controls.
    for (const Row& row : rows_) listed.insert(row.window + "." + row.control);
    for (const auto& w : session_->game().windows()) {
        for (const Control* c : w->allControls()) {
            EXPECT_TRUE(listed.contains(w->name() + "." + c->name()))
                << w->name() << "." << c->name() << ", a " << kindName(c->kind())
                << ", is not in windows.tsv";
        }
    }
}

// Menus list their items in screen order: the table's rows of one menu in the order written.
TEST_F(WindowsTable, MenuItemsStandInTheirScreenOrder) {
    // The map sorts the menus by name, but within one menu the items keep the order of the table's
    // rows, and that order is what is tested.
    std::map<std::string, std::vector<std::string>> listed;  // "window.menu" -> items
    for (const Row& row : rows_) {
        const std::string* in = row.value("in");
        // An item whose row gives no parent cannot be assigned to a menu and is left out.
        if (row.kind == "MenuItem" && in) listed[row.window + "." + *in].push_back(row.control);
    }
    // With no groups the loop below would do nothing and the test would pass without checking
    // anything.
    ASSERT_FALSE(listed.empty());
    for (const auto& [menu, items] : listed) {
        // Split at the first dot, so a window's name must not contain one: "form1.File" leads to
        // the window form1 and the item File.
        auto dot = menu.find('.');
        const forms::Form* form = session_->app().findForm(menu.substr(0, dot));
        ASSERT_NE(form, nullptr) << menu;
        const Control* c = form->find(menu.substr(dot + 1));
        // The parent has to be a menu item itself before the cast that reads its items.
        ASSERT_TRUE(c && c->kind() == Kind::MenuItem) << menu;
        std::vector<std::string> found;
        for (const forms::MenuItem* item : static_cast<const forms::MenuItem*>(c)->items()) {
            found.push_back(item->name());
        }
        EXPECT_EQ(joined(found), joined(items)) << menu;
    }
}

}  // namespace

// The window's English: which language a player's language list gets, that every Russian text
// that can reach the screen has an English entry and every entry still matches a text of the
// game, that the English access keys of a window are its own, and that the renderer draws English
// where the game holds Russian (and Russian, unchanged, in Russian).
#include <gtest/gtest.h>

#include <unistd.h>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QXmlStreamReader>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "QtRig.h"
#include "Speaking.h"
#include "game/Addresses.h"
#include "game/GameRun.h"
#include "info/Thelp.h"
#include "internet/Taska.h"
#include "qt/Style.h"
#include "qt/Translation.h"
#include "shell/Tform1.h"
#include "shell/Tmain.h"
#include "state/TextFile.h"

namespace {

namespace fs = std::filesystem;
using qtui::Language;

// --- Which language ------------------------------------------------------------------------

struct Preference {
    const char* name;
    QStringList languages;  // as QLocale::uiLanguages() lists them
    Language expected;
};

void PrintTo(const Preference& p, std::ostream* os) { *os << p.name; }

class Preferred : public testing::TestWithParam<Preference> {};

TEST_P(Preferred, EnglishOnlyWhereTheListPutsItBeforeRussian) {
    EXPECT_EQ(qtui::preferredLanguage(GetParam().languages), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, Preferred,
    testing::Values(
        Preference{"CLocale", {"C"}, Language::Russian}, Preference{"Empty", {}, Language::Russian},
        Preference{"Russian", {"ru-RU", "ru-Cyrl-RU", "ru"}, Language::Russian},
        Preference{"AmericanEnglish", {"en-US", "en-Latn-US", "en"}, Language::English},
        Preference{"BritishEnglish", {"en-GB", "en-Latn-GB", "en"}, Language::English},
        Preference{"EnglishBeforeRussian", {"en", "en-Latn-US", "ru", "ru-RU"}, Language::English},
        Preference{"RussianBeforeEnglish", {"ru", "ru-RU", "en", "en-US"}, Language::Russian},
        Preference{"GermanThenEnglish", {"de-DE", "de", "en", "en-US"}, Language::English},
        Preference{"GermanAlone", {"de-DE", "de"}, Language::Russian},
        Preference{"UnderscoredName", {"en_US"}, Language::English},
        // A language whose name only starts like one of the two is neither.
        Preference{"NotEnglish", {"eo", "enq"}, Language::Russian}),
    [](const testing::TestParamInfo<Preference>& info) { return std::string(info.param.name); });

// --- The texts of the game -----------------------------------------------------------------

// A text the window can draw, in the window it stands in, and where the test found it.
struct Text {
    std::string context;
    std::string text;
    std::string where;
};

bool hasCyrillic(std::string_view s) {
    return QString::fromStdString(std::string(s)).contains(QRegularExpression("\\p{Cyrillic}"));
}

// The English translations loaded from the build's data folder for one test, before the window's
// platform is made (as the game takes its language); Russian after it.
class English : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(speaking_.loaded) << "no zubrix_en.qm in " << ZUBRIX_BUILD_DIR;
    }

private:
    qttest::Speaking speaking_{Language::English};
};

// Every caption, hint, status bar panel and menu item of every window as it is created, and the
// window's title.
std::vector<Text> windowTexts() {
    testing_game::GameRun run({});
    std::vector<Text> texts;
    for (const forms::Form* form : run.app().forms()) {
        auto add = [&](const std::string& text, const std::string& what) {
            texts.push_back({form->name(), text, form->name() + what});
        };
        add(form->caption(), " title");
        for (const forms::Control* c : form->allControls()) {
            const std::string name = "." + c->name();
            if (c->kind() != forms::Kind::Edit) add(c->caption(), name);
            add(c->hint(), name + " hint");
            if (c->kind() != forms::Kind::StatusBar) continue;
            const auto& bar = static_cast<const forms::StatusBar&>(*c);
            for (int i = 0; i < bar.panelCount(); ++i) add(bar.panelText(i), name + " panel");
        }
    }
    return texts;
}

// The quoted texts of a transcript line, unescaped, each with the name before its `=` (empty for
// a message's or a dialog's texts).
std::vector<std::pair<std::string, std::string>> quotedTexts(const std::string& line) {
    std::vector<std::pair<std::string, std::string>> found;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] != '"') continue;
        const std::size_t key =
            line.rfind(' ', i) == std::string::npos ? 0 : line.rfind(' ', i) + 1;
        std::string name = i > key && line[i - 1] == '=' ? line.substr(key, i - 1 - key) : "";
        std::string text;
        for (++i; i < line.size() && line[i] != '"'; ++i) {
            if (line[i] != '\\' || i + 1 == line.size()) {
                text += line[i];
                continue;
            }
            const char c = line[++i];
            text += c == 'n' ? '\n' : c == 'r' ? '\r' : c == 't' ? '\t' : c;
        }
        found.emplace_back(std::move(name), std::move(text));
    }
    return found;
}

// The message boxes' titles and texts, the system dialogs' titles, the windows' titles, the
// messenger's notes and the status bars' texts that the repository's scenario transcripts show.
std::vector<Text> transcriptTexts() {
    static const QRegularExpression event("^t=\\d+ (message|dialog) ");
    std::vector<Text> texts;
    for (const auto& entry : fs::directory_iterator(ZUBRIX_SCENARIO_DIR)) {
        if (entry.path().extension() != ".out") continue;
        std::ifstream in(entry.path());
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            const std::string where =
                entry.path().filename().string() + ":" + std::to_string(++number);
            const QRegularExpressionMatch popup = event.match(QString::fromStdString(line));
            const auto values = quotedTexts(line);
            if (popup.hasMatch()) {
                const bool box = popup.captured(1) == "message";
                // A dialog's second text is its filter, not drawn as a text of the game's.
                for (std::size_t i = 0; i < values.size() && (box || i == 0); ++i) {
                    texts.push_back({box ? "MessageBox" : "Dialog", values[i].second, where});
                }
                continue;
            }
            const std::string subject = line.substr(0, line.find(' '));
            const bool window = subject.find('.') == std::string::npos;
            const bool note = subject == "aska.Label1";
            for (const auto& [name, text] : values) {
                const bool title = name == "caption" && (window || note);
                if (title || name.starts_with("panel")) {
                    texts.push_back({subject.substr(0, subject.find('.')), text, where});
                }
            }
        }
    }
    return texts;
}

// Every text the test sees the game draw: the windows' and the transcripts'.
std::vector<Text> drawnTexts() {
    std::vector<Text> texts = windowTexts();
    std::vector<Text> more = transcriptTexts();
    texts.insert(texts.end(), more.begin(), more.end());
    // The number error quotes the text it could not read as a number: what the player typed.
    static const QRegularExpression typed("^'.*' is not a valid integer value\\.$");
    std::erase_if(texts, [](const Text& t) {
        return !hasCyrillic(t.text) || typed.match(QString::fromStdString(t.text)).hasMatch();
    });
    return texts;
}

QString escapedXml(const std::string& text) {
    return QString::fromStdString(text).toHtmlEscaped().replace("\n", "&#10;");
}

TEST_F(English, EveryRussianTextThatReachesTheScreenHasAnEntry) {
    std::set<std::pair<std::string, std::string>> missing;
    std::ostringstream report;
    int count = 0;
    for (const Text& t : drawnTexts()) {
        ++count;
        if (!qtui::translation(t.context, t.text).isEmpty()) continue;
        if (!missing.insert({t.context, t.text}).second) continue;
        // Ready to be added to the context of zubrix_en.ts.
        report << t.where << ": <context><name>" << t.context << "</name> <message><source>"
               << escapedXml(t.text).toStdString()
               << "</source><translation>...</translation></message></context>\n";
    }
    EXPECT_TRUE(missing.empty()) << missing.size() << " texts without English:\n" << report.str();
    EXPECT_GT(count, 200) << "the game's texts were collected";
}

// The access keys that two controls of one window share, as "GROUP: KEY": among its buttons and
// options, among the menus of its bar (a menu without one opens by its first letter) and among the
// items of each menu.
std::vector<std::string> sharedAccessKeys(const forms::Form& form) {
    std::map<std::string, std::map<QChar, int>> groups;
    for (const forms::Control* c : form.allControls()) {
        const QString caption = qtui::drawnCaption(*c);
        QChar key = qtui::accessKey(caption);
        std::string group;
        if (c->kind() == forms::Kind::Button || c->kind() == forms::Kind::RadioButton) {
            group = "buttons";
        } else if (c->kind() == forms::Kind::MenuItem) {
            const auto* parent = static_cast<const forms::MenuItem*>(c)->parentItem();
            if (!parent) continue;
            group = parent->name();
            if (parent == form.mainMenu() && key.isNull() && !caption.isEmpty()) {
                key = caption.front().toLower();
            }
        }
        if (!group.empty() && !key.isNull()) ++groups[group][key];
    }
    std::vector<std::string> shared;
    for (const auto& [group, keys] : groups) {
        for (const auto& [key, count] : keys) {
            if (count > 1) shared.push_back(group + ": " + QString(key).toStdString());
        }
    }
    return shared;
}

TEST_F(English, NoTwoControlsOfAWindowShareAnAccessKey) {
    testing_game::GameRun run({});
    for (const forms::Form* form : run.app().forms()) {
        EXPECT_EQ(sharedAccessKeys(*form), std::vector<std::string>()) << form->name();
    }
    EXPECT_EQ(qtui::drawnCaption(run.game().get<game::Tmain>().N11), "Sa&ve");
}

TEST(Russian, NoTwoControlsOfAWindowShareAnAccessKey) {
    testing_game::GameRun run({});
    for (const forms::Form* form : run.app().forms()) {
        EXPECT_EQ(sharedAccessKeys(*form), std::vector<std::string>()) << form->name();
    }
}

// --- The entries ---------------------------------------------------------------------------

struct Entry {
    std::string context;
    std::string source;
    std::string translation;
};

std::vector<Entry> entries() {
    QFile file(ZUBRIX_TRANSLATIONS);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << ZUBRIX_TRANSLATIONS;
    QXmlStreamReader xml(&file);
    std::vector<Entry> found;
    std::string context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"name") context = xml.readElementText().toStdString();
        if (xml.name() == u"message") found.push_back({context, {}, {}});
        if (xml.name() == u"source") found.back().source = xml.readElementText().toStdString();
        if (xml.name() == u"translation") {
            found.back().translation = xml.readElementText().toStdString();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return found;
}

// The string literals of one source, adjacent ones joined as the compiler joins them (raw ones
// too); comments, character literals and digit separators are passed over.
void literalsOf(const std::string& code, std::set<std::string>& literals) {
    std::string joined;
    bool open = false;  // a literal is being joined
    std::size_t i = 0;
    auto skipTo = [&code, &i](std::string_view end) {
        const std::size_t at = code.find(end, i);
        i = at == std::string::npos ? code.size() : at + end.size();
    };
    while (i < code.size()) {
        const char c = code[i];
        if (code.compare(i, 2, "//") == 0) {
            skipTo("\n");
        } else if (code.compare(i, 2, "/*") == 0) {
            skipTo("*/");
        } else if (code.compare(i, 2, "R\"") == 0) {
            const std::size_t paren = code.find('(', i);
            const std::string end = ")" + code.substr(i + 2, paren - i - 2) + "\"";
            i = paren + 1;
            const std::size_t at = std::min(code.find(end, i), code.size());
            joined += code.substr(i, at - i);
            i = at + end.size();
            open = true;
        } else if (c == '"') {
            for (++i; i < code.size() && code[i] != '"'; ++i) {
                if (code[i] == '\\') ++i;
                if (i < code.size()) joined += code[i];
            }
            ++i;
            open = true;
        } else if (c == '\'' &&
                   (i == 0 || !std::isalnum(static_cast<unsigned char>(code[i - 1])))) {
            for (++i; i < code.size() && code[i] != '\''; ++i) {
                if (code[i] == '\\') ++i;
            }
            ++i;
        } else {
            if (open && !std::isspace(static_cast<unsigned char>(c))) {
                literals.insert(std::exchange(joined, {}));
                open = false;
            }
            ++i;
        }
    }
    if (open) literals.insert(joined);
}

// The scanner on the shapes a source holds: what it takes for the game's texts.
TEST(Literals, AreJoinedAndFoundPastCommentsCharactersAndDigitSeparators) {
    const struct {
        const char* code;
        std::set<std::string> found;
    } cases[] = {
        {"f(\"a\" \"b\"\n   \"c\");", {"abc"}}, {"// \"not\" it's\n\"d\"", {"d"}},
        {"/* it's \"not\" */ \"e\"", {"e"}},    {"x = 1'000'000; y = \"f\";", {"f"}},
        {"c = '\"'; d = '\\''; \"g\"", {"g"}},  {"R\"(h \"i\")\" \"j\"", {"h \"i\"j"}},
        {"\"k\\\"l\", \"m\"", {"k\"l", "m"}},   {"\"unended", {"unended"}},
    };
    for (const auto& c : cases) {
        std::set<std::string> found;
        literalsOf(c.code, found);
        EXPECT_EQ(found, c.found) << c.code;
    }
}

// The string literals of the game's sources.
std::set<std::string> sourceLiterals() {
    std::set<std::string> literals;
    for (const auto& entry : fs::recursive_directory_iterator(ZUBRIX_SOURCE_DIR)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path());
        literalsOf(std::string((std::istreambuf_iterator<char>(in)), {}), literals);
    }
    return literals;
}

// A template's fixed pieces, between its %1, %2, ...
QStringList pieces(const std::string& source) {
    return QString::fromStdString(source).split(QRegularExpression("%\\d"), Qt::SkipEmptyParts);
}

// The %1, %2, ... of a template.
std::set<std::string> placeholders(const std::string& text) {
    std::set<std::string> found;
    const QString t = QString::fromStdString(text);
    for (const QRegularExpressionMatch& m : QRegularExpression("%\\d").globalMatch(t)) {
        found.insert(m.captured().toStdString());
    }
    return found;
}

TEST(Entries, EachMatchesATextOfTheGame) {
    const std::set<std::string> literals = sourceLiterals();
    std::set<std::pair<std::string, std::string>> drawn;
    for (const Text& t : drawnTexts()) drawn.insert({t.context, t.text});
    auto inLiterals = [&literals](const QString& piece) {
        const std::string p = piece.toStdString();
        return std::any_of(literals.begin(), literals.end(),
                           [&p](const std::string& l) { return l.find(p) != std::string::npos; });
    };
    const std::vector<Entry> all = entries();
    for (const Entry& e : all) {
        const QStringList fixed = pieces(e.source);
        // The error box shows a failure's text with a full stop added.
        const bool failure =
            e.source.ends_with('.') && literals.contains(e.source.substr(0, e.source.size() - 1));
        const bool matches = drawn.contains({e.context, e.source}) || literals.contains(e.source) ||
                             failure ||
                             (e.source.find('%') != std::string::npos &&
                              std::all_of(fixed.begin(), fixed.end(), inLiterals));
        EXPECT_TRUE(matches) << e.context << ": \"" << e.source << "\" is no text of the game";
        EXPECT_FALSE(e.translation.empty()) << e.context << ": \"" << e.source << "\"";
        EXPECT_FALSE(hasCyrillic(e.translation)) << e.context << ": \"" << e.translation << "\"";
        EXPECT_EQ(placeholders(e.source), placeholders(e.translation))
            << e.context << ": \"" << e.source << "\"";
    }
    EXPECT_GT(all.size(), 200u);
}

// --- The window in English -----------------------------------------------------------------

// The start and main windows shown, the help and the messenger built, on the real window's
// platform in English, without their activation rules (no sound, no news line).
class EnglishWindows : public English {
protected:
    EnglishWindows() {
        for (const auto& form : rig.forms) form->onActivate = nullptr;
        help.onActivate = [this] { help.FormActivate(); };
        form1.showForm();
        main.showForm();
        rig.platform.flush();
    }

    qttest::Rig rig;
    game::Game game{rig.app};
    game::Tform1& form1 = rig.add<game::Tform1>(game);
    game::Tmain& main = rig.add<game::Tmain>(game);
    game::Thelp& help = rig.add<game::Thelp>(game);
    game::Taska& aska = rig.add<game::Taska>(game);
};

QString textOf(const forms::Control& c) {
    if (auto* button = dynamic_cast<QAbstractButton*>(qttest::widgetOf(c))) return button->text();
    return {};
}

TEST_F(EnglishWindows, DrawEnglishWhileTheGameKeepsItsRussian) {
    EXPECT_EQ(textOf(main.Button2), "HARDWARE");
    EXPECT_EQ(textOf(form1.Button1), "Start...");
    EXPECT_EQ(qttest::widgetOf(form1.Button2)->toolTip(), "Switch the line on\\off");
    EXPECT_EQ(qttest::windowOf(form1)->windowTitle(), "Enter your name:");
    QStringList menus;
    for (QAction* a : qttest::windowOf(main)->menuBar()->actions()) menus << a->text();
    EXPECT_EQ(menus, QStringList({"Game", "Settings", "Line", "Music", "Help", "Exit"}));
    const QList<QAction*> gameMenu =
        qttest::windowOf(main)->menuBar()->actions().front()->menu()->actions();
    EXPECT_EQ(gameMenu[2]->text(), "Sa&ve");
    EXPECT_EQ(gameMenu[2]->shortcut(), QKeySequence("Ctrl+S"));
    // The rules read and write the Russian texts: none of them has changed.
    EXPECT_EQ(main.Button2.caption(), "ЖЕЛЕЗО");
    EXPECT_EQ(main.N11.caption(), "С&охранить");
    EXPECT_EQ(main.comp.caption(), "нет");
}

TEST_F(EnglishWindows, ACaptionTheRulesChangeIsDrawnInEnglishToo) {
    main.N25.setCaption("Включить");
    main.work.setCaption("Босс 500$/час");
    main.money.setCaption("12345");
    rig.platform.flush();
    const QList<QAction*> line = qttest::windowOf(main)->menuBar()->actions()[2]->menu()->actions();
    EXPECT_EQ(line.front()->text(), "Turn on");
    EXPECT_EQ(qtui::drawnCaption(main.work), "Boss 500$/hr");
    EXPECT_EQ(qtui::drawnCaption(main.money), "12345");
}

TEST_F(EnglishWindows, ANoteWithAnAddressKeepsTheAddress) {
    aska.Label1.setCaption(game::kVisitAuthorNote);
    EXPECT_EQ(qtui::drawnCaption(aska.Label1),
              QString("Visit the author's page ") + game::kAuthorPage);
    // Another address in the same words is kept as well.
    EXPECT_EQ(qtui::drawn("aska", "Посетите страничку автора http://example.org/~me"),
              "Visit the author's page http://example.org/~me");
}

TEST_F(English, ComposedTextsKeepTheirParts) {
    const struct {
        const char* context;
        std::string shown;
        QString drawn;
    } cases[] = {
        // A file name in an error box's text, its full stop after it.
        {"MessageBox", "Не могу открыть файл Utekay.mid.", "Cannot open the file Utekay.mid."},
        {"MessageBox", "Не могу открыть файл /usr/share/zubrix/intro.wav.",
         "Cannot open the file /usr/share/zubrix/intro.wav."},
        // The terms with the author's mail at their end.
        {"form1", std::string(game::kDisclaimer) + game::kAuthorMail,
         QString("By playing you agree to these terms. Write to the author: ") + game::kAuthorMail},
        // No template of its own: drawn as it is.
        {"MessageBox", "Не могу открыть файлы a.txt и b.txt.",
         "Не могу открыть файлы a.txt и b.txt."},
    };
    for (const auto& c : cases) {
        const QString drawn = qtui::drawn(c.context, c.shown);
        EXPECT_TRUE(drawn.endsWith(c.drawn)) << drawn.toStdString();
    }
}

TEST_F(EnglishWindows, TheHelpIsTheEnglishFileBesideTheRussianOne) {
    QFile english(QString(ZUBRIX_BUILD_DIR) + "/help.en.txt");
    ASSERT_TRUE(english.open(QIODevice::ReadOnly));
    const QString expected = QString::fromUtf8(english.readAll()).trimmed();
    help.showForm();
    rig.platform.flush();
    auto* memo = dynamic_cast<QPlainTextEdit*>(qttest::widgetOf(help.Memo1));
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->toPlainText().trimmed(), expected);
    EXPECT_TRUE(hasCyrillic(help.Memo1.caption()));
}

// A help of the player's own in the current folder, which has no English one beside it, is drawn as
// it is, not as the shipped help's English.
TEST(EnglishFiles, OnlyTheFileBesideTheOneTheGameReads) {
    const fs::path before = fs::current_path();
    const fs::path own =
        fs::temp_directory_path() / ("zubrix-own-help-" + std::to_string(getpid()));
    fs::create_directories(own);
    std::ofstream(own / "help.txt") << "Моя помощь\n";
    fs::current_path(own);
    state::setProgramDirectory(ZUBRIX_BUILD_DIR);
    const bool loaded = qtui::setLanguage(Language::English);
    const QString drawn = qtui::drawn("help", "Моя помощь\n");
    fs::current_path(before);
    qtui::setLanguage(Language::Russian);
    fs::remove_all(own);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(drawn, "Моя помощь\n");
}

TEST_F(EnglishWindows, AMessageBoxAndQtsOwnTextsAreEnglish) {
    QString text;
    QString button;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        text = box->text();
        button = box->buttons().value(0)->text();
        box->buttons().value(0)->click();
    });
    rig.app.information("До свидания!!!!");
    EXPECT_EQ(text, "Goodbye!!!!");
    EXPECT_EQ(button, "OK");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
}

}  // namespace

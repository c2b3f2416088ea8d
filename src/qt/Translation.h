// The texts the window draws, in the player's language. The game keeps every text in Russian (its
// rules compare captions, its saved games and scenarios hold them); the renderer asks here for each
// text at the moment it draws it, by the Russian text and the window it stands in: the context is
// the window's name ("main", "hard", ...), "MessageBox" for a message box's title and text,
// "Dialog" for a system dialog's title. Nothing here ever reaches the game.
//
// - Russian draws every text as it is.
// - English takes its entries from zubrix_en.qm (lrelease's compilation of the project's
//   zubrix_en.ts), found as the other data files are. A text without an entry of its own is tried
//   as a template: its web and mail addresses and file names become %1, %2, ... and the
//   template's translation gets them back. A text that is the whole of the help or the news
//   file the game reads (help.txt, news.txt) is drawn as the English file beside it
//   (help.en.txt, news.en.txt). A text with no translation is drawn as it is (numbers, money,
//   model names, what the player typed).
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <string>
#include <string_view>

namespace forms {
class Control;
}

namespace qtui {

enum class Language { Russian, English };

// English when the list, in QLocale::uiLanguages()'s order of preference, names an English
// language before any Russian one; Russian otherwise (the C and POSIX locales included).
Language preferredLanguage(const QStringList& uiLanguages);

// Takes the language for every text drawn from now on. False when the English translations cannot
// be loaded: the window is then Russian.
bool setLanguage(Language language);
Language language();

// The text as it is drawn in the context: its translation, or the text itself.
QString drawn(std::string_view context, const std::string& text);
// A control's caption (a form's title) as its window draws it.
QString drawnCaption(const forms::Control& control);

// The renderer's own words in a system dialog, Russian in its code, as the window draws them.
inline constexpr std::string_view kDialogContext = "Dialog";
inline QString dialogText(const char* russian) { return drawn(kDialogContext, russian); }
// Where the window writes numbers and dates: as a Russian system writes them, or in English as
// an American one does.
QLocale windowLocale();

// The translation of the text in the context, by the rules above; empty when it has none.
QString translation(std::string_view context, const std::string& text);

// The shipped text files that have an English version beside them.
QStringList translatedDataFiles();

}  // namespace qtui

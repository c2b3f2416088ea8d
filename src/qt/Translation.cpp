#include "qt/Translation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>
#include <vector>

#include "forms/Form.h"
#include "state/TextFile.h"

namespace qtui {

namespace {

constexpr const char* kEnglishFile = "zubrix_en.qm";
// The shipped text files drawn whole (the help's text, the news line) and their English versions.
constexpr std::pair<const char*, const char*> kDataFiles[] = {
    {"help.txt", "help.en.txt"},
    {"news.txt", "news.en.txt"},
};

struct English {
    // The compiled entries, read whole: a file Qt maps changes under the game when it is rebuilt.
    QByteArray compiled;
    QTranslator entries;
    // A shipped file's text, its line ends made one, to its English version's.
    QHash<QString, QString> files;
};

Language current = Language::Russian;

English& english() {
    static English e;
    return e;
}

// Line ends made "\n", the last ones dropped: as a memo's lines or a label's text hold a file.
QString oneLineEnd(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    while (text.endsWith(u'\n')) text.chop(1);
    return text;
}

// A file's bytes, read past the game's own reader: the renderer's reading is no part of the game
// (a recording notes only the files the game read).
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString dataFile(const char* name) { return QString::fromStdString(state::findDataFile(name)); }
QString fileText(const QString& path) { return oneLineEnd(QString::fromUtf8(fileBytes(path))); }

// What a template takes out of a text and puts back: web and mail addresses, and file names
// (a name with an extension, its folders before it).
const QRegularExpression& partPattern() {
    static const QRegularExpression pattern(
        QStringLiteral(R"((?:https?://|mailto:)\S+|[\w.+-]+@[\w-]+(?:\.[\w-]+)+)"
                       R"(|(?:[\w.~-]*/)*[A-Za-z0-9_~-][A-Za-z0-9_.~-]*\.[A-Za-z0-9]{1,4}\b)"),
        QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

// The template's %1, %2, ... replaced by the parts, in one pass (a part may hold a "%").
QString filled(const QString& pattern, const QStringList& parts) {
    QString out;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const qsizetype n = i + 1 < pattern.size() ? pattern[i + 1].digitValue() : -1;
        if (pattern[i] == u'%' && n >= 1 && n <= parts.size()) {
            out += parts[n - 1];
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

QString entry(const QByteArray& context, const QString& text) {
    return english().entries.translate(context.constData(), text.toUtf8().constData());
}

}  // namespace

Language preferredLanguage(const QStringList& uiLanguages) {
    for (const QString& name : uiLanguages) {
        const QString language = name.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
        if (language == u"en") return Language::English;
        if (language == u"ru") return Language::Russian;
    }
    return Language::Russian;
}

bool setLanguage(Language language) {
    current = Language::Russian;
    if (language == Language::Russian) return true;
    English& e = english();
    if (e.entries.isEmpty()) {
        e.compiled = fileBytes(QString::fromStdString(state::findProgramFile(kEnglishFile)));
        if (!e.entries.load(reinterpret_cast<const uchar*>(e.compiled.constData()),
                            static_cast<int>(e.compiled.size()))) {
            return false;
        }
    }
    e.files.clear();
    // The English version of the file the game reads, from the same folder.
    for (const auto& [russian, translated] : kDataFiles) {
        const QFileInfo shown(dataFile(russian));
        const QString from = fileText(shown.filePath());
        const QString to = fileText(shown.dir().filePath(QString::fromLatin1(translated)));
        if (!from.isEmpty() && !to.isEmpty()) e.files.insert(from, to);
    }
    current = language;
    return true;
}

Language language() { return current; }

QLocale windowLocale() {
    return current == Language::English ? QLocale(QLocale::English, QLocale::UnitedStates)
                                        : QLocale(QLocale::Russian, QLocale::Russia);
}

QString translation(std::string_view context, const std::string& text) {
    if (current == Language::Russian || text.empty()) return {};
    const QByteArray where(context.data(), static_cast<qsizetype>(context.size()));
    const QString source = QString::fromStdString(text);
    if (QString found = entry(where, source); !found.isEmpty()) return found;
    QStringList parts;
    QString pattern;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& m : partPattern().globalMatch(source)) {
        parts << m.captured();
        pattern +=
            source.mid(from, m.capturedStart() - from) + u'%' + QString::number(parts.size());
        from = m.capturedEnd();
    }
    if (!parts.isEmpty()) {
        if (QString found = entry(where, pattern + source.mid(from)); !found.isEmpty()) {
            return filled(found, parts);
        }
    }
    return english().files.value(oneLineEnd(source));
}

QString drawn(std::string_view context, const std::string& text) {
    QString translated = translation(context, text);
    return translated.isEmpty() ? QString::fromStdString(text) : translated;
}

QString drawnCaption(const forms::Control& control) {
    return drawn(control.form().name(), control.caption());
}

QStringList translatedDataFiles() {
    QStringList names;
    for (const auto& [russian, translated] : kDataFiles) names << QString::fromLatin1(russian);
    return names;
}

}  // namespace qtui

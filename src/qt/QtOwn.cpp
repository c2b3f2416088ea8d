#include "qt/QtOwn.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QSet>
#include <QSettings>
#include <QTranslator>
#include <optional>
#include <string>

#include "state/TextFile.h"

#include "qt/Translation.h"

namespace qtui {

namespace {

// Qt's Russian texts, except the names of font styles: the font dialog finds the chosen style by
// the name the font itself gives it, and a translated name finds another one. The names of
// writing systems, in the same context, are translated.
class QtTexts : public QTranslator {
public:
    QtTexts() {
        for (int i = QFontDatabase::Any; i < QFontDatabase::WritingSystemsCount; ++i) {
            writingSystems_.insert(
                QFontDatabase::writingSystemName(static_cast<QFontDatabase::WritingSystem>(i)));
        }
    }

    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        if (qstrcmp(context, "QFontDatabase") == 0 &&
            !writingSystems_.contains(QString::fromUtf8(source))) {
            return {};
        }
        return QTranslator::translate(context, source, disambiguation, n);
    }

private:
    QSet<QString> writingSystems_;  // their English names, made before the translation is in
};

// Qt's settings go to one folder under the game's cache folder, the same for every run. Without
// a cache folder, to one that no one can make (a device is no folder): Qt then writes none.
QString settingsFolder() {
    const std::optional<std::string> cache = state::cacheFolder();
    return cache ? QString::fromStdString(*cache + "/qt") : QStringLiteral("/dev/null/zubrix");
}

}  // namespace

void setUpQt() {
    // Numbers and dates in Qt's dialogs as a system of the window's language writes them.
    QLocale::setDefault(windowLocale());
    static QtTexts qtTexts;
    // In English Qt's texts are its own.
    QCoreApplication::removeTranslator(&qtTexts);
    if (language() == Language::Russian &&
        (!qtTexts.isEmpty() ||
         qtTexts.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))) {
        QCoreApplication::installTranslator(&qtTexts);
    }
    const QString folder = settingsFolder();
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope, folder);
    }
}

}  // namespace qtui

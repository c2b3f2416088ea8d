#include "qt/QtOwn.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>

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
    static QTemporaryDir settings;
    if (settings.isValid()) {
        for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
            QSettings::setPath(format, QSettings::UserScope, settings.path());
        }
    }
}

}  // namespace qtui

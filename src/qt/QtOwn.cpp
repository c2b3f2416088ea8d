#include "qt/QtOwn.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>

namespace qtui {

namespace {

// Qt's Russian texts, except the names of font styles: the font dialog finds the chosen style by
// the name the font itself gives it, and a translated name finds another one.
class QtTexts : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        if (qstrcmp(context, "QFontDatabase") == 0) return {};
        return QTranslator::translate(context, source, disambiguation, n);
    }
};

}  // namespace

void setUpQt() {
    static QtTexts qtTexts;
    if (qtTexts.isEmpty() &&
        qtTexts.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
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

#include "qt/Style.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPalette>
#include <QStandardPaths>
#include <QWidget>
#include <array>
#include <utility>

namespace qtui {

QString toQt(const std::string& text) { return QString::fromStdString(text); }

std::string fromQt(const QString& text) { return text.toStdString(); }

namespace {

// "MS Sans Serif" was a bitmap font; the outline font closest to it in width is Tahoma (Debian's
// fonts-wine has one, outside fontconfig's folders). Without it, Liberation Sans.
QString sansSerif() {
    static const QString family = [] {
        QString tahoma = QStringLiteral("Tahoma");
        if (QFontDatabase::hasFamily(tahoma)) return tahoma;
        for (const char* file : {"wine/fonts/tahoma.ttf", "wine/fonts/tahomabd.ttf"}) {
            const QString path = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                                        QString::fromLatin1(file));
            if (!path.isEmpty()) QFontDatabase::addApplicationFont(path);
        }
        return QFontDatabase::hasFamily(tahoma) ? tahoma : QStringLiteral("Liberation Sans");
    }();
    return family;
}

}  // namespace

QString familyFor(const std::string& family) {
    static const std::array<std::pair<const char*, const char*>, 4> kLookAlikes{{
        {"Arial", "Liberation Sans"},
        {"Courier", "Liberation Mono"},
        {"Courier New", "Liberation Mono"},
        {"Times New Roman", "Liberation Serif"},
    }};
    QString name = toQt(family);
    for (const char* sans : {"MS Sans Serif", "Tahoma"}) {
        if (QString::compare(name, QLatin1String(sans), Qt::CaseInsensitive) == 0) {
            return sansSerif();
        }
    }
    for (const auto& [design, installed] : kLookAlikes) {
        if (QString::compare(name, QLatin1String(design), Qt::CaseInsensitive) == 0) {
            return installed;
        }
    }
    return name;
}

QChar accessKey(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&') continue;
        if (caption[i + 1] != u'&') return caption[i + 1].toLower();
        ++i;
    }
    return {};
}

QFont toQt(const forms::Font& font) {
    QFont f(familyFor(font.family));
    f.setPixelSize(font.height > 0 ? font.height : 1);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStrikeOut(font.strikeOut);
    return f;
}

QColor toQt(forms::Color color) {
    if (!(color & forms::kSystemColor)) {
        return QColor((color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF);
    }
    const QPalette palette = QApplication::palette();
    switch (color) {
        case forms::clWindowText:
            return palette.color(QPalette::WindowText);
        case forms::clMenu:
            return palette.color(QPalette::Window);
        case forms::clWindow:
            return palette.color(QPalette::Base);
        case forms::clNone:
            return Qt::transparent;
        default:
            return palette.color(QPalette::Button);
    }
}

forms::Color fromQt(const QColor& color) {
    return static_cast<forms::Color>(color.red()) << 16 |
           static_cast<forms::Color>(color.green()) << 8 | static_cast<forms::Color>(color.blue());
}

void applyFont(QWidget& widget, const forms::Font& font) {
    widget.setFont(toQt(font));
    QPalette palette = widget.palette();
    const QColor text = toQt(font.color);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        palette.setColor(QPalette::Active, role, text);
        palette.setColor(QPalette::Inactive, role, text);
    }
    widget.setPalette(palette);
}

void applyBackground(QWidget& widget, forms::Color color) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, toQt(color));
    widget.setPalette(palette);
    widget.setAutoFillBackground(color != forms::clNone);
}

}  // namespace qtui

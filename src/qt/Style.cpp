#include "qt/Style.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QStandardPaths>
#include <QWidget>
#include <array>
#include <map>
#include <utility>

namespace qtui {

QString toQt(const std::string& text) { return QString::fromStdString(text); }

std::string fromQt(const QString& text) { return text.toStdString(); }

namespace {

// "MS Sans Serif" was a bitmap font; the outline font closest to it in width is Tahoma (Debian's
// fonts-wine has one, outside fontconfig's folders). Without it, Liberation Sans. fonts-wine's
// Tahoma Bold is left out: its stems are as wide as the regular's (it would only cost a font file
// loaded and measured).
QString sansSerif() {
    static const QString family = [] {
        QString tahoma = QStringLiteral("Tahoma");
        if (QFontDatabase::hasFamily(tahoma)) return tahoma;
        const QString path = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                                    QStringLiteral("wine/fonts/tahoma.ttf"));
        if (!path.isEmpty()) QFontDatabase::addApplicationFont(path);
        return QFontDatabase::hasFamily(tahoma) ? tahoma : QStringLiteral("Liberation Sans");
    }();
    return family;
}

// The width in pixels of the stem of an "l" drawn large in the font.
int stemWidth(QFont font) {
    constexpr int kSize = 48;
    font.setPixelSize(kSize);
    QImage picture(kSize, kSize + kSize / 4, QImage::Format_Grayscale8);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(kSize / 4, kSize, QStringLiteral("l"));
    painter.end();
    const int row = kSize - kSize / 4;  // above the baseline, below the x-height
    int width = 0;
    for (int x = 0; x < picture.width(); ++x) width += qGray(picture.pixel(x, row)) < 128 ? 1 : 0;
    return width;
}

// The family's bold is a real one: its stems are at least half as wide again as the regular's,
// as a bold face's are (Liberation's, about three quarters wider); Qt's emboldening of a regular
// face, where the family has no bold, or a bold that is hardly heavier (fonts-wine's Tahoma
// Bold), is not. The bold texts of such a family are drawn in Liberation Sans Bold instead.
bool hasRealBold(const QString& family) {
    static std::map<QString, bool> measured;
    auto [at, added] = measured.try_emplace(family, false);
    if (added) {
        QFont bold(family);
        bold.setBold(true);
        at->second = 2 * stemWidth(bold) >= 3 * stemWidth(QFont(family));
    }
    return at->second;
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

QString wrapAtBlanks(const QString& text, const QFontMetrics& metrics, int width) {
    QStringList lines;
    for (const QString& paragraph : text.split(u'\n')) {
        const QStringList words = paragraph.split(u' ');
        QString line = words.front();
        for (qsizetype i = 1; i < words.size(); ++i) {
            const QString longer = line + u' ' + words[i];
            if (metrics.horizontalAdvance(longer) > width) {
                lines.push_back(line);
                line = words[i];
            } else {
                line = longer;
            }
        }
        lines.push_back(line);
    }
    return lines.join(u'\n');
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
    const QString family = familyFor(font.family);
    QFont f(font.bold && !hasRealBold(family) ? QStringLiteral("Liberation Sans") : family);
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

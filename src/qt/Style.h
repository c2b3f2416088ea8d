// Fonts and colours of the game in Qt terms: the design's font names map to installed look-alikes,
// heights are pixels, the system colours come from the palette.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <string>

#include "forms/Types.h"

class QFontMetrics;
class QWidget;

namespace qtui {

QString toQt(const std::string& text);
std::string fromQt(const QString& text);

// The installed family that stands in for a design family ("MS Sans Serif", "Courier", ...).
QString familyFor(const std::string& family);

// The text broken into lines no wider than `width`, as the toolkit wraps a label: only at a
// blank, so that a word or an address wider than the line stays whole on a line of its own; its
// own line breaks and every blank are kept.
QString wrapAtBlanks(const QString& text, const QFontMetrics& metrics, int width);

// The letter after a single "&" of a caption, in lower case; none if it has none.
QChar accessKey(const QString& caption);
QFont toQt(const forms::Font& font);

// A colour of the game; the system colours resolve through the application's palette.
QColor toQt(forms::Color color);
forms::Color fromQt(const QColor& color);

// Gives a widget the font and its colour as the text colour.
void applyFont(QWidget& widget, const forms::Font& font);
// Fills a widget's background with the colour (clNone: none).
void applyBackground(QWidget& widget, forms::Color color);

}  // namespace qtui

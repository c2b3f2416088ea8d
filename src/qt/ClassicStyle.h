// The look of the toolkit the game's windows were drawn for: Qt's classic "Windows" style (bevels,
// square corners, sunken white edits and lists, a dotted focus rectangle, bevelled group frames,
// a progress bar of blocks) with the classic system colours (faces and menus #C0C0C0, the
// selection #000080 in white, disabled texts #808080 embossed in white). Option buttons and check
// boxes have a 13-pixel indicator and 4 pixels between it and the caption; push buttons' captions
// may take the whole face inside the outer edge. A caption wider than that room is drawn
// narrower, down to kMinStretch of its width; beyond that it is cut at the control's edge (a
// widget paints only itself), never over a neighbour.
#pragma once

#include <QProxyStyle>

class QAbstractButton;

namespace qtui {

class ClassicStyle : public QProxyStyle {
public:
    static constexpr int kIndicator = 13;
    static constexpr int kIndicatorGap = 4;
    static constexpr int kEdge = 1;
    static constexpr int kMinStretch = 75;

    ClassicStyle();

    QPalette standardPalette() const override;

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override;
    // Alt pressed and let go alone puts the keyboard on the menu bar; disabled texts are
    // embossed; box buttons have no icons.
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};

// The room a button's or option's caption has beside its indicator or icon, within its face.
int captionRoom(const QAbstractButton& button);
// Gives a button or option its font, condensed as far as its caption needs to fit its room.
void fitCaption(QAbstractButton& button, const QFont& font);

}  // namespace qtui

/*
 * Draws widgets in the classic desktop look by overriding a few colours, sizes and hints of Qt's
 * "Windows" style and passing other requests on to it. The same measures serve the caption
 * fitting: captionRoom asks the button's style for the contents area, and fitCaption condenses the
 * font to that width. A button therefore needs its text, icon and size before fitCaption is
 * called.
 */
#include "qt/ClassicStyle.h"

#include <algorithm>

#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyleOption>

namespace qtui {

ClassicStyle::ClassicStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}

// The system colours of the classic desktop.
QPalette ClassicStyle::standardPalette() const {
    const QColor face(0xC0, 0xC0, 0xC0);
    const QColor shadow(0x80, 0x80, 0x80);
    // The arguments are, in order, window text, button, light, dark, mid, text, bright text, base
    // and window.
    QPalette p(Qt::black, face, Qt::white, shadow, QColor(0xA0, 0xA0, 0xA0), Qt::black, Qt::white,
               Qt::white, face);
    p.setColor(QPalette::Midlight, QColor(0xDF, 0xDF, 0xDF));
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::Highlight, QColor(0x00, 0x00, 0x80));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
    p.setColor(QPalette::ToolTipText, Qt::black);
    p.setColor(QPalette::Link, Qt::blue);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        p.setColor(QPalette::Disabled, role, shadow);
    }
    // A disabled edit or list takes the face colour instead of white.
    p.setColor(QPalette::Disabled, QPalette::Base, face);
    p.setColor(QPalette::Disabled, QPalette::Light, Qt::white);
    return p;
}

int ClassicStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                              const QWidget* widget) const {
    switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
            return kIndicator;
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing:
            return kIndicatorGap;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

QRect ClassicStyle::subElementRect(SubElement element, const QStyleOption* option,
                                   const QWidget* widget) const {
    if (element == SE_PushButtonContents) {
        // Only the outer edge is taken off, so a button 75 pixels wide offers 73 to its caption.
        return option->rect.adjusted(kEdge, kEdge, -kEdge, -kEdge);
    }
    return QProxyStyle::subElementRect(element, option, widget);
}

int ClassicStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returnData) const {
    switch (hint) {
        case SH_MenuBar_AltKeyNavigation:
        case SH_EtchDisabledText:
        case SH_DitherDisabledText:
            return 1;
        case SH_DialogButtonBox_ButtonsHaveIcons:
            return 0;
        default:
            break;
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

int captionRoom(const QAbstractButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const bool indicator =
        qobject_cast<const QRadioButton*>(&button) || qobject_cast<const QCheckBox*>(&button);
    // Check boxes can share the radio button's element because pixelMetric gives both the same
    // indicator size and spacing.
    const QStyle::SubElement contents =
        indicator ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents;
    const int icon =
        button.icon().isNull() ? 0 : button.iconSize().width() + ClassicStyle::kIndicatorGap;
    // With a 16-pixel icon, a push button 100 pixels wide leaves 98 - (16 + 4) = 78 for the
    // caption.
    return button.style()->subElementRect(contents, &option, &button).width() - icon;
}

void fitCaption(QAbstractButton& button, const QFont& font) {
    // Measured with the font passed in, not the button's current one, so repeated calls do not
    // condense an already condensed font. The mnemonic flag leaves the ampersand out of the width.
    const int text = QFontMetrics(font).size(Qt::TextShowMnemonic, button.text()).width();
    const int room = captionRoom(button);
    QFont fitted = font;
    // An empty caption has width 0 and must not reach the division, even when the room is
    // negative.
    if (text > room && text > 0) {
        // The percentage rounds down, towards the narrower side: 120 pixels of text in a room of
        // 100 gives 83. Text of 200 would give 50 and is held at 75.
        fitted.setStretch(std::max(ClassicStyle::kMinStretch, room * 100 / text));
    }
    button.setFont(fitted);
}

}  // namespace qtui

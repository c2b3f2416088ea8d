/*
 * Finds a visible window for an opening one to stand above, then links the two through their
 * native window handles.
 */
#include "qt/Owner.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

namespace qtui {

namespace {

// Null is allowed, since Qt returns it when no modal or active window exists; popups, tooltips and
// tool windows fail the type test.
bool onScreenBesides(const QWidget* window, const QWidget& opening) {
    return window && window != &opening && window->isVisible() &&
           (window->windowType() == Qt::Window || window->windowType() == Qt::Dialog);
}

}  // namespace

QWidget* ownerFor(const QWidget& opening) {
    if (QWidget* modal = QApplication::activeModalWidget(); onScreenBesides(modal, opening)) {
        return modal;
    }
    if (QWidget* active = QApplication::activeWindow(); onScreenBesides(active, opening)) {
        return active;
    }
    // Reached, for example, when another application has the focus and no modal window is open.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (onScreenBesides(window, opening)) return window;
    }
    return nullptr;
}

bool staysOnTop(const QWidget* window) {
    return window && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void setOwner(QWidget& window, const QWidget* owner) {
    // Without this call windowHandle() can still be null on the next line.
    window.winId();  // the native window, to carry the transient parent
    window.windowHandle()->setTransientParent(owner ? owner->windowHandle() : nullptr);
}

}  // namespace qtui

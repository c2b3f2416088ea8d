// Modal windows, message boxes and dialogs stand above the window they came from: the window
// manager is told (the owner is their transient parent, WM_TRANSIENT_FOR on X11), and a window
// opened over a stay-on-top one stays on top as well while it is open.
#pragma once

class QWidget;

namespace qtui {

// The window that a modal window opening now belongs to: the innermost modal window on the
// screen, else the active window, else the first window on the screen; never `opening` itself.
QWidget* ownerFor(const QWidget& opening);

bool staysOnTop(const QWidget* window);

// Makes `owner` (none: no window) the transient parent of `window`; to be called before it is
// shown.
void setOwner(QWidget& window, const QWidget* owner);

}  // namespace qtui

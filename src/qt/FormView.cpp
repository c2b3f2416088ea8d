#include "qt/FormView.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QWindow>

#include "qt/ControlViews.h"
#include "qt/Owner.h"
#include "qt/Style.h"
#include "qt/Translation.h"

namespace qtui {

using forms::Prop;

FormView::FormView(forms::Form& form, Input& input)
    : QWidget(nullptr), form_(form), input_(input), client_(new QWidget(this)) {
    form_.view = static_cast<View*>(this);
    if (form_.mainMenu()) {
        menuBar_ = new QMenuBar(this);
        buildMenuBar(*form_.mainMenu(), *menuBar_, input_, menus_);
    }
    for (forms::Control* c : form_.allControls()) {
        auto* item =
            c->kind() == forms::Kind::MenuItem ? static_cast<forms::MenuItem*>(c) : nullptr;
        if (item && !item->parentItem() && item != form_.mainMenu()) {
            buildPopup(*item, *this, input_, menus_);
        }
    }
    build(form_, client_);
}

FormView::~FormView() { form_.view = nullptr; }

void FormView::build(forms::Control& parent, QWidget* widget) {
    for (forms::Control* child : parent.children()) {
        View* view = createView(*child, widget, input_);
        if (view) build(*child, view->container());
    }
}

void FormView::sync(Props props) {
    if (props & prop(Prop::Caption)) setWindowTitle(drawnCaption(form_));
    if (props & prop(Prop::Font)) applyFont(*client_, form_.font());
    if (props & prop(Prop::Color)) applyBackground(*client_, form_.color());
    if (props & prop(Prop::Other)) applyFlags();
    if (props & prop(Prop::Bounds)) applyGeometry();
    if (!(props & prop(Prop::Visible)) || form_.visible() == isVisible()) return;
    if (form_.visible()) {
        showWindow();
    } else {
        hide();
    }
}

void FormView::applyFlags() {
    const bool dialog = form_.border() == forms::Border::Dialog;
    // The window system keeps a window above its owner only for a window of the dialog type.
    Qt::WindowFlags flags = (owner_ ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint |
                            Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint;
    if (!dialog) flags |= Qt::WindowMinimizeButtonHint;
    if (form_.maximizeBox() && form_.border() == forms::Border::Sizeable) {
        flags |= Qt::WindowMaximizeButtonHint;
    }
    if (form_.stayOnTop() || staysOnTop(owner_)) flags |= Qt::WindowStaysOnTopHint;
    if (flags == windowFlags()) return;
    const bool shown = isVisible();
    setWindowFlags(flags);
    if (!shown) return;
    setOwner(*this, owner_);
    show();
}

// Moves the frame only when the game moved the form, so that a window the player has dragged
// stays where it is when the game changes only its size.
void FormView::applyGeometry() {
    const forms::Rect& r = form_.bounds();
    const int menu = menuBar_ ? forms::Form::kMenuHeight : 0;
    const int height = std::max({form_.clientHeight(), contentBottom_, 0});
    const QSize size(std::max(form_.clientWidth(), 1), height + menu);
    if (!everPlaced_ || r.left != placed_.left || r.top != placed_.top) move(r.left, r.top);
    if (form_.border() == forms::Border::Sizeable) {
        resize(size);
    } else {
        setFixedSize(size);
    }
    placed_ = r;
    everPlaced_ = true;
}

void FormView::makeRoomDown(int bottom) {
    if (bottom == contentBottom_) return;
    contentBottom_ = bottom;
    applyGeometry();
}

void FormView::resizeEvent(QResizeEvent*) {
    const int menu = menuBar_ ? forms::Form::kMenuHeight : 0;
    if (menuBar_) menuBar_->setGeometry(0, 0, width(), menu);
    client_->setGeometry(0, menu, width(), height() - menu);
}

// A window shown again stands where the game placed its frame, whatever size it was given while
// hidden. Left to Qt, a new size would place the native window anew by its client area, which
// the window system then takes as the client's place, not the frame's (static gravity): the
// window would stand the frame's height higher.
void FormView::keepFramePlace() {
    QWindow* native = windowHandle();
    if (!native) return;
    if (native->size() != size()) native->resize(size());
    native->setFramePosition(QPoint(form_.left(), form_.top()));
}

// A modal form stands above the window it was opened from.
void FormView::showWindow() {
    owner_ = form_.isModal() ? ownerFor(*this) : nullptr;
    applyFlags();
    setOwner(*this, owner_);
    setWindowModality(form_.isModal() ? Qt::ApplicationModal : Qt::NonModal);
    keepFramePlace();
    show();
    raise();
    activateWindow();
}

void FormView::closeEvent(QCloseEvent* event) {
    event->ignore();
    forms::Form& form = form_;
    input_.post(nullptr, [&form](forms::Application& app) { app.closeWindow(form); });
}

bool FormView::openMenu(const QKeyEvent& event) {
    if (!menuBar_) return false;
    const bool f10 = event.key() == Qt::Key_F10 && event.modifiers() == Qt::NoModifier;
    if (f10) {
        highlightMenuBar();
        return true;
    }
    if (!f10 && (event.modifiers() != Qt::AltModifier || event.text().isEmpty())) return false;
    const QChar letter = event.text().isEmpty() ? QChar() : event.text().front().toLower();
    for (QAction* menu : menuBar_->actions()) {
        if (!menu->isVisible() || !menu->isEnabled() || menu->text().isEmpty()) continue;
        const QChar key = accessKey(menu->text());
        if (f10 || (key.isNull() ? menu->text().front().toLower() : key) == letter) {
            menuBar_->setActiveAction(menu);
            return true;
        }
    }
    return false;
}

// F10 puts the keyboard on the menu bar, its first menu highlighted and not opened, as Alt
// pressed and let go alone does (the menu bar's own keyboard mode: the arrows move along it,
// Enter or Down opens a menu, Esc leaves it).
void FormView::highlightMenuBar() {
    for (QEvent::Type type : {QEvent::ShortcutOverride, QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent alt(type, Qt::Key_Alt,
                      type == QEvent::KeyRelease ? Qt::NoModifier : Qt::AltModifier);
        QCoreApplication::sendEvent(this, &alt);
    }
}

// Reached only when the focused control has not taken the key: it takes no text.
bool FormView::pressAccessKey(const QKeyEvent& event) {
    if (event.modifiers() & ~(Qt::ShiftModifier | Qt::AltModifier | Qt::KeypadModifier) ||
        event.text().isEmpty()) {
        return false;
    }
    const QChar letter = event.text().front().toLower();
    for (forms::Control* c : form_.allControls()) {
        if (!forms::kindTraits(c->kind()).pressedByAccessKey ||
            accessKey(drawnCaption(*c)) != letter || !c->showing() || !c->usable()) {
            continue;
        }
        input_.post(c, [c](forms::Application& app) { app.press(*c); });
        return true;
    }
    return false;
}

void FormView::keyPressEvent(QKeyEvent* event) {
    if (openMenu(*event) || pressAccessKey(*event)) {
        event->accept();
        return;
    }
    const char* key = event->key() == Qt::Key_Escape                                    ? "Esc"
                      : event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ? "Enter"
                                                                                        : nullptr;
    if (!key || event->modifiers() & ~Qt::KeypadModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    forms::Form& form = form_;
    input_.post(nullptr, [&form, key](forms::Application& app) { app.key(form, key); });
    event->accept();
}

}  // namespace qtui

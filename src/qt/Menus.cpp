#include "qt/Menus.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "qt/Style.h"
#include "qt/Translation.h"

namespace qtui {

namespace {

// One menu item: its action in the bar or in a menu, and the menu of its own items, if it has any.
class MenuView : public View {
public:
    MenuView(forms::MenuItem& item, QAction* action, QMenu* menu, Input& input)
        : item_(&item), action_(action), menu_(menu) {
        item_->view = this;
        if (!action_) return;
        QObject::connect(action_, &QAction::triggered, [this, &input] {
            if (!item_) return;
            forms::MenuItem& item = *item_;
            input.post(&item, [&item](forms::Application& app) { app.pickMenu(item); });
        });
        sync(kAllProps);
    }
    ~MenuView() override {
        if (item_) item_->view = nullptr;
    }
    MenuView(const MenuView&) = delete;
    MenuView& operator=(const MenuView&) = delete;

    // The menus own their views: a destroyed item's view only forgets it.
    void release() override { item_ = nullptr; }

    void sync(Props) override {
        if (!action_ || !item_) return;
        action_->setSeparator(item_->isSeparator());
        action_->setText(item_->isSeparator() ? QString() : drawnCaption(*item_));
        action_->setEnabled(item_->enabled());
        action_->setVisible(item_->visible());
        action_->setCheckable(item_->checked());
        action_->setChecked(item_->checked());
        action_->setShortcut(QKeySequence(toQt(item_->shortcut())));
    }

    QMenu* menu() const { return menu_; }

private:
    forms::MenuItem* item_;
    QAction* action_;
    QMenu* menu_;
};

// Adds the items under `parent` to a menu or the bar, submenus for the items that have items of
// their own.
template <class Menu>
void addItems(forms::MenuItem& parent, Menu& into, Input& input, MenuViews& views) {
    for (forms::MenuItem* item : parent.items()) {
        if (item->items().empty()) {
            views.push_back(
                std::make_unique<MenuView>(*item, into.addAction(QString()), nullptr, input));
            continue;
        }
        QMenu* sub = into.addMenu(QString());
        views.push_back(std::make_unique<MenuView>(*item, sub->menuAction(), sub, input));
        addItems(*item, *sub, input, views);
    }
}

}  // namespace

void buildMenuBar(forms::MenuItem& root, QMenuBar& bar, Input& input, MenuViews& views) {
    addItems(root, bar, input, views);
}

QMenu* buildPopup(forms::MenuItem& root, QWidget& owner, Input& input, MenuViews& views) {
    auto* menu = new QMenu(&owner);
    views.push_back(std::make_unique<MenuView>(root, nullptr, menu, input));
    addItems(root, *menu, input, views);
    return menu;
}

QMenu* popupOf(const forms::MenuItem& root) {
    auto* view = static_cast<MenuView*>(viewOf(root));
    return view ? view->menu() : nullptr;
}

}  // namespace qtui

// Main and popup menus: a Qt action per menu item, kept in step with the item; picking an item,
// with the mouse or by its shortcut, posts the pick of that item.
#pragma once

#include <memory>
#include <vector>

#include "forms/Controls.h"
#include "qt/View.h"

class QMenu;
class QMenuBar;
class QWidget;

namespace qtui {

using MenuViews = std::vector<std::unique_ptr<View>>;

// The items under `root` as the bar's menus; a top-level item without items acts on the bar.
void buildMenuBar(forms::MenuItem& root, QMenuBar& bar, Input& input, MenuViews& views);
// The items under `root` as a popup menu owned by `owner`.
QMenu* buildPopup(forms::MenuItem& root, QWidget& owner, Input& input, MenuViews& views);
// A popup menu's Qt menu, once its form's view is built.
QMenu* popupOf(const forms::MenuItem& root);

}  // namespace qtui

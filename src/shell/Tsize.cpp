/*
 * A small dialog that shows the main window's height and width as text and writes the edited
 * numbers back to it. It can be applied repeatedly, since only Button2 calls close.
 */
#include "shell/Tsize.h"

#include "game/Binding.h"
#include "game/Windows.h"
#include "state/Fields.h"
#include "state/NumberText.h"

namespace game {

Tsize::Tsize(Windows& windows) : Form(windows.app(), "size"), windows_(windows) {
    setCaption("Установка размера");
    setBounds({206, 140, 351, 137});
    design(Label1, "ВЫСОТА", {36, 6, 46, 13});
    design(Edit1, "", {104, 5, 121, 21});
    design(Label2, "ШИРИНА", {36, 30, 47, 13});
    design(Edit2, "", {104, 29, 121, 21});
    design(Button1, "Установить", {75, 61, 75, 25});
    design(Button2, "Закрыть", {148, 61, 75, 25});
    bind({
        {"Button1Click", Button1, [this] { applySize(); }},
        {"Button2Click", Button2, [this] { close(); }},
    });
}

// The fields are filled before showModal, which holds the caller until the window closes. A window
// 300 high and 400 wide shows "300" above "400".
void Tsize::openWith(int height, int width) {
    Edit1.setCaption(state::toText(height));
    Edit2.setCaption(state::toText(width));
    showModal();
}

// The height first: a bad width fails after the height has been applied.
void Tsize::applySize() {
    windows_.mainWindow().setHeight(state::readNumber(Edit1));
    windows_.mainWindow().setWidth(state::readNumber(Edit2));
}

}  // namespace game

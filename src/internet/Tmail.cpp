/*
 * Wires three buttons around one label: the first shows it, the second hides it and opens the
 * sending window, the third closes the mailbox.
 */
#include "internet/Tmail.h"

#include "game/Binding.h"
#include "game/Windows.h"

namespace game {

Tmail::Tmail(Windows& windows) : Form(windows.app(), "mail"), windows_(windows) {
    setCaption("електронная почта");
    setBounds({182, 215, 496, 137});
    design(Label1, "Писем нет", {213, 44, 54, 13});
    // Lets the label outgrow its design width of 54 when its text is longer than the default.
    Label1.setAutoSize(true);
    design(Button1, "Входящие", {7, 10, 75, 25});
    design(Button2, "Исходящие", {6, 40, 75, 25});
    design(Button3, "Выход", {6, 72, 75, 25});
    bind({
        {"Button1Click", Button1, [this] { Label1.show(); }},
        {"Button2Click", Button2,
         [this] {
             Label1.hide();
             windows_.open(WindowId::create1);
         }},
        {"Button3Click", Button3, [this] { close(); }},
    });
}

}  // namespace game

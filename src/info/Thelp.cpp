/*
 * Builds the help window and refills its memo from a data file on activation.
 */
#include "info/Thelp.h"

#include "game/Addresses.h"
#include "game/Windows.h"
#include "state/TextFile.h"

namespace game {

Thelp::Thelp(Windows& windows) : Form(windows.app(), "help"), windows_(windows) {
    setCaption("help");
    setBounds({223, 136, 323, 239});

    design(Label1, "О программе ЗУБРИКС", {86, 0, 106, 13});
    Memo1.setBounds({29, 14, 260, 179});
    Memo1.setReadOnly(true);
    Memo1.setScrollBar(true);
    Memo1.setWordWrap(true);
    design(OvcURL1, "Страничка программы", {100, 192, 115, 13});
    OvcURL1.setAddress(kProgramPage);

    onActivate = [this] { FormActivate(); };
}

// A missing file leaves the help empty; nothing else depends on it.
void Thelp::FormActivate() {
    // Cleared before the read, so that a failed reload cannot leave the text of an earlier
    // opening.
    Memo1.setLines({});
    std::string problem;
    auto text = state::readDataFile("help.txt", &problem);
    if (!text) {
        // The reader's own reason goes to warn(), the fixed message to error(); returning here
        // keeps the empty result from being dereferenced below.
        windows_.app().warn(problem);
        windows_.app().error("Не вижу файла help.txt");
        return;
    }
    Memo1.setText(*text);
}

}  // namespace game

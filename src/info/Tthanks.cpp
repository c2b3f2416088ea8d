/*
 * Lays out seven lines of text from one table, then a button whose handler shows one more message
 * and closes the window. All of the layout happens in the constructor; afterwards only the
 * button's handler runs.
 */
#include "info/Tthanks.h"

#include "game/Binding.h"
#include "game/Lettering.h"
#include "game/Windows.h"

namespace game {

namespace {
constexpr int kLineLeft = 10;
constexpr int kLineHeight = 20;
}  // namespace

Tthanks::Tthanks(Windows& windows) : Form(windows.app(), "thanks"), windows_(windows) {
    setCaption("Благодарности");
    setBounds({207, 108, 318, 173});

    struct Line {
        forms::Label& label;
        const char* text;
        // Tops step by 16 while each line is 20 high, so neighbouring boxes overlap by 4: the
        // first spans 10 to 30 and the second starts at 26. A new line at the end would take top
        // 122 and run into the button, whose top is 117.
        int top;
        int width;
    };
    const Line lines[] = {
        {OvcRotatedLabel1, "Огромная благодарность всем тем,кто помогал мне ", 10, 279},
        {OvcRotatedLabel2, "создавать эту игру", 26, 130},
        {OvcRotatedLabel3, "А в частности", 42, 87},
        {OvcRotatedLabel4, "Брыксу", 58, 55},
        {OvcRotatedLabel5, "Зыке", 74, 31},
        {OvcRotatedLabel6, "Пафнутию Зубриковичу", 90, 167},
        {OvcRotatedLabel7, "и другим", 106, 55},
    };
    for (const Line& line : lines) {
        designLine(line.label, line.text, {kLineLeft, line.top, line.width, kLineHeight});
    }
    design(Button1, "Закрыть", {118, 117, 75, 25});
    bind({
        // The window closes only once the thanks have been confirmed.
        {"Button1Click", Button1,
         [this] {
             windows_.app().plain("Еще раз всем СПАСИБО!!!");
             close();
         }},
    });
}

}  // namespace game

/*
 * Fills the author window at construction from a small table of lettered lines, then adds a
 * heading and a mail link with its subject already set.
 */
#include "info/Tmail_author.h"

#include <string>

#include "game/Addresses.h"
#include "game/Lettering.h"
#include "game/Windows.h"

namespace game {

Tmail_author::Tmail_author(Windows& windows) : Form(windows.app(), "mail_author") {
    setCaption("комментарий к игре");
    setBounds({266, 214, 277, 167});

    // The label is held by reference, so the loop below designs the form's own members.
    struct Line {
        forms::Label& label;
        const char* text;
        forms::Rect bounds;
    };
    const Line lines[] = {
        {OvcRotatedLabel1, "Об авторе:", {80, 1, 130, 20}},
        {OvcRotatedLabel2, "Автор: Зубрикс Зорвикович", {8, 25, 209, 20}},
        {OvcRotatedLabel3, "Живу в городе Зубрийске, учусь в 9 \"Б\" классе", {8, 41, 241, 20}},
        {OvcPictureLabel1, "Увлекаюсь  программированием и web-дизайном", {8, 57, 257, 20}},
    };
    for (const Line& line : lines) designLine(line.label, line.text, line.bounds);
    design(OvcLabel1, "Пишите", {67, 82, 150, 35});
    OvcLabel1.setFont(kHeadingFont);
    design(OvcURL1, "Написать", {94, 120, 49, 13});
    // The subject follows `?` as the link's query, so kAuthorMailLink must not carry a query of
    // its own.
    OvcURL1.setAddress(std::string(kAuthorMailLink) + "?subject=комментарий к игре");
}

}  // namespace game

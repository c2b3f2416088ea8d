// Message boxes and system dialogs of the real window, none of them blocking: each is shown
// application-modal above the window it came from (qt/Owner.h), so the windows beneath take no
// input while every timer keeps running, and its answer is posted to the game, which closes it.
// Each keeps the size it opens with (within the screen): none can be resized or maximised.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "forms/Application.h"
#include "qt/View.h"

#include <QString>

class QDialog;

namespace qtui {

class PopupView;

class Popups {
public:
    explicit Popups(Input& input);
    ~Popups();
    Popups(const Popups&) = delete;
    Popups& operator=(const Popups&) = delete;

    void open(forms::MessageBox& box);
    void close(forms::MessageBox& box);
    void open(forms::Dialog& dialog);
    void close(forms::Dialog& dialog);
    // The game has read or written the file chosen in a file dialog: the dialogs open there now.
    void fileUsed(const std::string& path);

    // Shows again a box or dialog that Qt has taken down while the game still waits for its
    // answer (an answer that came too late for it).
    void reshowHidden();
    void hideAll();

private:
    void show(QDialog* widget, forms::PlatformView*& view);
    void close(forms::PlatformView*& view);

    Input& input_;
    std::vector<std::unique_ptr<PopupView>> open_;
    // The file dialogs open in the folder of the file last read or written through one in this
    // run (a failed save or load leaves it); at first in the player's own saved-games folder
    // ($XDG_DATA_HOME/zubrix/saves), made when needed.
    QString fileFolder_;
};

}  // namespace qtui

// Qt's application and its connection to the display, made as a desktop expects of the game.
//
// - The platform, unless QT_QPA_PLATFORM chooses one: X11 first (through XWayland on a Wayland
//   desktop, which keeps the windows where the game puts them), then, on a Wayland desktop
//   (WAYLAND_DISPLAY set), Wayland itself where no X server answers.
// - The application carries the name of its desktop entry, so that docks and task bars match its
//   windows to the entry and its icon.
// - When no display can be opened the program ends with status 1 and one line on standard error
//   that says so and what plays without a display, instead of Qt's abort. Qt's messages while the
//   display opens are held back until it has opened.
#pragma once

#include <QApplication>
#include <memory>
#include <vector>

namespace app {

class Display {
public:
    Display(int argc, char** argv);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

private:
    std::vector<char*> args_;
    int argc_;
    std::unique_ptr<QApplication> qt_;
};

}  // namespace app

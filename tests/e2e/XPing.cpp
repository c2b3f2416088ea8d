// Asks an X window's client whether it still answers: sends it the window manager's ping
// (_NET_WM_PING) and waits for the answer the client relays to the root window.
// Usage: zubrix_xping WINDOW_ID [SECONDS]. Exit 0 when answered in time, 1 when not, 2 when the
// display or the window is not there.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <chrono>
#include <cstdlib>
#include <string>

namespace {

bool isPong(const XEvent& e, Atom protocols, Atom ping, Window window, Time stamp) {
    return e.type == ClientMessage && e.xclient.message_type == protocols &&
           static_cast<Atom>(e.xclient.data.l[0]) == ping &&
           static_cast<Time>(e.xclient.data.l[1]) == stamp &&
           static_cast<Window>(e.xclient.data.l[2]) == window;
}

// The window went away meanwhile: nothing to ask.
int windowGone(Display*, XErrorEvent*) { std::_Exit(2); }

// 0 when the window's client answers within `seconds`, 1 when not.
int ping(Display* display, Window window, double seconds) {
    const Window root = DefaultRootWindow(display);
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(display, "_NET_WM_PING", False);
    // The client relays the answer to the root window for its structure notifications.
    XSelectInput(display, root, StructureNotifyMask);

    const Time stamp = 4242;
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = window;
    e.xclient.message_type = protocols;
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(ping);
    e.xclient.data.l[1] = static_cast<long>(stamp);
    e.xclient.data.l[2] = static_cast<long>(window);
    XSendEvent(display, window, False, NoEventMask, &e);
    XSync(display, False);

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    pollfd fd{ConnectionNumber(display), POLLIN, 0};
    while (std::chrono::steady_clock::now() < deadline) {
        while (XPending(display) > 0) {
            XEvent reply;
            XNextEvent(display, &reply);
            if (isPong(reply, protocols, ping, window, stamp)) return 0;
        }
        poll(&fd, 1, 50);
    }
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const Window window = std::strtoul(argv[1], nullptr, 0);
    const double seconds = argc > 2 ? std::atof(argv[2]) : 5.0;
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 2;
    XSetErrorHandler(windowGone);
    const int answered = ping(display, window, seconds);
    XCloseDisplay(display);
    return answered;
}

// Starts a program on the X display and measures, from outside, how long it takes until a window
// with the given title is mapped (shown), then the program's peak memory (VmHWM) SETTLE_MS later.
// Then it ends the program. Prints "startup_ms=N vmhwm_kb=N".
//   window_watch TITLE SETTLE_MS PROGRAM [ARGS...]
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <thread>

#include "ProcStat.h"

namespace {

using Clock = std::chrono::steady_clock;

// The window's title as the program set it (_NET_WM_NAME, UTF-8), or WM_NAME.
std::string titleOf(Display* display, Window window) {
    static const Atom netWmName = XInternAtom(display, "_NET_WM_NAME", False);
    static const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    for (Atom property : {netWmName, static_cast<Atom>(XA_WM_NAME)}) {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        const Atom wanted = property == netWmName ? utf8 : AnyPropertyType;
        if (XGetWindowProperty(display, window, property, 0, 1024, False, wanted, &type, &format,
                               &count, &after, &data) == Success &&
            data != nullptr) {
            std::string title(reinterpret_cast<char*>(data), count);
            XFree(data);
            if (!title.empty()) return title;
        }
    }
    return "";
}

bool alive(pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, WNOHANG) == 0;
}

// The measurement is over: no need for a graceful end (SDL turns SIGTERM into a quit request
// that the game does not read).
void end(pid_t pid) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// Waits until a mapped window has the title; false when the program ended or 30 s passed.
bool waitForWindow(Display* display, pid_t pid, const std::string& wanted) {
    std::set<Window> mapped;
    const auto deadline = Clock::now() + std::chrono::seconds(30);
    while (Clock::now() < deadline) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            Window window = 0;
            if (event.type == MapNotify) {
                window = event.xmap.window;
                mapped.insert(window);
                // The title may come after the window is mapped: watch its properties too.
                XSelectInput(display, window, PropertyChangeMask);
            } else if (event.type == PropertyNotify && mapped.count(event.xproperty.window)) {
                window = event.xproperty.window;
            } else if (event.type == UnmapNotify) {
                mapped.erase(event.xunmap.window);
            }
            if (window != 0 && titleOf(display, window) == wanted) return true;
        }
        if (!alive(pid)) return false;
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        poll(&fd, 1, 5);
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s TITLE SETTLE_MS PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const std::string title = argv[1];
    const int settleMs = std::atoi(argv[2]);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "%s: no X display\n", argv[0]);
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[3], argv + 3);
        std::perror(argv[3]);
        _exit(127);
    }
    if (!waitForWindow(display, pid, title)) {
        std::fprintf(stderr, "%s: no window \"%s\" from %s\n", argv[0], title.c_str(), argv[3]);
        end(pid);
        return 1;
    }
    const double startupMs =
        std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
    const long peakKb = bench::peakMemoryKb(pid);
    end(pid);
    std::printf("startup_ms=%.1f vmhwm_kb=%ld\n", startupMs, peakKb);
    return 0;
}

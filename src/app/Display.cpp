/*
 * The constructor picks the platform arguments, then creates the Qt application with a message
 * handler of its own in place. That handler stores ordinary messages and turns a fatal one about
 * the platform plugin into a single line and exit status 1. Once the application exists, the
 * former handler returns and the stored messages are printed.
 */
#include "app/Display.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <utility>

namespace app {

namespace {

// Writable arrays because argv holds char*, and static ones because Qt keeps using the argument
// array after the constructor.
char kPlatformOption[] = "-platform";
char kX11[] = "xcb";
char kX11ThenWayland[] = "xcb;wayland";

// Shared through globals because Qt takes the handler as a plain function pointer, which can carry
// no state.
QStringList heldMessages;
QtMessageHandler qtHandler = nullptr;

// The value of an environment variable, empty when it is unset.
std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// What the user is told when no platform opens.
std::string noDisplay() {
    const std::string x11 = variable("DISPLAY");
    const std::string wayland = variable("WAYLAND_DISPLAY");
    std::string line = "zubrix: cannot open the display ";
    line += x11.empty() ? "(DISPLAY is not set)" : '"' + x11 + '"';
    if (!wayland.empty()) line += " nor the Wayland display \"" + wayland + '"';
    if (heldMessages.join('\n').contains(QStringLiteral("could not find the Qt platform plugin "
                                                        "\"wayland\""),
                                         Qt::CaseInsensitive)) {
        line += " and Qt has no Wayland platform plugin (Debian's qt6-wayland)";
    }
    return line + "; zubrix --headless FILE plays without one";
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg && text.contains(QStringLiteral("platform plugin"))) {
        std::cerr << noDisplay() << std::endl;
        std::_Exit(1);
    }
    if (type == QtFatalMsg) {
        if (qtHandler) qtHandler(type, context, text);
        // A fatal message must not return to Qt, whether or not the former handler ended the
        // program.
        std::abort();
    }
    heldMessages.append(qFormatLogMessage(type, context, text));
}

}  // namespace

Display::Display(int argc, char** argv) : args_(argv, argv + argc) {
    // Wayland only on a Wayland desktop: its library would tell of its own failure otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        char* platforms = qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ? kX11 : kX11ThenWayland;
        // Goes right after the program's name, so argv must hold at least that.
        args_.insert(args_.begin() + 1, {kPlatformOption, platforms});
    }
    // Counted before the closing null is added, as argc leaves it out. QApplication keeps a
    // reference to argc_ and uses the array, so both are members and args_ must not grow from here
    // on.
    argc_ = static_cast<int>(args_.size());
    args_.push_back(nullptr);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zubrix.Zubrix"));
    qtHandler = qInstallMessageHandler(holdMessage);
    qt_ = std::make_unique<QApplication>(argc_, args_.data());
    qInstallMessageHandler(qtHandler);
    for (const QString& message : std::exchange(heldMessages, {})) {
        std::cerr << message.toStdString() << '\n';
    }
}

// Members go in reverse order, so the application is destroyed before the arguments it refers to.
Display::~Display() = default;

}  // namespace app

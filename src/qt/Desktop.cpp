#include "qt/Desktop.h"

#include <fcntl.h>
#include <linux/cdrom.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <initializer_list>

#include <QApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QUrl>

namespace qtui {

namespace {

const char* const kCdDrives[] = {"/dev/cdrom", "/dev/sr0"};

// The first of the programs found on PATH, or the empty text.
QString firstOnPath(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!path.isEmpty()) return path;
    }
    return {};
}

// Without a shell and without waiting.
bool start(const QString& path, const QStringList& arguments) {
    return !path.isEmpty() && QProcess::startDetached(path, arguments);
}

}  // namespace

// The platform's own handler first; where the window system offers none (an offscreen or
// minimal one), the desktop's opener.
bool openAddress(const std::string& address) {
    QString text = QString::fromStdString(address);
    return QDesktopServices::openUrl(QUrl(text)) || start(firstOnPath({"xdg-open"}), {text});
}

bool launchProgram(const std::string& program) {
    return program == "calc" && start(firstOnPath({"gnome-calculator", "kcalc", "qalculate-gtk",
                                                   "galculator", "mate-calc", "xcalc"}),
                                      {});
}

void sendCdCommand(const std::string& command) {
    unsigned long request = 0;
    if (command == "Set cdaudio door open wait") {
        request = CDROMEJECT;
    } else if (command == "Set cdaudio door close wait") {
        request = CDROMCLOSETRAY;
    } else {
        return;
    }
    for (const char* drive : kCdDrives) {
        int fd = ::open(drive, O_RDONLY | O_NONBLOCK);
        if (fd < 0) continue;
        ::ioctl(fd, request, 0);  // the tray moves before it returns; a failure is ignored
        ::close(fd);
        return;
    }
}

void beep() { QApplication::beep(); }

}  // namespace qtui

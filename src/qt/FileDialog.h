// The game's open and save dialogs: Qt's own file dialog (not the desktop's), in Russian as the
// game is, with every column as wide as its texts and the sizes and dates written the Russian way
// whatever the process's locale. It neither adds an extension nor asks before replacing a file,
// and it never reads a file to choose its icon or its type, so that a folder where reading a file
// waits for ever (/proc/kmsg) cannot stall the game's only thread.
#pragma once

#include <QFileDialog>
#include <QString>

namespace qtui {

class FileDialog : public QFileDialog {
public:
    // `filter` in Qt's form ("All (*)"); `folder`: where the dialog opens.
    FileDialog(const QString& title, const QString& folder, const QString& filter, bool save);
};

}  // namespace qtui

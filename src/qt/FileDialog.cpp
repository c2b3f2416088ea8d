#include "qt/FileDialog.h"

#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QTreeView>

#include "qt/Translation.h"

namespace qtui {

namespace {

// Icons and types from a file's name and kind alone (Qt's own provider reads a file's first bytes
// to guess its type): a drive, a folder, or a file of the type its extension names.
class FileKinds : public QFileIconProvider {
public:
    using QFileIconProvider::icon;

    QIcon icon(const QFileInfo& info) const override {
        if (info.isRoot()) return icon(Drive);
        return icon(info.isDir() ? Folder : File);
    }

    QString type(const QFileInfo& info) const override {
        if (info.isDir()) return dialogText("Папка с файлами");
        const QString suffix = info.suffix().toUpper();
        return suffix.isEmpty() ? dialogText("Файл") : dialogText("Файл «%1»").arg(suffix);
    }
};

// One for every dialog, as Qt takes no ownership of it; it outlives the dialogs.
FileKinds& fileKinds() {
    static auto* kinds = new FileKinds;
    return *kinds;
}

enum Column { kName, kSize, kType, kModified };

// The list's sizes and dates as a system of the window's language writes them ("7 КБ",
// "25.12.2026 08:16"; "7 KB", "12/25/26 8:16 AM"): Qt's list writes them in the process's locale,
// the C locale where the game is started from a script.
class WindowColumns : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files ||
            (index.column() != kSize && index.column() != kModified)) {
            return QIdentityProxyModel::data(index, role);
        }
        const QModelIndex source = mapToSource(index);
        const QLocale locale = windowLocale();
        if (index.column() == kModified) {
            return locale.toString(files->lastModified(source), QLocale::ShortFormat);
        }
        if (files->isDir(source)) return QString();
        // Whole kilobytes, rounded up, as the classic file list counts them.
        constexpr qint64 kKilobyte = 1024;
        return dialogText("%1 КБ").arg(
            locale.toString((files->size(source) + kKilobyte - 1) / kKilobyte));
    }
};

}  // namespace

FileDialog::FileDialog(const QString& title, const QString& folder, const QString& filter,
                       bool save)
    : QFileDialog(nullptr, title) {
    // The widgets first: the icon provider and the proxy go to the dialog's own list.
    setOption(DontUseNativeDialog);
    setIconProvider(&fileKinds());
    setProxyModel(new WindowColumns(this));
    setOption(DontConfirmOverwrite);
    setAcceptMode(save ? AcceptSave : AcceptOpen);
    setFileMode(save ? AnyFile : ExistingFile);
    setNameFilter(filter);
    setDirectory(folder);
    if (auto* list = findChild<QTreeView*>(QStringLiteral("treeView"))) {
        list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    }
}

}  // namespace qtui

// System dialogs: shown without blocking, application-modal, and answered through the loop.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSettings>
#include <QSizeGrip>
#include <QStandardPaths>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <functional>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include "QtRig.h"
#include "Speaking.h"
#include "app/Game.h"
#include "shell/Tmain.h"

namespace {

template <class D>
D* openDialog() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* d = qobject_cast<D*>(w); d && d->isVisible()) return d;
    }
    return nullptr;
}

TEST(DialogTest, FileDialogIsTheGamesOwnAndAnswersWithThePickedFile) {
    qttest::Rig rig;
    QTemporaryFile saved;
    ASSERT_TRUE(saved.open());
    forms::Dialog dialog;
    dialog.kind = forms::Dialog::Kind::Open;
    dialog.title = "Загрузка";
    dialog.filter = "All|*.*";
    QTimer::singleShot(100, [&] {
        QFileDialog* files = openDialog<QFileDialog>();
        ASSERT_NE(files, nullptr);
        EXPECT_EQ(files->windowTitle(), "Загрузка");
        EXPECT_EQ(files->nameFilters(), QStringList{"All (*)"});
        EXPECT_TRUE(files->testOption(QFileDialog::DontUseNativeDialog));
        EXPECT_EQ(files->windowModality(), Qt::ApplicationModal);
        // The player types the file's name and presses Enter.
        auto* name = files->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        name->setText(saved.fileName());
        QTest::keyClick(name, Qt::Key_Return);
    });
    EXPECT_TRUE(rig.app.runDialog(dialog));
    EXPECT_EQ(QString::fromStdString(dialog.fileName), saved.fileName());
}

TEST(DialogTest, FontDialogGivesBackTheFontItWasOpenedOn) {
    qttest::Rig rig;
    forms::Dialog dialog;
    dialog.kind = forms::Dialog::Kind::Font;
    dialog.font = {"Courier", 11, true, false, true, false, forms::clTeal, forms::kRussianCharset};
    QTimer::singleShot(100, [] {
        QDialog* chooser = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(chooser, nullptr);
        chooser->accept();
    });
    ASSERT_TRUE(rig.app.runDialog(dialog));
    const forms::Font& font = dialog.font;
    EXPECT_EQ(font.family, "Liberation Mono");
    EXPECT_EQ(font.height, 11);
    EXPECT_TRUE(font.bold);
    EXPECT_TRUE(font.underline);
    EXPECT_FALSE(font.italic);
    EXPECT_EQ(font.color, forms::clTeal);
    EXPECT_EQ(font.charset, forms::kRussianCharset);
}

// A style picked by its Russian name in the list is the font's style.
TEST(DialogTest, AStylePickedByItsRussianNameIsTheFontsStyle) {
    qttest::Rig rig;
    forms::Dialog dialog;
    dialog.kind = forms::Dialog::Kind::Font;
    dialog.font = {"Courier", 11,    false,          false,
                   false,     false, forms::clBlack, forms::kRussianCharset};
    QTimer::singleShot(100, [] {
        auto* chooser = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(chooser, nullptr);
        for (QListView* list : chooser->findChildren<QListView*>()) {
            const auto* delegate = qobject_cast<QStyledItemDelegate*>(list->itemDelegate());
            for (int row = 0; delegate && row < list->model()->rowCount(); ++row) {
                const QModelIndex item = list->model()->index(row, 0);
                if (delegate->displayText(item.data(), QLocale()) == "Курсив") {
                    list->setCurrentIndex(item);
                }
            }
        }
        chooser->accept();
    });
    ASSERT_TRUE(rig.app.runDialog(dialog));
    EXPECT_TRUE(dialog.font.italic);
    EXPECT_FALSE(dialog.font.bold);
    EXPECT_EQ(dialog.font.family, "Liberation Mono");
}

// Esc where the focus is, in the font lists too, cancels the whole font dialog.
TEST(DialogTest, EscInTheFontListsCancelsTheFontDialog) {
    qttest::Rig rig;
    forms::Dialog dialog;
    dialog.kind = forms::Dialog::Kind::Font;
    QTimer::singleShot(100, [] {
        auto* fonts = QApplication::activeModalWidget()->findChild<QFontDialog*>();
        ASSERT_NE(fonts, nullptr);
        QTest::keyClick(fonts->focusWidget() ? fonts->focusWidget() : fonts, Qt::Key_Escape);
    });
    EXPECT_FALSE(rig.app.runDialog(dialog));
}

TEST(DialogTest, ACancelledDialogAnswersNothing) {
    qttest::Rig rig;
    forms::Dialog dialog;
    dialog.kind = forms::Dialog::Kind::Color;
    dialog.color = forms::clRed;
    QTimer::singleShot(100,
                       [] { qobject_cast<QDialog*>(QApplication::activeModalWidget())->reject(); });
    EXPECT_FALSE(rig.app.runDialog(dialog));
    EXPECT_EQ(dialog.color, forms::clRed);
}

// Qt's own settings (the file dialog's history) go to one folder under the game's cache folder,
// the same for every run: none is made in the temporary folder.
TEST(DialogTest, QtSettingsGoUnderTheCacheFolder) {
    QTemporaryDir cache;
    ASSERT_TRUE(cache.isValid());
    const QByteArray before = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
    {
        qttest::Rig rig;
        QSettings settings(QSettings::UserScope, QStringLiteral("QtProject"));
        EXPECT_EQ(QFileInfo(settings.fileName()).path(), cache.path() + "/zubrix/qt");
    }
    qputenv("XDG_CACHE_HOME", before);
}

// The file dialogs open in the player's saved-games folder, made on demand, then in the folder of
// the file last saved or loaded: a save that failed (no such folder, as /proc refuses a file)
// leaves the dialogs where they were.
TEST(DialogTest, FileDialogsOpenWhereAGameWasLastSavedOrLoaded) {
    QTemporaryDir data;
    QTemporaryDir elsewhere;
    ASSERT_TRUE(data.isValid() && elsewhere.isValid());
    const QByteArray before = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    qttest::Rig rig;
    game::Game game{rig.app};
    // The main window's rules without the window: no window shown, no clock, no timer.
    game::Tmain& main = rig.add<game::Tmain>(game);
    struct Case {
        forms::MenuItem& item;  // save or load
        QString opensIn;
        QString answer;
    };
    // A failed save's error box is answered as soon as it is up.
    QTimer errors;
    QObject::connect(&errors, &QTimer::timeout, [] {
        if (auto* box = openDialog<QMessageBox>()) box->accept();
    });
    errors.start(20);
    const QString saves = data.path() + "/zubrix/saves";
    const Case cases[] = {
        {main.N19, saves, elsewhere.path() + "/first.sav"},
        {main.N19, elsewhere.path(), elsewhere.path() + "/no-folder/second.sav"},  // fails
        {main.N18, elsewhere.path(), elsewhere.path() + "/first.sav"},
        {main.N19, elsewhere.path(), saves + "/third.sav"},
        {main.N18, saves, saves + "/third.sav"},
    };
    for (const Case& c : cases) {
        QTimer::singleShot(100, [&c] {
            QFileDialog* files = openDialog<QFileDialog>();
            ASSERT_NE(files, nullptr);
            EXPECT_EQ(files->directory().absolutePath(), c.opensIn) << c.answer.toStdString();
            auto* name = files->findChild<QLineEdit*>("fileNameEdit");
            name->setText(c.answer);
            QTest::keyClick(name, Qt::Key_Return);
        });
        rig.app.dispatch(c.item.onClick);
    }
    EXPECT_TRUE(QFileInfo(saves).isDir());
    qputenv("XDG_DATA_HOME", before);
}

// Qt's own texts are Russian, and its settings stay out of the player's configuration folder.
TEST(DialogTest, QtSpeaksRussianAndKeepsItsSettingsForTheRun) {
    qttest::Rig rig;
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Отмена");
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString used = QSettings(QSettings::UserScope, QStringLiteral("QtProject")).fileName();
    EXPECT_FALSE(used.startsWith(config)) << used.toStdString();
}

// A dialog of the given kind opened with the game's filter; `look` runs on the Qt dialog once it
// is up, and answers it.
void openAndLook(qttest::Rig& rig, forms::Dialog::Kind kind,
                 const std::function<void(QDialog&)>& look) {
    forms::Dialog dialog;
    dialog.kind = kind;
    dialog.filter = "All|*.*";
    dialog.font = {"Courier", 11,    false,         false,
                   false,     false, forms::clTeal, forms::kRussianCharset};
    QTimer::singleShot(100, [&look] {
        auto* open = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(open, nullptr);
        look(*open);
        open->reject();
    });
    rig.app.runDialog(dialog);
}

// The texts a dialog writes of its own: title, labels, group titles, buttons and their hints,
// column headings (not what it lists: names of files, fonts, folders).
QStringList ownTexts(const QDialog& dialog) {
    QStringList texts{dialog.windowTitle()};
    for (const QLabel* label : dialog.findChildren<QLabel*>()) texts << label->text();
    for (const QGroupBox* group : dialog.findChildren<QGroupBox*>()) texts << group->title();
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        texts << button->text() << button->toolTip();
    }
    for (const QHeaderView* header : dialog.findChildren<QHeaderView*>()) {
        for (int i = 0; header->model() && i < header->count(); ++i) {
            texts << header->model()->headerData(i, header->orientation()).toString();
        }
    }
    texts.removeAll(QString());
    return texts;
}

QStringList withLatinLetters(const QStringList& texts) {
    static const QRegularExpression kLatin(QStringLiteral("[A-Za-z]"));
    // Words that a Russian system writes in Latin letters as well.
    static const QStringList kKept{QStringLiteral("OK"), QStringLiteral("&HTML:")};
    QStringList found;
    for (const QString& text : texts) {
        if (text.contains(kLatin) && !kKept.contains(text)) found << text;
    }
    return found;
}

// Every text Qt's dialogs write of their own is Russian: the font dialog's colour names, its
// writing system and its sample too.
TEST(DialogTest, TheDialogsSpeakRussian) {
    qttest::Rig rig;
    for (auto kind : {forms::Dialog::Kind::Open, forms::Dialog::Kind::Save,
                      forms::Dialog::Kind::Font, forms::Dialog::Kind::Color}) {
        openAndLook(rig, kind, [kind](QDialog& open) {
            EXPECT_EQ(withLatinLetters(ownTexts(open)), QStringList())
                << static_cast<int>(kind) << ": " << ownTexts(open).join(" | ").toStdString();
        });
    }
    openAndLook(rig, forms::Dialog::Kind::Font, [](QDialog& open) {
        QStringList choices;
        for (const QComboBox* box : open.findChildren<QComboBox*>()) {
            for (int i = 0; i < box->count(); ++i) choices << box->itemText(i);
        }
        EXPECT_EQ(withLatinLetters(choices), QStringList()) << choices.join(" | ").toStdString();
        EXPECT_TRUE(choices.contains("Бордовый") && choices.contains("Любая"));
        const auto* system = open.findChild<QFontDialog*>()->findChild<QComboBox*>();
        EXPECT_EQ(system->currentText(), "Кириллица");
        // The styles of the font (Regular, Bold, Italic, Bold Italic) where they are drawn: in
        // the lists and in the boxes above them.
        QStringList drawn;
        for (const QListView* list : open.findChildren<QListView*>()) {
            const auto* delegate = qobject_cast<QStyledItemDelegate*>(list->itemDelegate());
            for (int row = 0; delegate && row < list->model()->rowCount(); ++row) {
                drawn << delegate->displayText(list->model()->index(row, 0).data(), QLocale());
            }
        }
        for (const QLineEdit* edit : open.findChildren<QLineEdit*>()) drawn << edit->text();
        for (const char* english : {"Regular", "Bold", "Italic", "Bold Italic"}) {
            EXPECT_FALSE(drawn.contains(english)) << english;
        }
        EXPECT_EQ(drawn.count("Обычный"), 2) << drawn.join(" | ").toStdString();
        EXPECT_TRUE(drawn.contains("Полужирный курсив")) << drawn.join(" | ").toStdString();
        const auto* sample = open.findChild<QLineEdit*>("qt_fontDialog_sampleEdit");
        ASSERT_NE(sample, nullptr);
        EXPECT_EQ(withLatinLetters({sample->text()}), QStringList())
            << sample->text().toStdString();
    });
}

// A saved game of 1500 bytes last written on 25.12.2026 at 08:16, in `folder`: its path.
QString writeDatedSave(const QTemporaryDir& folder) {
    QFile saved(folder.filePath("game.sav"));
    EXPECT_TRUE(saved.open(QIODevice::WriteOnly));
    saved.write(QByteArray(1500, 'x'));
    EXPECT_TRUE(saved.flush());
    EXPECT_TRUE(saved.setFileTime(QDateTime(QDate(2026, 12, 25), QTime(8, 16)),
                                  QFileDevice::FileModificationTime));
    return saved.fileName();
}

// The file dialog's list once it shows `count` rows with their details, or null.
QTreeView* fileList(QDialog& open, int count) {
    auto* list = open.findChild<QTreeView*>("treeView");
    if (!list) return nullptr;
    const QAbstractItemModel& rows = *list->model();
    if (!QTest::qWaitFor([&] { return rows.rowCount(list->rootIndex()) == count; })) {
        return nullptr;
    }
    QTest::qWait(100);  // the files' details come after their names
    return list;
}

// The file list: sizes, types and dates as a Russian system writes them, whatever the process's
// locale, and every column as wide as its texts.
TEST(DialogTest, TheFileListWritesSizesAndDatesTheRussianWayInColumnsWideEnough) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString saved = writeDatedSave(folder);
    ASSERT_TRUE(QDir(folder.path()).mkdir("saves"));
    qttest::Rig rig;
    rig.platform.fileUsed(saved.toStdString());
    openAndLook(rig, forms::Dialog::Kind::Open, [](QDialog& open) {
        QTreeView* list = fileList(open, 2);
        ASSERT_NE(list, nullptr);
        const QAbstractItemModel& rows = *list->model();
        const auto text = [&](int row, int column) {
            return rows.index(row, column, list->rootIndex()).data().toString();
        };
        const auto line = [&](int row) {
            QStringList cells;
            for (int column = 0; column < 4; ++column) cells << text(row, column);
            return cells.join(" | ").toStdString();
        };
        // Folders first.
        EXPECT_EQ(line(0), "saves |  | Папка с файлами | " + text(0, 3).toStdString());
        EXPECT_EQ(line(1), "game.sav | 2 КБ | Файл «SAV» | 25.12.2026 08:16");
        for (int row = 0; row < 2; ++row) {
            for (int column = 0; column < rows.columnCount(list->rootIndex()); ++column) {
                const QModelIndex cell = rows.index(row, column, list->rootIndex());
                EXPECT_GE(list->header()->sectionSize(column), list->sizeHintForIndex(cell).width())
                    << cell.data().toString().toStdString();
            }
        }
    });
}

// In the English window the dialogs speak Qt's own English: the font dialog's colours, writing
// system and sample too, and the file list writes sizes, types and dates as an English system
// does.
TEST(DialogTest, TheDialogsSpeakEnglishInTheEnglishWindow) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString saved = writeDatedSave(folder);
    const qttest::Speaking english(qtui::Language::English);
    ASSERT_TRUE(english.loaded);
    qttest::Rig rig;
    static const QRegularExpression kCyrillic(QStringLiteral("\\p{Cyrillic}"));
    for (auto kind : {forms::Dialog::Kind::Open, forms::Dialog::Kind::Save,
                      forms::Dialog::Kind::Font, forms::Dialog::Kind::Color}) {
        openAndLook(rig, kind, [kind](QDialog& open) {
            EXPECT_FALSE(ownTexts(open).join(" ").contains(kCyrillic))
                << static_cast<int>(kind) << ": " << ownTexts(open).join(" | ").toStdString();
        });
    }
    openAndLook(rig, forms::Dialog::Kind::Font, [](QDialog& open) {
        EXPECT_EQ(open.windowTitle(), "Font");
        QStringList choices;
        for (const QComboBox* box : open.findChildren<QComboBox*>()) {
            for (int i = 0; i < box->count(); ++i) choices << box->itemText(i);
        }
        EXPECT_TRUE(choices.contains("Maroon") && choices.contains("Teal"))
            << choices.join(" | ").toStdString();
        EXPECT_EQ(open.findChild<QFontDialog*>()->findChild<QComboBox*>()->currentText(), "Any");
    });
    rig.platform.fileUsed(saved.toStdString());
    openAndLook(rig, forms::Dialog::Kind::Open, [](QDialog& open) {
        QTreeView* list = fileList(open, 1);
        ASSERT_NE(list, nullptr);
        const QAbstractItemModel& rows = *list->model();
        QStringList cells;
        for (int column = 0; column < 4; ++column) {
            cells << rows.index(0, column, list->rootIndex()).data().toString();
        }
        EXPECT_EQ(cells.join(" | "), "game.sav | 2 KB | SAV File | 12/25/26 8:16 AM");
    });
}

// The save dialog takes the name as typed: it asks nothing before replacing a file and adds no
// extension, as the game's own dialogs do (a recording has no answer to such a question).
TEST(DialogTest, TheSaveDialogTakesANameAsTypedWithoutAQuestion) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile existing(folder.filePath("game.sav"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    qttest::Rig rig;
    for (const QString& name : {existing.fileName(), folder.filePath("game")}) {
        forms::Dialog dialog;
        dialog.kind = forms::Dialog::Kind::Save;
        dialog.filter = "All|*.*";
        QTimer::singleShot(100, [&name] {
            auto* edit = openDialog<QFileDialog>()->findChild<QLineEdit*>("fileNameEdit");
            edit->setText(name);
            QTest::keyClick(edit, Qt::Key_Return);
        });
        QTimer::singleShot(400, [] {
            if (auto* question = openDialog<QMessageBox>()) {
                ADD_FAILURE() << "asked: " << question->text().toStdString();
                question->accept();
            }
        });
        EXPECT_TRUE(rig.app.runDialog(dialog));
        EXPECT_EQ(QString::fromStdString(dialog.fileName), name);
    }
}

// Files opened in a folder, as the kernel reports them.
class OpenedFiles {
public:
    explicit OpenedFiles(const QString& folder) : fd_(inotify_init1(IN_NONBLOCK)) {
        inotify_add_watch(fd_, QFile::encodeName(folder).constData(), IN_OPEN);
    }
    ~OpenedFiles() { close(fd_); }
    OpenedFiles(const OpenedFiles&) = delete;
    OpenedFiles& operator=(const OpenedFiles&) = delete;

    QStringList names() const {
        QStringList out;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t got; (got = read(fd_, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len && !(event->mask & IN_ISDIR)) out << QString(event->name);
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return out;
    }

private:
    int fd_;
};

// Opens the open dialog in `folder`, waits until its list shows `rows` entries (at least) with
// all their details, draws it and cancels it.
void browse(qttest::Rig& rig, const QString& folder, int rows) {
    rig.platform.fileUsed(folder.toStdString() + "/any");
    openAndLook(rig, forms::Dialog::Kind::Open, [rows](QDialog& open) {
        auto* list = open.findChild<QTreeView*>("treeView");
        ASSERT_NE(list, nullptr);
        const QAbstractItemModel& model = *list->model();
        EXPECT_TRUE(QTest::qWaitFor([&] { return model.rowCount(list->rootIndex()) >= rows; }));
        QTest::qWait(200);
        list->scrollToBottom();
        open.grab();
    });
}

// The file dialog never reads a file to choose its icon or type: Qt's own guess reads a file's
// first bytes, which in /proc/kmsg waits for ever on the game's only thread.
TEST(DialogTest, TheFileListReadsNoFile) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const char* name : {"notes", "game.sav", "picture.png"}) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Memo1\r\n101\r\n");
    }
    ASSERT_EQ(mkfifo(QFile::encodeName(folder.filePath("pipe")).constData(), 0600), 0);
    qttest::Rig rig;
    OpenedFiles opened(folder.path());
    browse(rig, folder.path(), 3);
    EXPECT_EQ(opened.names().join(' ').toStdString(), "");
}

TEST(DialogTest, TheFileDialogOpensAndClosesInProc) {
    qttest::Rig rig;
    browse(rig, QStringLiteral("/proc"), 20);
}

// A box's or dialog's frame cannot be dragged to another size nor maximised.
void expectFixed(const QDialog& open) {
    EXPECT_EQ(open.minimumSize(), open.size()) << open.windowTitle().toStdString();
    EXPECT_EQ(open.maximumSize(), open.size()) << open.windowTitle().toStdString();
    EXPECT_FALSE(open.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    for (const QSizeGrip* grip : open.findChildren<QSizeGrip*>()) {
        EXPECT_FALSE(grip->isVisibleTo(&open)) << open.windowTitle().toStdString();
    }
}

TEST(DialogTest, BoxesAndDialogsHaveAFixedSize) {
    qttest::Rig rig;
    for (auto kind : {forms::Dialog::Kind::Open, forms::Dialog::Kind::Save,
                      forms::Dialog::Kind::Font, forms::Dialog::Kind::Color}) {
        openAndLook(rig, kind, expectFixed);
    }
    QTimer::singleShot(100, [] {
        auto* box = openDialog<QMessageBox>();
        ASSERT_NE(box, nullptr);
        expectFixed(*box);
        box->accept();
    });
    rig.app.information("Окну преданы стандартные рвзмеры");
}

}  // namespace

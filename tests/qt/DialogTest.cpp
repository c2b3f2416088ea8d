// System dialogs: shown without blocking, application-modal, and answered through the loop.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>

#include "QtRig.h"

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

// The file dialogs open in the player's saved-games folder, made on demand, then in the folder of
// the file last chosen.
TEST(DialogTest, FileDialogsOpenWhereTheLastSavedGameWas) {
    QTemporaryDir data;
    QTemporaryDir elsewhere;
    ASSERT_TRUE(data.isValid() && elsewhere.isValid());
    const QByteArray before = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    qttest::Rig rig;
    struct Case {
        QString opensIn;
        QString answer;
    };
    const QString saves = data.path() + "/zubrix/saves";
    const Case cases[] = {
        {saves, elsewhere.path() + "/first.sav"},
        {elsewhere.path(), saves + "/second.sav"},
        {saves, {}},
    };
    for (const Case& c : cases) {
        forms::Dialog dialog;
        dialog.kind = forms::Dialog::Kind::Save;
        dialog.filter = "All|*.*";
        QTimer::singleShot(100, [&c] {
            QFileDialog* files = openDialog<QFileDialog>();
            ASSERT_NE(files, nullptr);
            EXPECT_EQ(files->directory().absolutePath(), c.opensIn);
            auto* name = files->findChild<QLineEdit*>("fileNameEdit");
            name->setText(c.answer.isEmpty() ? QStringLiteral("third.sav") : c.answer);
            QTest::keyClick(name, Qt::Key_Return);
        });
        EXPECT_TRUE(rig.app.runDialog(dialog));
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

}  // namespace

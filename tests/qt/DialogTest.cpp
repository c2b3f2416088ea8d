// System dialogs: shown without blocking, application-modal, and answered through the loop.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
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

}  // namespace

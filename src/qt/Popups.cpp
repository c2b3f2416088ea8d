#include "qt/Popups.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QStandardPaths>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>

#include "forms/Form.h"
#include "qt/FileDialog.h"
#include "qt/Owner.h"
#include "qt/Style.h"
#include "qt/Translation.h"
#include "state/TextFile.h"

namespace qtui {

// A box's or a dialog's handle: its Qt dialog, which goes with the handle.
class PopupView : public forms::PlatformView {
public:
    explicit PopupView(QDialog* dialog) : dialog_(dialog) {}
    ~PopupView() override { delete dialog_; }
    PopupView(const PopupView&) = delete;
    PopupView& operator=(const PopupView&) = delete;
    QDialog* dialog() const { return dialog_; }

private:
    QDialog* dialog_;
};

using forms::MsgButton;

namespace {

// The window the translations name for a message box.
constexpr std::string_view kBoxContext = "MessageBox";

constexpr std::array<std::pair<MsgButton, QMessageBox::StandardButton>, 4> kButtons{{
    {MsgButton::OK, QMessageBox::Ok},
    {MsgButton::Yes, QMessageBox::Yes},
    {MsgButton::No, QMessageBox::No},
    {MsgButton::Cancel, QMessageBox::Cancel},
}};

QMessageBox::StandardButton toQt(MsgButton button) {
    for (auto [ours, theirs] : kButtons) {
        if (ours == button) return theirs;
    }
    return QMessageBox::NoButton;
}

MsgButton fromQt(QMessageBox::StandardButton button) {
    for (auto [ours, theirs] : kButtons) {
        if (theirs == button) return ours;
    }
    return MsgButton::None;
}

QMessageBox::Icon toQt(forms::MessageIcon icon) {
    switch (icon) {
        case forms::MessageIcon::Information:
            return QMessageBox::Information;
        case forms::MessageIcon::Error:
            return QMessageBox::Critical;
        case forms::MessageIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

// Posts the answer of a popup, to be given only while the game still waits for that one.
template <class Open>
void postAnswer(Input& input, QPointer<QDialog> widget, Open innermost,
                std::function<void(forms::Application&)> answer) {
    input.post(nullptr, [widget = std::move(widget), innermost,
                         answer = std::move(answer)](forms::Application& app) {
        auto* open = innermost(app);
        if (widget && open && open->view &&
            static_cast<PopupView*>(open->view)->dialog() == widget.data()) {
            answer(app);
        }
    });
}

// A box at least as wide as its title needs beside the frame's icon and buttons: the title is
// measured in a bold face a little larger than the box's font, as window managers draw titles.
void makeRoomForTitle(QMessageBox& box) {
    constexpr int kFrameControls = 120;
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    QFont title = box.font();
    title.setBold(true);
    title.setPixelSize(title.pixelSize() > 0 ? title.pixelSize() * 5 / 4 : 14);
    const int width = QFontMetrics(title).horizontalAdvance(box.windowTitle()) + kFrameControls;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

// The text with a break allowed (a zero-width space) after every kRun characters of a word
// longer than that, so that a box wraps a long number or path instead of running off the screen.
QString wrappable(const QString& text) {
    constexpr qsizetype kRun = 40;
    QString out;
    out.reserve(text.size() + text.size() / kRun);
    qsizetype run = 0;
    for (QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        out += c;
        if (run == kRun) {
            out += QChar(0x200B);
            run = 0;
        }
    }
    return out;
}

QMessageBox* messageBoxFor(forms::MessageBox& box, Input& input) {
    auto* widget = new QMessageBox(toQt(box.icon), drawn(kBoxContext, box.title),
                                   wrappable(drawn(kBoxContext, box.text)), QMessageBox::NoButton);
    widget->setTextFormat(Qt::PlainText);
    makeRoomForTitle(*widget);
    for (MsgButton b : box.buttons) widget->addButton(toQt(b));
    if (box.defaultButton != MsgButton::None) widget->setDefaultButton(toQt(box.defaultButton));
    if (box.escapeButton != MsgButton::None) widget->setEscapeButton(toQt(box.escapeButton));
    const MsgButton escape = box.escapeButton;
    QObject::connect(widget, &QDialog::finished, [widget, escape, &input](int) {
        QAbstractButton* clicked = widget->clickedButton();
        MsgButton answer = clicked ? fromQt(widget->standardButton(clicked)) : escape;
        postAnswer(
            input, widget, [](forms::Application& app) { return app.activeBox(); },
            [answer](forms::Application& app) { app.answer(answer); });
    });
    return widget;
}

// "All|*.*|Texts|*.txt" as Qt's "All (*);;Texts (*.txt)".
QString filterFor(const std::string& filter) {
    const QStringList parts = qtui::toQt(filter).split(u'|');
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(u';', u' ').replace(QStringLiteral("*.*"), QStringLiteral("*"));
        entries << parts[i] + " (" + patterns + ")";
    }
    return entries.join(QStringLiteral(";;"));
}

// The player's own saved-games folder, made when a file dialog first needs it; a replay, which
// writes nothing, only opens it where it is.
QString savesFolder() {
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/zubrix/saves";
    const bool there =
        state::writes() == state::Writes::Real ? QDir().mkpath(folder) : QDir(folder).exists();
    return there ? folder : QDir::homePath();
}

QDialog* fileDialogFor(forms::Dialog& dialog, QString& folder) {
    if (folder.isEmpty()) folder = savesFolder();
    auto* widget =
        new FileDialog(drawn(kDialogContext, dialog.title), folder, filterFor(dialog.filter),
                       dialog.kind == forms::Dialog::Kind::Save);
    // The last name chosen in it, in that folder: its own folder may be one where it failed.
    if (!dialog.fileName.empty()) {
        widget->selectFile(QFileInfo(qtui::toQt(dialog.fileName)).fileName());
    }
    return widget;
}

double pixelsPerPoint() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return (screen ? screen->logicalDotsPerInchY() : 96.0) / 72.0;
}

// A font's style name ("Bold Italic") in Russian, word by word; a word not known stays.
QString russianStyle(const QString& name) {
    static const QHash<QString, QString> kWords{
        {"Regular", "обычный"},   {"Normal", "обычный"},  {"Book", "обычный"},
        {"Roman", "обычный"},     {"Bold", "полужирный"}, {"Italic", "курсив"},
        {"Oblique", "наклонный"}, {"Light", "светлый"},   {"Medium", "средний"},
        {"Condensed", "узкий"},   {"Narrow", "узкий"},    {"Thin", "тонкий"},
    };
    QStringList words = name.split(u' ', Qt::SkipEmptyParts);
    for (QString& word : words) word = kWords.value(word, word);
    QString russian = words.join(u' ');
    if (!russian.isEmpty()) russian[0] = russian[0].toUpper();
    return russian;
}

class RussianStyles : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant& value, const QLocale&) const override {
        return russianStyle(value.toString());
    }
};

// The font dialog: family, style, size and the underline and strike-out effects, with the colour
// chosen from the sixteen standard colours, as the system's font dialog offers them.
class FontChooser : public QDialog {
public:
    explicit FontChooser(const forms::Font& font) : charset_(font.charset) {
        setWindowTitle(dialogText("Шрифт"));
        QFont start = qtui::toQt(font);
        start.setPointSizeF(font.height / pixelsPerPoint());
        fonts_ = new QFontDialog(start, this);
        fonts_->setWindowFlags(Qt::Widget);
        fonts_->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
        fonts_->setSizeGripEnabled(false);
        // Esc in the font lists closes Qt's dialog within this one: it answers for the whole.
        connect(fonts_, &QDialog::finished, this, &QDialog::done);
        colors_ = new QComboBox(this);
        fillColors(qtui::toQt(font.color));
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        auto* colorLabel = new QLabel(dialogText("&Цвет:"), this);
        colorLabel->setBuddy(colors_);
        auto* colorRow = new QHBoxLayout;
        colorRow->addWidget(colorLabel);
        colorRow->addWidget(colors_, 1);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(fonts_);
        layout->addLayout(colorRow);
        layout->addWidget(buttons);
        // The English window keeps Qt's own writing system, sample and style names.
        if (language() == Language::Russian) {
            showCyrillic();
            showRussianStyles();
        }
    }

    forms::Font chosen() const {
        const QFont f = fonts_->currentFont();
        forms::Font font;
        font.family = qtui::fromQt(f.family());
        font.height = static_cast<int>(std::lround(f.pointSizeF() * pixelsPerPoint()));
        font.bold = f.bold();
        font.italic = f.italic();
        font.underline = f.underline();
        font.strikeOut = f.strikeOut();
        font.color = qtui::fromQt(colors_->currentData().value<QColor>());
        font.charset = charset_;
        return font;
    }

private:
    // The fonts that have Russian letters, with a Russian sample: the game writes Russian (the
    // English window keeps Qt's own). Qt's dialog changes its writing system only when the player
    // picks one from its list.
    void showCyrillic() {
        auto* systems = fonts_->findChild<QComboBox*>();
        const int cyrillic =
            systems ? systems->findText(QFontDatabase::writingSystemName(QFontDatabase::Cyrillic))
                    : -1;
        if (cyrillic >= 0) {
            systems->setCurrentIndex(cyrillic);
            emit systems->activated(cyrillic);
        }
        if (auto* sample =
                fonts_->findChild<QLineEdit*>(QStringLiteral("qt_fontDialog_sampleEdit"))) {
            sample->setText(QStringLiteral("АаБбЮюЯя"));
        }
    }

    // The style names in Russian where they are drawn, in the list of styles and the box above
    // it: Qt's dialog finds the chosen style by the font's own name, which its list keeps.
    void showRussianStyles() {
        auto* grid = qobject_cast<QGridLayout*>(fonts_->layout());
        QLayoutItem* box = grid ? grid->itemAtPosition(1, 2) : nullptr;
        QLayoutItem* list = grid ? grid->itemAtPosition(2, 2) : nullptr;
        auto* shown = box ? qobject_cast<QLineEdit*>(box->widget()) : nullptr;
        auto* styles = list ? qobject_cast<QListView*>(list->widget()) : nullptr;
        if (!shown || !styles) return;
        styles->setItemDelegate(new RussianStyles(styles));
        connect(shown, &QLineEdit::textChanged, shown, [shown](const QString& text) {
            const QSignalBlocker quiet(shown);
            shown->setText(russianStyle(text));
        });
        shown->setText(russianStyle(shown->text()));
    }

    void fillColors(const QColor& current) {
        static const std::array<std::pair<const char*, QRgb>, 16> kStandard{{
            {"Чёрный", 0x000000},
            {"Бордовый", 0x800000},
            {"Зелёный", 0x008000},
            {"Оливковый", 0x808000},
            {"Тёмно-синий", 0x000080},
            {"Фиолетовый", 0x800080},
            {"Сине-зелёный", 0x008080},
            {"Серый", 0x808080},
            {"Серебристый", 0xC0C0C0},
            {"Красный", 0xFF0000},
            {"Салатовый", 0x00FF00},
            {"Жёлтый", 0xFFFF00},
            {"Синий", 0x0000FF},
            {"Малиновый", 0xFF00FF},
            {"Голубой", 0x00FFFF},
            {"Белый", 0xFFFFFF},
        }};
        for (auto [name, rgb] : kStandard) addColor(dialogText(name), QColor(rgb));
        int at = colors_->findData(current);
        if (at < 0) {
            addColor(dialogText("Другой"), current);
            at = colors_->count() - 1;
        }
        colors_->setCurrentIndex(at);
    }

    void addColor(const QString& name, const QColor& color) {
        QPixmap swatch(24, 12);
        swatch.fill(color);
        QPainter(&swatch).drawRect(0, 0, 23, 11);
        colors_->addItem(QIcon(swatch), name, color);
    }

    QFontDialog* fonts_;
    QComboBox* colors_;
    int charset_;
};

QDialog* colorDialogFor(const forms::Dialog& dialog) {
    auto* widget = new QColorDialog(qtui::toQt(dialog.color));
    widget->setOption(QColorDialog::DontUseNativeDialog);
    return widget;
}

// The answer a confirmed dialog gives.
std::function<void(forms::Application&)> answerOf(QDialog& widget, forms::Dialog::Kind kind) {
    switch (kind) {
        case forms::Dialog::Kind::Open:
        case forms::Dialog::Kind::Save: {
            std::string path =
                qtui::fromQt(static_cast<QFileDialog&>(widget).selectedFiles().value(0));
            return [path](forms::Application& app) { app.answerFile(path); };
        }
        case forms::Dialog::Kind::Font: {
            forms::Font font = static_cast<FontChooser&>(widget).chosen();
            return [font](forms::Application& app) { app.answerFont(font); };
        }
        case forms::Dialog::Kind::Color: {
            forms::Color color = qtui::fromQt(static_cast<QColorDialog&>(widget).currentColor());
            return [color](forms::Application& app) { app.answerColor(color); };
        }
    }
    return {};
}

// `folder`: where the file dialogs open.
QDialog* dialogFor(forms::Dialog& dialog, Input& input, QString& folder) {
    QDialog* widget = nullptr;
    switch (dialog.kind) {
        case forms::Dialog::Kind::Open:
        case forms::Dialog::Kind::Save:
            widget = fileDialogFor(dialog, folder);
            break;
        case forms::Dialog::Kind::Font:
            widget = new FontChooser(dialog.font);
            break;
        case forms::Dialog::Kind::Color:
            widget = colorDialogFor(dialog);
            break;
    }
    const forms::Dialog::Kind kind = dialog.kind;
    QObject::connect(widget, &QDialog::finished, [widget, kind, &input](int result) {
        auto answer = result == QDialog::Accepted
                          ? answerOf(*widget, kind)
                          : [](forms::Application& app) { app.cancelDialog(); };
        postAnswer(
            input, widget, [](forms::Application& app) { return app.activeDialog(); }, answer);
    });
    return widget;
}

// The size it opens with and no other, as the system's boxes and dialogs keep theirs: the size it
// asks for, within the screen with its frame.
void keepSize(QDialog& widget) {
    QSize size = widget.sizeHint();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize frame(forms::Form::kFrameWidth, forms::Form::kFrameHeight);
        size = size.boundedTo(screen->availableSize() - frame);
    }
    widget.setFixedSize(size.expandedTo(widget.minimumSizeHint()));
    widget.setSizeGripEnabled(false);
}

}  // namespace

Popups::Popups(Input& input) : input_(input) {}
Popups::~Popups() = default;

void Popups::show(QDialog* widget, forms::PlatformView*& view) {
    auto handle = std::make_unique<PopupView>(widget);
    view = handle.get();
    open_.push_back(std::move(handle));
    const QWidget* owner = ownerFor(*widget);
    if (staysOnTop(owner)) widget->setWindowFlag(Qt::WindowStaysOnTopHint);
    setOwner(*widget, owner);
    widget->setWindowModality(Qt::ApplicationModal);
    keepSize(*widget);
    widget->show();
    // In the middle of the screen, as the system's message boxes stand.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize size = widget->frameGeometry().size();
        widget->move(screen->geometry().center() - QPoint(size.width() / 2, size.height() / 2));
    }
}

void Popups::close(forms::PlatformView*& view) {
    const forms::PlatformView* handle = view;
    view = nullptr;
    std::erase_if(open_, [handle](const auto& open) { return open.get() == handle; });
}

void Popups::open(forms::MessageBox& box) { show(messageBoxFor(box, input_), box.view); }
void Popups::close(forms::MessageBox& box) { close(box.view); }
void Popups::open(forms::Dialog& dialog) {
    show(dialogFor(dialog, input_, fileFolder_), dialog.view);
}
void Popups::close(forms::Dialog& dialog) { close(dialog.view); }
void Popups::fileUsed(const std::string& path) {
    fileFolder_ = QFileInfo(qtui::toQt(path)).absolutePath();
}

void Popups::reshowHidden() {
    for (const auto& open : open_) {
        QDialog* widget = open->dialog();
        if (!widget->isVisible()) widget->show();
    }
}

void Popups::hideAll() {
    for (const auto& open : open_) open->dialog()->hide();
}

}  // namespace qtui

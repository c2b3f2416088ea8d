#include "qt/TextViews.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>

#include "qt/Translation.h"

namespace qtui {

using forms::Prop;

namespace {

class EditView : public ControlWidget<QLineEdit> {
public:
    EditView(forms::Control& control, QWidget* parent, Input& input)
        : ControlWidget(control, parent, input) {
        connect(this, &QLineEdit::textEdited, [this](const QString& text) {
            forms::Control& c = this->control();
            post([&c, t = fromQt(text)](forms::Application& app) { app.edit(c, t); });
        });
    }

protected:
    void syncOwn(Props props) override {
        const QString text = toQt(control().caption());
        if (has(props, Prop::Caption) && this->text() != text) setText(text);
        if (has(props, Prop::Color)) {
            QPalette p = palette();
            p.setColor(QPalette::Base, toQt(control().color()));
            setPalette(p);
        }
    }
};

// A multi-line text; the game's lines each end with a line break, the box shows them without
// the last one. Tab moves the focus on, as in the toolkit's memo that is not told to take tabs.
// A text the game wrote is drawn translated; what the player typed is shown as it is.
// The box keeps its text, and its cursor, while that text makes the game's lines: a line break
// just typed at the end makes no new line for the game until something follows it.
class MemoView : public ControlWidget<QPlainTextEdit> {
public:
    MemoView(forms::Control& control, QWidget* parent, Input& input)
        : ControlWidget(control, parent, input) {
        setTabChangesFocus(true);
        connect(this, &QPlainTextEdit::textChanged, [this] {
            forms::Control& c = this->control();
            typed_ = toPlainText();
            post([&c, t = fromQt(typed_)](forms::Application& app) { app.edit(c, t); });
        });
    }

protected:
    bool shows(const forms::Memo& memo) const {
        return forms::Memo::splitLines(fromQt(toPlainText())) == memo.lines();
    }

    void syncOwn(Props props) override {
        const auto& memo = static_cast<const forms::Memo&>(control());
        const QSignalBlocker quiet(this);
        setReadOnly(memo.readOnly());
        setVerticalScrollBarPolicy(memo.scrollBar() ? Qt::ScrollBarAlwaysOn
                                                    : Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setLineWrapMode(memo.wordWrap() ? LineWrapMode::WidgetWidth : LineWrapMode::NoWrap);
        std::string lines = memo.caption();
        if (lines.ends_with('\n')) lines.pop_back();
        QString text = toQt(lines);
        if (text != typed_) text = drawn(memo.form().name(), lines);
        if (has(props, Prop::Caption) && !shows(memo) && toPlainText() != text) setPlainText(text);
        if (has(props, Prop::Color)) {
            QPalette p = palette();
            p.setColor(QPalette::Base, toQt(control().color()));
            setPalette(p);
        }
    }

private:
    QString typed_;
};

}  // namespace

const ViewMaker kEditView = makeView<EditView>;
const ViewMaker kMemoView = makeView<MemoView>;

}  // namespace qtui

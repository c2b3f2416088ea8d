#include "qt/QtPlatform.h"

#include <csignal>

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QTimer>

#include "qt/ClassicStyle.h"
#include "qt/Desktop.h"
#include "qt/FormView.h"
#include "qt/QtOwn.h"
#include "qt/Style.h"
#include "state/TextFile.h"

namespace qtui {

using forms::Prop;
using Time = forms::Scheduler::Time;

namespace {
constexpr Props kInherited = prop(Prop::Font) | prop(Prop::Color);
constexpr int kIconDelayMs = 250;
volatile std::sig_atomic_t endRequested = 0;
}  // namespace

QtPlatform::QtPlatform() : popups_(*this) {
    // Menus, message boxes and dialogs in the system font and style the game was made for.
    auto* style = new ClassicStyle;
    QApplication::setStyle(style);
    QApplication::setPalette(style->standardPalette());
    setUpQt();
    QApplication::setFont(toQt(forms::Font{}));
    // Every window shows the game's icon from its first one on (a box before the start window
    // too): the about box's picture of the data folder, loaded when the first window is made.
    // Where the game is installed the desktop's icon theme has it in more sizes; the theme's
    // search (some milliseconds) waits until the first window is up, and the windows then take
    // the theme's icon.
    QApplication::setWindowIcon(QIcon(toQt(state::findProgramFile("zubrix.png"))));
    QTimer::singleShot(kIconDelayMs, [] {
        const QIcon themed = QIcon::fromTheme(QStringLiteral("org.zubrix.Zubrix"));
        if (!themed.isNull()) QApplication::setWindowIcon(themed);
    });
    wake_.setSingleShot(true);
    wake_.setTimerType(Qt::PreciseTimer);
}

QtPlatform::~QtPlatform() { shutdown(); }

void QtPlatform::post(forms::Control* subject, Action action) {
    if (script_) {
        if (subject) markDirty(*subject, kAllProps);
        return;
    }
    posted_.push_back(Posted{subject, std::move(action)});
}

void QtPlatform::play(Script& script, int speed) {
    script_ = &script;
    speed_ = speed;
    keepEveryTick();
}

void QtPlatform::requestEnd() { endRequested = 1; }

bool QtPlatform::endWasRequested() { return endRequested != 0; }

void QtPlatform::pointAt(forms::Control& control) {
    flush();
    auto* widget = dynamic_cast<QWidget*>(viewOf(control));
    if (!widget || !widget->isVisible()) return;
    QCursor::setPos(widget->mapToGlobal(widget->rect().center()));
}

void QtPlatform::waitEvent(forms::Application& app) {
    // In a burst of due timers Qt's events are looked at once a millisecond, not at every tick.
    if (clock() != lastPoll_ || !elapsed_.isValid()) {
        QCoreApplication::processEvents();
        lastPoll_ = clock();
    }
    audio_.poll();
    if (endRequested) app.terminate();
    if (script_) requireAnswers(app);
    if (fireOverdue(app.scheduler()) || runAction(app) || fireTimer(app.scheduler()) ||
        runScript(app)) {
        if (posted_.empty() && clock() - lastFlush_ >= kFrame) flush();
        return;
    }
    flush();
    block(app.scheduler());
}

bool QtPlatform::runAction(forms::Application& app) {
    if (posted_.empty()) return false;
    Posted next = std::move(posted_.front());
    posted_.pop_front();
    if (next.subject) markDirty(*next.subject, kAllProps);
    next.action(app);
    return true;
}

bool QtPlatform::fireOverdue(forms::Scheduler& scheduler) {
    return elapsed_.isValid() && scheduler.fireNext(scheduler.now());
}

Time QtPlatform::scriptDue() const { return script_ ? script_->due() : forms::Scheduler::kNever; }

bool QtPlatform::runScript(forms::Application& app) {
    if (!script_ || !elapsed_.isValid() || app.scheduler().now() < script_->due()) return false;
    unansweredSince_ = -1;
    script_->runNext(app);
    return true;
}

void QtPlatform::requireAnswers(forms::Application& app) {
    const forms::MessageBox* box = app.activeBox();
    const forms::Dialog* dialog = app.activeDialog();
    if (!box && !dialog) {
        unansweredSince_ = -1;
        return;
    }
    const Time now = app.scheduler().now();
    if (unansweredSince_ < 0) unansweredSince_ = now;
    if (now - unansweredSince_ < kUnanswered) return;
    const std::string what =
        box ? "the message box \"" + box->text + "\"" : "the dialog \"" + dialog->title + "\"";
    throw Unanswered{"t=" + std::to_string(now) + " the scenario left " + what +
                     " unanswered for " + std::to_string(kUnanswered / 1000) +
                     " s of the game's time: the play ends"};
}

// A played scenario's clock starts with a box shown before any window: the scenario answers it.
void QtPlatform::startClockForScript() {
    if (script_ && !elapsed_.isValid()) elapsed_.start();
}

bool QtPlatform::fireTimer(forms::Scheduler& scheduler) {
    return elapsed_.isValid() && scheduler.fireByClock(std::min(clock(), scriptDue()), skipStalls_);
}

void QtPlatform::block(forms::Scheduler& scheduler) {
    const Time now = clock();
    const Time due =
        elapsed_.isValid() ? std::min(scheduler.nextWake(), scriptDue()) : forms::Scheduler::kNever;
    const Time wakeAt = std::min(std::max(due, lastWake_ + kMinWake), now + kMaxSleep * speed_);
    if (wakeAt > now) {
        wake_.start(static_cast<int>((wakeAt - now + speed_ - 1) / speed_));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        wake_.stop();
    }
    lastWake_ = lastPoll_ = clock();
}

void QtPlatform::controlChanged(forms::Control& control, Prop what) {
    // The game's clock starts with the event loop, when the first window is shown: a message
    // box while the windows are being created does not run their timers.
    if (control.kind() == forms::Kind::Form && control.visible() && !elapsed_.isValid()) {
        elapsed_.start();
    }
    // A form's widgets are built, in step with their controls, when it is first shown.
    if (!control.form().view && control.kind() != forms::Kind::Form) return;
    markDirty(control, prop(what));
}

void QtPlatform::controlDestroyed(forms::Control& control) {
    if (auto at = dirtyAt_.find(&control); at != dirtyAt_.end()) {
        dirty_[at->second] = {nullptr, 0};
        dirtyAt_.erase(at);
    }
    for (Posted& posted : posted_) {
        if (posted.subject == &control) posted.subject = nullptr;
    }
    if (View* view = viewOf(control)) view->release();
}

void QtPlatform::markDirty(forms::Control& control, Props props) {
    auto [at, added] = dirtyAt_.try_emplace(&control, dirty_.size());
    if (added) {
        dirty_.emplace_back(&control, props);
    } else {
        dirty_[at->second].second |= props;
    }
}

void QtPlatform::flush() {
    auto dirty = std::move(dirty_);
    dirty_.clear();
    dirtyAt_.clear();
    for (auto [control, props] : dirty) {
        if (control) syncControl(*control, props);
    }
    popups_.reshowHidden();
    lastFlush_ = clock();
}

void QtPlatform::syncControl(forms::Control& control, Props props) {
    if (control.kind() == forms::Kind::Form) {
        syncForm(static_cast<forms::Form&>(control), props);
    } else if (View* view = viewOf(control)) {
        view->sync(props);
    }
    if (props & kInherited) syncInherited(control, props & kInherited);
}

// A font or colour reaches the children that take their parent's.
void QtPlatform::syncInherited(forms::Control& parent, Props props) {
    for (forms::Control* child : parent.children()) {
        Props inherited = props;
        if (child->hasOwnFont()) inherited &= ~prop(Prop::Font);
        if (child->hasOwnColor()) inherited &= ~prop(Prop::Color);
        if (!inherited) continue;
        if (View* view = viewOf(*child)) view->sync(inherited);
        syncInherited(*child, inherited);
    }
}

void QtPlatform::syncForm(forms::Form& form, Props props) {
    if (!form.view) {
        if (!form.visible()) return;
        forms_.push_back(std::make_unique<FormView>(form, static_cast<Input&>(*this)));
        props = kAllProps;
    }
    viewOf(form)->sync(props);
}

void QtPlatform::messageOpened(forms::MessageBox& box) {
    startClockForScript();
    flush();
    popups_.open(box);
}

void QtPlatform::messageClosed(forms::MessageBox& box) { popups_.close(box); }

void QtPlatform::dialogOpened(forms::Dialog& dialog) {
    startClockForScript();
    flush();
    popups_.open(dialog);
}

void QtPlatform::dialogClosed(forms::Dialog& dialog) { popups_.close(dialog); }

std::string QtPlatform::media(forms::MediaPlayer& player, forms::MediaOp op) {
    std::string failure = audio_.command(player, op, state::findProgramFile(player.fileName()));
    if (!script_) return failure;
    return script_
        ->failure({.kind = forms::PlatformFailure::Kind::Media, .player = &player, .op = op})
        .value_or("");
}

bool QtPlatform::openAddress(const std::string& address) {
    const bool opened = qtui::openAddress(address);
    if (!script_) return opened;
    return !script_->failure({.kind = forms::PlatformFailure::Kind::Open, .subject = address});
}

bool QtPlatform::launch(const std::string& program) {
    const bool started = launchProgram(program);
    if (!script_) return started;
    return !script_->failure({.kind = forms::PlatformFailure::Kind::Launch, .subject = program});
}

void QtPlatform::sendCommand(const std::string& command) { sendCdCommand(command); }

void QtPlatform::beep() { qtui::beep(); }

void QtPlatform::programEnded() {
    posted_.clear();
    dirty_.clear();
    dirtyAt_.clear();
    popups_.hideAll();
    for (auto& view : forms_) static_cast<FormView&>(*view).hide();
}

forms::Rect QtPlatform::screen() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return Platform::screen();
    const QRect r = screen->geometry();
    return {r.left(), r.top(), r.width(), r.height()};
}

void QtPlatform::shutdown() {
    programEnded();
    forms_.clear();
}

}  // namespace qtui

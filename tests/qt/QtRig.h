// The real window's platform with an application on it, and the widgets of controls, for the
// renderer's tests. The platform is shut down before the forms go.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "forms/Application.h"
#include "qt/FormView.h"
#include "qt/QtPlatform.h"

namespace qttest {

// A platform that answers every box and dialog at once and plays, opens and launches nothing:
// a box's own loop would wait for a player, and the windows' pictures are what is under test.
template <class Base>
struct Answering : Base {
    void messageOpened(forms::MessageBox& box) override { box.result = box.buttons.front(); }
    void messageClosed(forms::MessageBox&) override {}
    void dialogOpened(forms::Dialog& dialog) override { dialog.answered = true; }
    void dialogClosed(forms::Dialog&) override {}
    std::string media(forms::MediaPlayer&, forms::MediaOp) override { return {}; }
    bool openAddress(const std::string&) override { return false; }
    bool launch(const std::string&) override { return false; }
    void sendCommand(const std::string&) override {}
    void beep() override {}
};

// Runs `shown` each time a dialog (a box too) is shown.
class DialogShown : public QObject {
public:
    explicit DialogShown(std::function<void()> shown) : shown_(std::move(shown)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && qobject_cast<QDialog*>(watched)) shown_();
        return false;
    }

private:
    std::function<void()> shown_;
};

struct Rig {
    qtui::QtPlatform platform;
    forms::Application app{platform};
    std::vector<std::unique_ptr<forms::Form>> forms;

    // A test that fails before it answers its box or dialog ends instead of waiting forever: a
    // box or dialog still open five seconds after the last one was shown fails the test. (Timed
    // from each showing, not from the rig's start: a test that answers many dialogs on a busy
    // machine may take longer than that in all.)
    QTimer watchdog;
    DialogShown dialogShown{[this] { watchdog.start(kUnanswered); }};

    Rig() {
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [] {
            if (auto* open = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                ADD_FAILURE() << "a box or dialog was left unanswered";
                open->reject();
            }
        });
        watchdog.start(kUnanswered);
        QApplication::instance()->installEventFilter(&dialogShown);
    }
    Rig(const Rig&) = delete;
    Rig& operator=(const Rig&) = delete;
    virtual ~Rig() {
        QApplication::instance()->removeEventFilter(&dialogShown);
        platform.shutdown();
    }

    static constexpr int kUnanswered = 5000;  // ms

    template <class F, class... Args>
    F& add(Args&&... args) {
        forms.push_back(std::make_unique<F>(std::forward<Args>(args)...));
        return static_cast<F&>(*forms.back());
    }
};

inline QWidget* widgetOf(const forms::Control& c) {
    return dynamic_cast<QWidget*>(qtui::viewOf(c));
}

inline qtui::FormView* windowOf(const forms::Form& f) {
    return dynamic_cast<qtui::FormView*>(qtui::viewOf(f));
}

// Runs the loop until `done` holds, at most `steps` times.
template <class Done>
bool runUntil(forms::Application& app, Done done, int steps = 100000) {
    for (int i = 0; i < steps && !done(); ++i) app.waitEvent();
    return done();
}

}  // namespace qttest

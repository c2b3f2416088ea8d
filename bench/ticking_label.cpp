// The yardstick for the 1 ms job's CPU: a bare Qt Widgets program built by the same build that
// does what the wage timer does to the eye, a precise 1 ms timer adding one to a number shown in
// a label of a window of the main window's size. It measures its own CPU from 1 to 11 s after it
// shows, prints a line as bench::report does (the ticks are the timer's), then ends.
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <cstdint>

#include "ProcStat.h"

namespace {
constexpr int kFromMs = 1000;
constexpr int kSpanMs = 10000;
}  // namespace

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    QWidget window;
    window.setWindowTitle("ticking label");
    window.resize(383, 281);
    QLabel money("100", &window);
    money.move(100, 40);
    money.resize(80, 16);
    std::uint64_t ticks = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        ++ticks;
        money.setText(QString::number(100 + ticks));
    });
    tick.start(1);
    window.show();

    bench::Sample from;
    QTimer::singleShot(kFromMs, [&] {
        from = bench::Sample::now(ticks);
        QTimer::singleShot(kSpanMs, [&] {
            bench::report(from, bench::Sample::now(ticks));
            QApplication::quit();
        });
    });
    return QApplication::exec();
}

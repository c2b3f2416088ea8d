// The yardstick for the game's idle CPU: a bare Qt Widgets program with one label and one 1 ms
// timer. After 1 s of warm-up it measures 10 s, prints the CPU it used and its timer's ticks
// per second (as bench::report does), and ends.
#include <QApplication>
#include <QLabel>
#include <QTimer>

#include "ProcStat.h"

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    QLabel label("Зубрикс");
    label.setWindowTitle("bare timer");
    label.show();

    std::uint64_t ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start(1);

    bench::Sample from;
    QTimer::singleShot(1000, [&] { from = bench::Sample::now(ticks); });
    QTimer::singleShot(11000, [&] {
        bench::report(from, bench::Sample::now(ticks));
        QApplication::quit();
    });
    return QApplication::exec();
}

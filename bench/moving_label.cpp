// The yardstick for the game's idle CPU: a bare Qt Widgets program built by the same build that
// does what the idle game's window does to the eye, a line of text moved 6 pixels to the left
// every 90 ms across a panel of the main window's size, as the running line is. It measures its
// own CPU over the idle game's spans (1 to 11 s, 17 to 59 s, 65 to 75 s after it shows) and
// prints a line as bench::report does for each, after "phase=NAME", then ends.
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <iterator>

#include "ProcStat.h"

namespace {

struct Span {
    const char* name;
    int from;  // ms after the window shows
    int to;
};
constexpr Span kSpans[] = {
    {"first", 1000, 11000}, {"steady", 17000, 59000}, {"after", 65000, 75000}};

constexpr int kStep = 6;
constexpr int kStart = 328;

}  // namespace

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    QWidget window;
    window.setWindowTitle("moving label");
    window.resize(383, 281);
    QLabel line("Зубрикс: курс доллара растёт, модемы дешевеют, хакеры не дремлют", &window);
    line.move(kStart, 240);
    line.adjustSize();
    QTimer step;
    QObject::connect(&step, &QTimer::timeout, [&line] {
        const int left = line.x() - kStep;
        line.move(left + line.width() < 0 ? kStart : left, line.y());
    });
    step.start(90);
    window.show();

    const Span* span = std::begin(kSpans);
    bench::Sample from;
    bool inside = false;
    QTimer edge;
    edge.setSingleShot(true);
    QObject::connect(&edge, &QTimer::timeout, [&] {
        if (!inside) {
            from = bench::Sample::now(0);
            inside = true;
            edge.start(span->to - span->from);
            return;
        }
        inside = false;
        std::printf("phase=%s ", span->name);
        bench::report(from, bench::Sample::now(0));
        const int end = span->to;
        if (++span == std::end(kSpans)) {
            QApplication::quit();
            return;
        }
        edge.start(span->from - end);
    });
    edge.start(span->from);
    return QApplication::exec();
}

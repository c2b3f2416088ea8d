// The yardstick for the game's start-up time and memory: a bare Qt Widgets program built by the
// same build, showing one label in a window titled "bare".
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    QLabel label("Зубрикс");
    label.setWindowTitle("bare");
    label.show();
    return QApplication::exec();
}

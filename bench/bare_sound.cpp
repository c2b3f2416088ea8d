// The yardstick for the game's memory: a minimal Qt Widgets program with SDL2_mixer linked in
// the usual way, showing one label in a window titled "bare sound" and playing one wave file
// (the game's start sound, beside it) on SDL's device.
#include <SDL.h>
#include <SDL_mixer.h>
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    QLabel label("Зубрикс");
    label.setWindowTitle("bare sound");
    label.show();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
        Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 4096) == 0) {
        const QString wave = QCoreApplication::applicationDirPath() + "/intro.wav";
        if (Mix_Chunk* chunk = Mix_LoadWAV(wave.toLocal8Bit().constData())) {
            Mix_PlayChannel(-1, chunk, 0);
        }
    }
    return QApplication::exec();
}

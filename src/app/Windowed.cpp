#include "app/Windowed.h"

#include <QApplication>

#include "app/Startup.h"
#include "qt/QtPlatform.h"
#include "qt/SoundLibrary.h"

namespace app {

int runWindowed(int argc, char** argv, const CommandLine& /*line*/) {
    // The sound stack opens on its own thread while Qt starts.
    qtui::sound::preload();
    QApplication qt(argc, argv);
    qtui::QtPlatform platform;
    forms::Application application(platform);
    initProgram(application, argv[0]);
    auto game = createGame(application);
    application.run();
    platform.shutdown();
    return 0;
}

}  // namespace app

/*
 * Setting up a session puts the title and program folder in place before any window is made, and
 * running it treats the end of a scenario as a normal end.
 */
#include "app/Session.h"

#include <filesystem>

#include "headless/HeadlessPlatform.h"
#include "state/TextFile.h"

namespace app {

// The title and folder come last, once application_ and game_ are both constructed.
Session::Session(forms::Platform& platform, const std::string& argv0) : application_(platform) {
    initProgram(application_, argv0);
}

void Session::run() {
    try {
        application_.run();
    } catch (const headless::ScenarioFinished&) {
    }
}

std::string executableFolder(const std::string& argv0) {
    std::error_code ec;
#ifdef __EMSCRIPTEN__
    // There /proc/self/exe is the JavaScript engine: the program is the script argv0 names.
    std::filesystem::path self = std::filesystem::absolute(argv0, ec);
#else
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    // Where the link can't be read, argv[0] is resolved against the current folder.
    if (ec) self = std::filesystem::absolute(argv0, ec);
#endif
    return self.parent_path().string();
}

void initProgram(forms::Application& application, const std::string& argv0) {
    application.setTitleFromExecutable(argv0);
    state::setProgramDirectory(executableFolder(argv0));
}

}  // namespace app

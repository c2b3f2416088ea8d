/*
 * Runs each input through a real file: the text is written as play.scn in the current directory,
 * then handed by name to the app's runner. enterScratchFolder must come first, because the
 * relative names and the clean-up depend on it.
 */
#include "FuzzRig.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/Startup.h"

namespace fuzzrig {

namespace {
std::filesystem::path scratch;

// Steps out of the folder before deleting it; errors land in ec because an exception leaving an
// exit handler would terminate the process.
void removeScratch() {
    std::error_code ec;
    std::filesystem::current_path("/", ec);
    std::filesystem::remove_all(scratch, ec);
}
}  // namespace

void enterScratchFolder() {
    std::string name = (std::filesystem::temp_directory_path() / "zubrix-fuzz-XXXXXX").string();
    // mkdtemp overwrites the six X's in place, so name then holds the real path.
    if (!::mkdtemp(name.data())) std::abort();
    scratch = name;
    std::filesystem::current_path(scratch);
    std::atexit(removeScratch);
    std::cerr.rdbuf(nullptr);
}

void clearScratchFolder() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(scratch, ec)) {
        std::filesystem::remove_all(entry.path(), ec);
    }
}

void writeFile(const std::string& name, std::string_view bytes) {
    // The temporary stream closes at the end of this statement, flushing the bytes before anyone
    // reads the file.
    std::ofstream(name, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

int playScenario(std::string_view scenario) {
    writeFile("play.scn", scenario);
    std::ostringstream out;
    std::ostringstream err;
    return app::runScenario("play.scn", "zubrix", out, err);
}

int checkRecording(std::string_view recording) {
    writeFile("play.scn", recording);
    std::ostringstream out;
    std::ostringstream err;
    return app::checkRecording("play.scn", "zubrix", out, err);
}

}  // namespace fuzzrig

// The empty folder a scenario runs in, with the files of NAME.files copied into it, as the
// current directory while the object lives.
#pragma once

#include <filesystem>
#include <string>

#include "TempFolder.h"

class ScenarioFolder {
public:
    explicit ScenarioFolder(const std::string& name, const std::string& tag = "scenario")
        : folder_(tag + "-" + name), name_(name) {
        refill();
    }

    // Empties the folder and copies the scenario's files into it again.
    void refill() {
        folder_.clear();
        const std::filesystem::path files =
            std::filesystem::path(ZUBRIX_SCENARIO_DIR) / (name_ + ".files");
        if (std::filesystem::is_directory(files)) {
            std::filesystem::copy(files, folder_.path(), std::filesystem::copy_options::recursive);
        }
        folder_.enter();
    }
    const std::filesystem::path& path() const { return folder_.path(); }

private:
    testfiles::TempFolder folder_;
    std::string name_;
};

// The empty folder a scenario runs in, with the files of NAME.files copied into it, as the
// current directory while the object lives. One folder per test process and scenario: several
// builds may test at once.
#pragma once

#include <filesystem>
#include <string>

#include <unistd.h>

class ScenarioFolder {
public:
    explicit ScenarioFolder(const std::string& name, const std::string& tag = "scenario")
        : path_(std::filesystem::temp_directory_path() /
                ("zubrix-" + tag + "-" + std::to_string(getpid()) + "-" + name)),
          name_(name) {
        refill();
    }
    ~ScenarioFolder() {
        std::filesystem::current_path(before_);
        std::filesystem::remove_all(path_);
    }
    ScenarioFolder(const ScenarioFolder&) = delete;
    ScenarioFolder& operator=(const ScenarioFolder&) = delete;

    // Empties the folder and copies the scenario's files into it again.
    void refill() const {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
        const std::filesystem::path files =
            std::filesystem::path(ZUBRIX_SCENARIO_DIR) / (name_ + ".files");
        if (std::filesystem::is_directory(files)) {
            std::filesystem::copy(files, path_, std::filesystem::copy_options::recursive);
        }
        std::filesystem::current_path(path_);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path before_ = std::filesystem::current_path();
    std::filesystem::path path_;
    std::string name_;
};

// A game recorded as the window records one: a scenario played on the headless platform with the
// recorder listening.
#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/Session.h"
#include "headless/HeadlessPlatform.h"
#include "headless/Recorder.h"

namespace testrecording {

// The recording of the scenario, or nothing for a scenario that stops on a bad line.
inline std::optional<std::string> record(const std::filesystem::path& scenario) {
    std::ifstream in(scenario);
    std::ostringstream transcript;
    std::ostringstream recording;
    headless::HeadlessPlatform platform(headless::readLines(in), transcript);
    app::Session session(platform, "zubrix");
    headless::Recorder recorder(session.app(), recording);
    try {
        session.createWindows();
        session.run();
        recorder.finish();
    } catch (const headless::ScenarioError&) {
        return std::nullopt;
    }
    return recording.str();
}

}  // namespace testrecording

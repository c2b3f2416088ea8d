// The headless platform: plays a scenario file on a virtual clock and writes the transcript.
// No display, no sound device, no real time: sound, addresses and programs always work, but where
// the scenario notes that the platform failed (a recording's `platform` lines), as it noted. Each
// call of waitEvent fires the next timer due before the end of the current wait, or else runs the
// next command of the scenario (its runner, headless/Scenario.h); at the end of the file it stops
// the run.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "forms/Application.h"
#include "forms/Platform.h"
#include "headless/Scenario.h"

namespace headless {

class HeadlessPlatform : public forms::Platform {
public:
    HeadlessPlatform(std::vector<std::string> lines, std::ostream& out);

    void waitEvent(forms::Application& app) override;
    void controlChanged(forms::Control& control, forms::Prop what) override;
    void messageOpened(forms::MessageBox& box) override;
    void messageClosed(forms::MessageBox&) override {}
    void dialogOpened(forms::Dialog& dialog) override;
    void dialogClosed(forms::Dialog&) override {}
    std::string media(forms::MediaPlayer& player, forms::MediaOp op) override;
    bool openAddress(const std::string& address) override;
    bool launch(const std::string& program) override;
    void sendCommand(const std::string& command) override;
    void beep() override;
    void programEnded() override;

    ScenarioRunner& runner() { return runner_; }

private:
    std::ostream& event();
    // The failure the scenario notes for what the game asks now, if any.
    std::optional<std::string> noted(const forms::PlatformFailure& asked);

    ScenarioRunner runner_;
    std::ostream& out_;
    forms::Application* app_ = nullptr;
};

}  // namespace headless

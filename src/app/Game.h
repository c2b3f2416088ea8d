// The game's windows, all created once at start-up in the order of app/WindowKinds.h and kept
// until the program ends, each under its WindowId. The windows themselves know one another only
// through the narrow interface game::Windows, which this table implements; the session and the
// tests hold the table itself.
#pragma once

#include <array>
#include <memory>

#include "app/WindowKinds.h"
#include "forms/Application.h"
#include "game/Windows.h"

namespace game {

class Game final : public Windows {
public:
    // No window yet: createWindows() makes them.
    explicit Game(forms::Application& application) : application_(application) {}
    // The windows go in the order they were made.
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Every window of the table, in its order: its controls with their design values, its media
    // players opened (a file that cannot be opened is left closed: playing it reports the
    // failure), then its creation handler; then the application learns the state fields.
    void createWindows();

    using Table = std::array<std::unique_ptr<forms::Form>, app::WindowKinds::count>;
    // In creation order; a window not made yet is empty.
    const Table& windows() const { return windows_; }
    forms::Form& window(WindowId id) const { return *windows_.at(static_cast<std::size_t>(id)); }
    template <class W>
    W& get() const {
        return static_cast<W&>(window(app::idOf<W>(app::WindowKinds{})));
    }

    forms::Application& app() override { return application_; }
    GameState& state() override;
    void open(WindowId window) override;
    void openSize(int height, int width) override;
    void startPlay(int steps) override;
    void startHack(HackTarget target) override;
    void endProgram() override;
    void postNote(std::string_view text) override;
    void setMailReply(std::string_view text) override;
    const std::string& playerName() override;
    forms::Form& mainWindow() override;
    void setLineInterval(int ms) override;
    void setModemPace(int dialUp, int download) override;
    void enableGame(int index) override;
    void setStayOnTop(bool on) override;
    void pauseGame(bool paused) override;

private:
    template <class W>
    void create();
    template <class... K>
    void createAll(app::Kinds<K...>);

    forms::Application& application_;
    Table windows_;
};

}  // namespace game

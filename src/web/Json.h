// What the page's script is told: one JSON object per control, message box or dialog, written
// by a small writer (texts are the game's UTF-8, escaped as JSON wants them).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "forms/Application.h"

namespace web {

// Writes the members of one JSON object: `Json j; j.field("k", "Button"); j.text()`.
class Json {
public:
    Json& field(std::string_view name, std::string_view text);
    Json& field(std::string_view name, const char* text) {
        return field(name, std::string_view(text));
    }
    Json& field(std::string_view name, long long number);
    Json& field(std::string_view name, int number) {
        return field(name, static_cast<long long>(number));
    }
    Json& flag(std::string_view name, bool on);
    // A member whose value is already JSON (an array, an object).
    Json& raw(std::string_view name, std::string_view json);
    std::string text() const { return "{" + body_ + "}"; }

private:
    void key(std::string_view name);
    std::string body_;
};

std::string quoted(std::string_view text);

// A control as the page draws it. `idOf` gives the page's id of any control.
using IdOf = std::function<int(const forms::Control&)>;
std::string describeControl(const forms::Control& control, const IdOf& idOf);
std::string describeBox(const forms::MessageBox& box, int id);
// A file dialog lists `files`, the saved games of the player's storage.
std::string describeDialog(const forms::Dialog& dialog, int id,
                           const std::vector<std::string>& files);

}  // namespace web

#include "web/WebPlatform.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "headless/Scenario.h"
#include "web/Json.h"

namespace web {

using forms::Prop;
using Time = forms::Scheduler::Time;

namespace {

// The page's side (web/page.js): its object Module.page.

EM_JS(void, page_render, (const char* json),
      { Module.page.render(JSON.parse(UTF8ToString(json))); });

// The next line of the player's input, or null; the caller frees it.
EM_JS(char*, page_next_input, (), {
    const line = Module.page.nextInput();
    if (line == null) return 0;
    const size = lengthBytesUTF8(line) + 1;
    const bytes = _malloc(size);
    stringToUTF8(line, bytes, size);
    return bytes;
});

// Suspends the program until `ms` have passed or the player does something.
EM_ASYNC_JS(void, page_wait, (int ms), { await Module.page.wait(ms); });

EM_JS(int, page_open_address, (const char* address),
      { return Module.page.openAddress(UTF8ToString(address)) ? 1 : 0; });

EM_JS(void, page_media, (const char* file, int op, int music),
      { Module.page.media(UTF8ToString(file), op, music != 0); });

EM_JS(void, page_beep, (), { Module.page.beep(); });

EM_JS(int, page_width, (), { return Module.page.width(); });
EM_JS(int, page_height, (), { return Module.page.height(); });

std::string word(std::string& rest) {
    const std::size_t space = rest.find(' ');
    std::string first = rest.substr(0, space);
    rest = space == std::string::npos ? std::string() : rest.substr(space + 1);
    return first;
}

// The saved games a file dialog lists: the regular files of the current folder, by name.
std::vector<std::string> savedGames() {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(".", ec)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file(ec) && !name.starts_with('.')) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

Time WebPlatform::clock() const {
    return startedAt_ < 0 ? 0 : static_cast<Time>(emscripten_get_now() - startedAt_);
}

int WebPlatform::idOf(const forms::Control& control) {
    auto [at, added] = ids_.try_emplace(&control, nextId_);
    if (added) ++nextId_;
    return at->second;
}

void WebPlatform::waitEvent(forms::Application& app) {
    app_ = &app;
    if (driver_) {
        drive(app);
        return;
    }
    forms::Scheduler& scheduler = app.scheduler();
    if ((startedAt_ >= 0 && scheduler.fireNext(scheduler.now())) || runInput(app) ||
        fireTimer(scheduler)) {
        if (emscripten_get_now() - lastFlush_ >= kFrame) flush();
        return;
    }
    flush();
    block(scheduler);
}

// A played game: the driver runs it; the page is drawn, and the browser's own work done, once a
// frame of real time.
void WebPlatform::drive(forms::Application& app) {
    if (emscripten_get_now() - lastFlush_ >= kFrame) {
        flush();
        emscripten_sleep(0);
    }
    driver_->waitEvent(app);
}

bool WebPlatform::fireTimer(forms::Scheduler& scheduler) {
    return startedAt_ >= 0 && scheduler.fireByClock(clock(), skipStalls_);
}

void WebPlatform::block(forms::Scheduler& scheduler) {
    const Time now = clock();
    const Time due = startedAt_ >= 0 ? scheduler.nextWake() : forms::Scheduler::kNever;
    const Time wakeAt = std::min(std::max(due, lastWake_ + kMinWake), now + kMaxSleep);
    if (wakeAt > now) page_wait(static_cast<int>(wakeAt - now));
    lastWake_ = clock();
}

bool WebPlatform::runInput(forms::Application& app) {
    char* next = page_next_input();
    if (!next) return false;
    const std::string line = next;
    std::free(next);
    if (line == "ended music") {
        if (music_) music_->finished();
        return true;
    }
    const std::string refusal = run(app, line);
    // A refused action is told on the console; its control is drawn again as the game has it
    // (a refused click leaves an option as it was).
    if (!refusal.empty()) std::cerr << "refused " << line << ": " << refusal << '\n';
    return true;
}

// The page says the player's actions in the scenario language, and a text box's new text as
// `edit WINDOW.CONTROL TEXT` (one change, as a real text box reports it; a scenario says it as
// clear and type).
std::string WebPlatform::run(forms::Application& app, const std::string& line) {
    try {
        if (!line.starts_with("edit ")) {
            const headless::Command command = headless::parse(line, app);
            if (command.kind != headless::Command::Kind::Action) return "not an action";
            if (command.input.control) markDirty(*command.input.control);
            return app.perform(command.input);
        }
        std::string rest = line.substr(5);
        const std::string name = word(rest);
        forms::Input input = headless::parse("hover " + name, app).input;
        input.action = forms::Action::Edit;
        input.text = rest;
        markDirty(*input.control);
        return app.perform(input);
    } catch (const headless::ScenarioError& e) {
        return e.message;
    }
}

void WebPlatform::controlChanged(forms::Control& control, Prop what) {
    if (driver_) driver_->controlChanged(control, what);
    if (control.kind() == forms::Kind::Form && control.visible() && startedAt_ < 0) {
        startedAt_ = emscripten_get_now();
    }
    if (control.kind() == forms::Kind::Timer) return;
    if (what == Prop::Font || what == Prop::Color) {
        markTree(control);
    } else {
        markDirty(control);
    }
}

void WebPlatform::markDirty(forms::Control& control) {
    // A menu item is drawn with its form's menu bar or its control's popup menu.
    forms::Control& drawn = control.kind() == forms::Kind::MenuItem ? control.form() : control;
    if (std::find(dirty_.begin(), dirty_.end(), &drawn) == dirty_.end()) dirty_.push_back(&drawn);
    if (&drawn != &control) {
        for (forms::Control* c : control.form().allControls()) {
            if (c->popupMenu()) markDirty(*c);
        }
    }
}

void WebPlatform::markTree(forms::Control& control) {
    markDirty(control);
    for (forms::Control* child : control.children()) markTree(*child);
}

void WebPlatform::controlDestroyed(forms::Control& control) {
    if (&control == music_) music_ = nullptr;
    dirty_.erase(std::remove(dirty_.begin(), dirty_.end(), &control), dirty_.end());
    drawnForms_.erase(&control);
    if (auto at = ids_.find(&control); at != ids_.end()) {
        notes_.push_back(Json().field("kind", "Gone").field("id", at->second).text());
        ids_.erase(at);
    }
}

void WebPlatform::flush() {
    std::string batch = "[";
    const IdOf id = [this](const forms::Control& c) { return idOf(c); };
    // A form is drawn before its controls, a parent before its children: creation order.
    std::vector<forms::Control*> dirty = std::move(dirty_);
    dirty_.clear();
    for (forms::Control* c : dirty) {
        if (!drawn(*c)) continue;
        if (batch.size() > 1) batch += ',';
        batch += describeControl(*c, id);
        if (c->kind() == forms::Kind::Form && drawnForms_.insert(c).second) {
            for (forms::Control* child : static_cast<forms::Form*>(c)->allControls()) {
                if (child->kind() == forms::Kind::Timer || child->kind() == forms::Kind::MenuItem)
                    continue;
                batch += ',' + describeControl(*child, id);
            }
        }
    }
    for (const std::string& note : notes_) {
        if (batch.size() > 1) batch += ',';
        batch += note;
    }
    notes_.clear();
    if (app_) {
        const forms::Form* active = app_->activeForm();
        if (batch.size() > 1) batch += ',';
        batch += Json().field("kind", "Active").field("id", active ? idOf(*active) : 0).text();
    }
    batch += ']';
    page_render(batch.c_str());
    lastFlush_ = emscripten_get_now();
}

// A form is drawn from its first showing on, its controls with it: until then the page has
// nothing of it.
bool WebPlatform::drawn(const forms::Control& control) const {
    if (control.kind() == forms::Kind::Timer || control.kind() == forms::Kind::MenuItem) {
        return false;
    }
    if (control.kind() == forms::Kind::Form)
        return control.visible() || drawnForms_.count(&control);
    return drawnForms_.count(&control.form()) != 0;
}

void WebPlatform::messageOpened(forms::MessageBox& box) {
    if (driver_) driver_->messageOpened(box);
    notes_.push_back(describeBox(box, static_cast<int>(reinterpret_cast<std::uintptr_t>(&box))));
    flush();
}

void WebPlatform::messageClosed(forms::MessageBox& box) {
    if (driver_) driver_->messageClosed(box);
    notes_.push_back(Json()
                         .field("kind", "BoxClosed")
                         .field("id", static_cast<int>(reinterpret_cast<std::uintptr_t>(&box)))
                         .text());
}

void WebPlatform::dialogOpened(forms::Dialog& dialog) {
    if (driver_) driver_->dialogOpened(dialog);
    notes_.push_back(describeDialog(
        dialog, static_cast<int>(reinterpret_cast<std::uintptr_t>(&dialog)), savedGames()));
    flush();
}

void WebPlatform::dialogClosed(forms::Dialog& dialog) {
    if (driver_) driver_->dialogClosed(dialog);
    notes_.push_back(Json()
                         .field("kind", "DialogClosed")
                         .field("id", static_cast<int>(reinterpret_cast<std::uintptr_t>(&dialog)))
                         .text());
}

std::string WebPlatform::media(forms::MediaPlayer& player, forms::MediaOp op) {
    if (driver_) return driver_->media(player, op);
    if (player.channel() == forms::MediaPlayer::Channel::Music) music_ = &player;
    page_media(player.fileName().c_str(), static_cast<int>(op),
               player.channel() == forms::MediaPlayer::Channel::Music ? 1 : 0);
    return {};
}

bool WebPlatform::openAddress(const std::string& address) {
    if (driver_) return driver_->openAddress(address);
    return page_open_address(address.c_str()) != 0;
}

// A page starts no program and has no CD tray: the game answers as on a machine without them.
bool WebPlatform::launch(const std::string& program) {
    return driver_ ? driver_->launch(program) : false;
}

void WebPlatform::sendCommand(const std::string& command) {
    if (driver_) driver_->sendCommand(command);
}

void WebPlatform::beep() {
    if (driver_) driver_->beep();
    page_beep();
}

void WebPlatform::programEnded() {
    if (driver_) driver_->programEnded();
    dirty_.clear();
    notes_.push_back(Json().field("kind", "Ended").text());
    app_ = nullptr;
    flush();
}

forms::Rect WebPlatform::screen() const {
    if (driver_) return driver_->screen();
    return {0, 0, page_width(), page_height()};
}

}  // namespace web

#include "shell/Tspeed.h"

#include "game/Binding.h"
#include "game/Windows.h"
#include "state/Fields.h"
#include "state/NumberText.h"

namespace game {

namespace {
constexpr int kSlowest = 1000;
}  // namespace

Tspeed::Tspeed(Windows& windows) : Form(windows.app(), "speed"), windows_(windows) {
    setCaption("скорость");
    setBounds({288, 172, 332, 204});
    design(Label1, "Измените или введите скорость бегущей строки", {42, 24, 250, 13});
    design(Label2, "<Быстрее", {26, 64, 50, 13});
    TrackBar1.setBounds({79, 55, 150, 34});
    TrackBar1.setRange(0, kSlowest);
    design(Label3, "Медленнее>", {234, 64, 63, 13});
    design(Edit1, "", {94, 92, 121, 21});
    design(Button1, "Сохранить", {109, 124, 75, 25});
    bind({
        {"TrackBar1Change", TrackBar1, [this] { followTrackBar(); }},
        {"Edit1Change", Edit1, [this] { followEdit(); }},
        {"Button1Click", Button1, [this] { close(); }},
    });
}

// The position is the interval: the low end is the fastest, 0 stops the line.
void Tspeed::followTrackBar() {
    windows_.setLineInterval(TrackBar1.position());
    const std::string text = state::toText(TrackBar1.position());
    if (Edit1.caption() == text) return;
    // Writing the edit's text is a change of the edit like a keystroke.
    Edit1.setCaption(text);
    followEdit();
}

// A negative interval stops the line as 0 does.
void Tspeed::followEdit() { windows_.setLineInterval(state::readNumber(Edit1)); }

}  // namespace game

#include "audio/Synthesiser.h"

#include <algorithm>
#include <fstream>
#include <string_view>

namespace audio {

namespace {

// No reverb or chorus (each costs more than the game's piece, which sounds up to 26 voices at
// once), and full gain: the piece then peaks at four fifths of the range, its level that of the
// start sound.
constexpr int kPolyphony = 64;
constexpr double kGain = 1.0;
// How long the notes may ring on after the piece's last event before the music counts as ended.
constexpr double kMaxTailSeconds = 3.0;

// A file that begins as a SoundFont does: a RIFF file of the form "sfbk".
bool looksLikeSoundFont(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    char head[12] = {};
    if (!in.read(head, sizeof head)) return false;
    const std::string_view h(head, sizeof head);
    return h.substr(0, 4) == "RIFF" && h.substr(8, 4) == "sfbk";
}

}  // namespace

std::vector<std::string> standardSoundFonts() {
    return {
        "/usr/share/sounds/sf2/default-GM.sf2",    "/usr/share/sounds/sf3/default-GM.sf3",
        "/usr/share/sounds/sf2/TimGM6mb.sf2",      "/usr/share/soundfonts/TimGM6mb.sf2",
        "/usr/share/sounds/sf2/FluidR3_GM.sf2",    "/usr/share/soundfonts/default.sf2",
        "/usr/share/soundfonts/FluidR3_GM.sf2",    "/usr/share/soundfonts/FluidR3_GM.sf3",
        "/usr/local/share/soundfonts/default.sf2",
    };
}

std::unique_ptr<Synthesiser> Synthesiser::create(const sound::Synth& fs, int rate,
                                                 const std::vector<std::string>& fonts) {
    fluid_settings_t* settings = fs.new_fluid_settings();
    fs.fluid_settings_setnum(settings, "synth.sample-rate", rate);
    fs.fluid_settings_setnum(settings, "synth.gain", kGain);
    fs.fluid_settings_setint(settings, "synth.reverb.active", 0);
    fs.fluid_settings_setint(settings, "synth.chorus.active", 0);
    fs.fluid_settings_setint(settings, "synth.polyphony", kPolyphony);
    // Only the instruments that the piece plays are read from the sound font.
    fs.fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
    fs.fluid_settings_setint(settings, "synth.lock-memory", 0);
    fs.fluid_settings_setstr(settings, "player.timing-source", "sample");
    std::unique_ptr<Synthesiser> synth(new Synthesiser(fs, settings, rate));
    if (!synth->synth_) return nullptr;
    auto loads = [&](const std::string& font) {
        return looksLikeSoundFont(font) &&
               fs.fluid_synth_sfload(synth->synth_, font.c_str(), 1) != FLUID_FAILED;
    };
    return std::any_of(fonts.begin(), fonts.end(), loads) ? std::move(synth) : nullptr;
}

Synthesiser::Synthesiser(const sound::Synth& fs, fluid_settings_t* settings, int rate)
    : fs_(fs), settings_(settings), synth_(fs.new_fluid_synth(settings)), rate_(rate) {}

Synthesiser::~Synthesiser() {
    if (player_) fs_.delete_fluid_player(player_);
    if (synth_) fs_.delete_fluid_synth(synth_);
    fs_.delete_fluid_settings(settings_);
}

void Synthesiser::start(const std::string& midi) {
    if (player_) fs_.delete_fluid_player(player_);
    fs_.fluid_synth_system_reset(synth_);
    player_ = fs_.new_fluid_player(synth_);
    fs_.fluid_player_add_mem(player_, midi.data(), midi.size());
    fs_.fluid_player_play(player_);
    tail_ = 0;
}

bool Synthesiser::write(int frames, void* out) {
    fs_.fluid_synth_write_s16(synth_, frames, out, 0, kChannels, out, 1, kChannels);
    if (fs_.fluid_player_get_status(player_) != FLUID_PLAYER_DONE) return true;
    tail_ += frames;
    return fs_.fluid_synth_get_active_voice_count(synth_) > 0 && tail_ < rate_ * kMaxTailSeconds;
}

std::optional<std::string> firstSoundFont(const std::vector<std::string>& fonts) {
    auto found = std::find_if(fonts.begin(), fonts.end(), looksLikeSoundFont);
    if (found == fonts.end()) return std::nullopt;
    return *found;
}

}  // namespace audio

// The sound stack, opened at run time: SDL2 with SDL2_mixer for the device and the mix, FluidSynth
// for the music. The executable does not link them, so that the start pays for none of their
// libraries (some seventy shared objects and their relocations). SDL and SDL_mixer are opened on
// a thread of their own, started as early as the program likes (preload) and waited for by the
// first sound command that needs them; FluidSynth only when a piece has to be synthesised. A
// machine without them plays silently: the device then counts as missing and the music as having no
// synthesiser.
//
// Opening them also silences the sound stack's own chatter on standard error (ALSA's messages
// about a missing card, SDL's log): the game reports its failures in its own words.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>
#include <fluidsynth.h>

namespace audio::sound {

// The file names opened, as the system's package names them (its runtime dependencies).
inline constexpr const char* kSdlLibrary = "libSDL2-2.0.so.0";
inline constexpr const char* kMixerLibrary = "libSDL2_mixer-2.0.so.0";
inline constexpr const char* kSynthLibrary = "libfluidsynth.so.3";

// clang-format off
#define ZUBRIX_SDL_FUNCTIONS(F) \
    F(SDL_SetHint) F(SDL_InitSubSystem) F(SDL_QuitSubSystem) F(SDL_RWFromConstMem) \
    F(SDL_LogSetOutputFunction) F(Mix_OpenAudioDevice) F(Mix_QuerySpec) F(Mix_HookMusic) \
    F(Mix_HaltChannel) F(Mix_FreeChunk) F(Mix_CloseAudio) F(Mix_AllocateChannels) \
    F(Mix_LoadWAV_RW) F(Mix_PlayChannelTimed) F(Mix_Pause) F(Mix_Resume)

#define ZUBRIX_SYNTH_FUNCTIONS(F) \
    F(fluid_set_log_function) F(new_fluid_settings) F(fluid_settings_setnum) \
    F(fluid_settings_setint) F(fluid_settings_setstr) F(new_fluid_synth) F(fluid_synth_sfload) \
    F(delete_fluid_player) F(delete_fluid_synth) F(delete_fluid_settings) \
    F(fluid_synth_system_reset) F(new_fluid_player) F(fluid_player_add_mem) F(fluid_player_play) \
    F(fluid_synth_write_s16) F(fluid_player_get_status) F(fluid_synth_get_active_voice_count)
// clang-format on

// A declarator's name cannot be parenthesised.
#define ZUBRIX_SOUND_POINTER(name) \
    decltype(&::name) name = nullptr;  // NOLINT(bugprone-macro-parentheses)

// SDL and SDL_mixer, each function under its own name.
struct Sdl {
    ZUBRIX_SDL_FUNCTIONS(ZUBRIX_SOUND_POINTER)
};

// FluidSynth, each function under its own name.
struct Synth {
    ZUBRIX_SYNTH_FUNCTIONS(ZUBRIX_SOUND_POINTER)
};

#undef ZUBRIX_SOUND_POINTER

// Starts opening the libraries on their own thread, once per process, and starting SDL's sound
// driver there (from the environment of this moment); returns at once.
void preload();
// SDL and SDL_mixer, once they are open (starting and waiting for it as needed); null when they
// cannot be opened.
const Sdl* sdl();
// FluidSynth, opened by the first call (on the caller's thread); null when it cannot be opened.
const Synth* synth();

}  // namespace audio::sound

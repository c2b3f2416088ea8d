// Sound that cannot be had: no device, no sound font, a missing or broken file. Each gives a short
// text and nothing else happens; and the game, created on such a device, says so its own way and
// goes on.
#include "AudioRig.h"

#include "app/Session.h"

namespace {

using namespace audiotest;
using Channel = forms::MediaPlayer::Channel;

const char* const kNoDevice = "Не могу открыть звуковое устройство";

struct FailureCase {
    const char* name;
    bool device;                     // SDL's disk driver, or a driver that does not exist
    std::vector<std::string> fonts;  // where the sound font is looked for
    Channel channel;
    std::string file;  // a name under the assets, or of a broken file written here
    std::string text;  // what Open and Play answer
};

class Failures : public testing::TestWithParam<FailureCase> {};

TEST_P(Failures, GiveTheirTextAndLeaveThePlayerClosed) {
    const FailureCase& c = GetParam();
    TempDir dir(c.name);
    std::ofstream(dir / "broken.wav") << "RIFF, but nothing after it";
    std::ofstream(dir / "broken.mid") << "MThd, but nothing after it";
    fs::copy_file(kAssets / "Utekay.mid", dir / "cut.mid");
    fs::resize_file(dir / "cut.mid", fs::file_size(dir / "cut.mid") / 2);  // a download cut short
    ScopedEnv driver("SDL_AUDIODRIVER", c.device ? "disk" : "no-such-driver");
    ScopedEnv out("SDL_DISKAUDIOFILE", (dir / "mix.raw").string());
    const fs::path file = fs::exists(kAssets / c.file) ? kAssets / c.file : dir / c.file;

    Players p(c.fonts);
    forms::MediaPlayer& player = c.channel == Channel::Sound ? p.sound : p.music;
    player.setFileName(file.string());
    try {
        player.open();
        ADD_FAILURE() << "opened " << file;
    } catch (const forms::Failure& f) {
        EXPECT_EQ(f.what(), c.text);
    }
    EXPECT_EQ(player.mode(), forms::MediaPlayer::Mode::NotOpen);
    for (forms::MediaOp op : {forms::MediaOp::Play, forms::MediaOp::Pause, forms::MediaOp::Resume,
                              forms::MediaOp::Stop}) {
        EXPECT_NE(p.audio.command(player, op, file.string()), "");
    }
    p.audio.poll();
}

const std::vector<std::string> kFonts = audio::standardSoundFonts();

INSTANTIATE_TEST_SUITE_P(
    Audio, Failures,
    testing::Values(
        FailureCase{"NoDeviceForTheSound", false, kFonts, Channel::Sound, "intro.wav", kNoDevice},
        FailureCase{"NoDeviceForTheMusic", false, kFonts, Channel::Music, "Utekay.mid", kNoDevice},
        FailureCase{"NoSoundFont",
                    true,
                    {"/nonexistent/GM.sf2"},
                    Channel::Music,
                    "Utekay.mid",
                    "Не найден звуковой шрифт для MIDI"},
        FailureCase{"MissingSound", true, kFonts, Channel::Sound, "nothing.wav",
                    "Не могу открыть файл nothing.wav"},
        FailureCase{"MissingMusic", true, kFonts, Channel::Music, "nothing.mid",
                    "Не могу открыть файл nothing.mid"},
        FailureCase{"BrokenSound", true, kFonts, Channel::Sound, "broken.wav",
                    "Не могу открыть файл broken.wav"},
        FailureCase{"BrokenMusic", true, kFonts, Channel::Music, "broken.mid",
                    "Не могу открыть файл broken.mid"},
        FailureCase{"MusicCutShort", true, kFonts, Channel::Music, "cut.mid",
                    "Не могу открыть файл cut.mid"}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

// Files that pass the checks made at Open but fail where they are loaded, on the Audio's own
// thread: a sound font whose header is all there is, a wave of an unknown kind of samples. The
// failure comes back from the player's next command; a music player said to be playing is told
// that its music has ended.
struct LateCase {
    const char* name;
    Channel channel;
    const char* file;
    std::string text;
};

class LateFailures : public testing::TestWithParam<LateCase> {};

TEST_P(LateFailures, ComeBackFromTheNextCommand) {
    const LateCase& c = GetParam();
    TempDir dir(c.name);
    std::ofstream(dir / "header.sf2", std::ios::binary) << std::string("RIFF\4\0\0\0sfbk", 12);
    const char wave[] =
        "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\x77\x77\x01\0\x22\x56\0\0"
        "\x44\xAC\0\0\x02\0\x10\0data\x04\0\0\0\0\0\0\0";
    std::ofstream(dir / "unknown.wav", std::ios::binary).write(wave, sizeof wave - 1);
    DiskDriver disk(dir / "mix.raw");
    Players p({(dir / "header.sf2").string()});
    forms::MediaPlayer& player = c.channel == Channel::Sound ? p.sound : p.music;
    const fs::path file = fs::exists(kAssets / c.file) ? kAssets / c.file : dir / c.file;
    player.setFileName(file.string());
    EXPECT_NO_THROW(player.open());
    try {
        player.play();  // given before the load failed, it waits its turn and fails there
    } catch (const forms::Failure& f) {
        EXPECT_EQ(f.what(), c.text) << "the load had failed already";
    }
    p.audio.settle();
    p.audio.poll();
    if (c.channel == Channel::Music) {
        EXPECT_EQ(player.mode(), forms::MediaPlayer::Mode::Stopped);
    }
    try {
        player.play();
        ADD_FAILURE() << "played " << file;
    } catch (const forms::Failure& f) {
        EXPECT_EQ(f.what(), c.text);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Audio, LateFailures,
    testing::Values(LateCase{"SoundFontThatWillNotLoad", Channel::Music, "Utekay.mid",
                             "Не найден звуковой шрифт для MIDI"},
                    LateCase{"WaveOfAnUnknownKind", Channel::Sound, "unknown.wav",
                             "Не могу открыть файл unknown.wav"}),
    [](const testing::TestParamInfo<LateCase>& info) { return info.param.name; });

// Without a sound font only the music is lost: the start sound still plays.
TEST(AudioFailure, NoSoundFontLeavesTheStartSound) {
    TempDir dir("no-font");
    DiskDriver disk(dir / "mix.raw");
    Players p(std::vector<std::string>{});
    p.music.setFileName((kAssets / "Utekay.mid").string());
    EXPECT_THROW(p.music.open(), forms::Failure);
    p.sound.setFileName((kAssets / "intro.wav").string());
    p.sound.open();
    EXPECT_NO_THROW(p.sound.play());
}

// The whole game created on a machine without sound: the device's failure in the error box for
// the start sound, the game's own error message for the music, and then the start window comes
// up as usual.
TEST(AudioFailure, GameStartsSilentlyWithoutADevice) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    audio::Player audio;
    std::ostringstream transcript;
    AudioPlatform platform(audio, {"answer OK", "answer OK", "print form1"}, transcript);
    app::Session session(platform, "/usr/games/zubrix");
    try {
        session.createWindows();
        session.run();
    } catch (const headless::ScenarioFinished&) {
    }
    const std::string t = transcript.str();
    const std::string startSound =
        "t=0 message error \"zubrix\" \"" + std::string(kNoDevice) + ".\" OK\n";
    const std::string music = "t=0 message error \"Error\" \"Немогу играть музыку\" OK\n";
    const std::string shown = "t=0 show form1\n";
    ASSERT_NE(t.find(startSound), std::string::npos) << t;
    ASSERT_NE(t.find(music), std::string::npos) << t;
    ASSERT_NE(t.find(shown), std::string::npos) << t;
    EXPECT_LT(t.find(startSound), t.find(music));
    EXPECT_LT(t.find(music), t.find(shown));
    EXPECT_NE(t.find("form1 caption=\"Введите имя:\" visible=1"), std::string::npos) << t;
}

}  // namespace

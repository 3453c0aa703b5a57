#include "tessel/audio/Audio.h"

#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace std::string_literals;

/// 256 samples of mono 8-bit sound at 8 kHz.
const std::string BEEP = "RIFF\x24\1\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0"
                         "data\0\1\0\0"s +
                         std::string(256, 'x');

class Audio : public testing::TestWithParam<const char*> {
protected:
    Audio() {
        setenv("SDL_AUDIODRIVER", GetParam(), 1);
        hasDevice = audio.openDevice();
        engine.writeFile("beep.mp3", BEEP);
    }
    ~Audio() override { audio.closeDevice(); }

    support::TestEngine engine;
    tessel::Audio& audio = tessel::Audio::instance();
    bool hasDevice = false;
};

TEST_P(Audio, IdsAreNeverReusedAndMusicOutlastsAFloodOfEffects) {
    EXPECT_EQ(hasDevice, GetParam() == "dummy"s);
    const int music = audio.play("beep.mp3", true, 0.5f);
    EXPECT_GE(music, 1);
    for (int i = 1; i <= 100; ++i)
        EXPECT_EQ(audio.play("beep.mp3"), music + i);
    EXPECT_EQ(audio.play("none.mp3"), tessel::Audio::NO_SOUND);

    for (int other : {0, -1, music + 1})
        audio.stop(other);
    audio.pauseAll();
    audio.setVolume(music, 0.25f);
    ASSERT_NE(audio.find(music), nullptr);
    EXPECT_TRUE(audio.find(music)->paused);
    EXPECT_EQ(audio.find(music)->volume, 0.25f);
    audio.uncache("beep.mp3");
    EXPECT_EQ(audio.find(music), nullptr);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutADevice, Audio, testing::Values("dummy", "none"));

} // namespace

/*
 * Tests the ids, size limits and lifetime of sounds, once with SDL's dummy driver and once with a
 * driver name that does not open, so the same calls also have to work without a device. The
 * fixture opens the device and writes a sound file, and the tests then follow each sound through
 * the id that play or playMusic returned.
 */
#include "tessel/audio/Audio.h"

#include "tests/support/CraftedFiles.h"
#include "tests/support/LogLines.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

using namespace std::string_literals;

// This is WAV data, though it is saved as beep.mp3, so the name cannot be what tells the kind.
const std::string BEEP = support::crafted::wave(8000, 256);

class Audio : public testing::TestWithParam<const char*> {
protected:
    Audio() {
        // SDL looks at the variable when the device is opened, so it has to be set first. The 1
        // replaces the value from an earlier run.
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
    // Ids are counted from the music's, not from 1, as all tests in a process share one Audio
    // instance.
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

TEST_P(Audio, EffectsThatWouldDecodeOverTheLimitAreRefusedWithOneLineButMusicStreams) {
    // At 100 Hz each byte becomes 441 frames of the device's 4 bytes.
    using support::crafted::wave;
    engine.writeFile("slow.wav", wave(100, 700'000));
    engine.writeFile("slower.wav", wave(100, 1'000'000));
    // Each byte becomes 441 * 4 = 1764, so 700,000 make the 1,234,800,000 expected in the log.
    // Dividing the limit by the same factors gives the longest file that still fits.
    engine.writeFile("fits.wav", wave(100, tessel::Audio::MAX_DECODED_BYTES / 441 / 4));
    support::LogLines log;
    EXPECT_EQ(audio.play("slow.wav"), tessel::Audio::NO_SOUND);
    EXPECT_EQ(audio.play("slower.wav", true), tessel::Audio::NO_SOUND);
    EXPECT_NE(audio.play("fits.wav"), tessel::Audio::NO_SOUND);
    const std::vector<std::string> lines = log.take();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("would decode to 1234800000 bytes"), std::string::npos) << lines[0];

    const int music = audio.playMusic("slower.wav", false);
    EXPECT_GE(music, 1);
    for (int i = 0; i < 40; ++i)
        audio.play("beep.mp3");
    ASSERT_NE(audio.find(music), nullptr) << "effects took the music's place";
    audio.pause(music);
    EXPECT_TRUE(audio.find(music)->paused);
    // A new music takes the place of the last, even of a paused one, and loops unless told
    // otherwise.
    const int next = audio.playMusic("beep.mp3");
    EXPECT_EQ(audio.find(music), nullptr);
    EXPECT_TRUE(audio.find(next)->loop);
    audio.uncache("beep.mp3");
    EXPECT_EQ(audio.find(next), nullptr);
    EXPECT_EQ(audio.playMusic("none.mp3"), tessel::Audio::NO_SOUND);
}

TEST_P(Audio, OtherKindsAreMeasuredByTheLengthThatTheirDecoderTells) {
    for (const char* name : {"tone.ogg", "tone.mp3", "silence.ogg"})
        engine.writeFile(name,
                         support::readFile(std::filesystem::path{FRESHJET_SOURCE_DIR} / "tests/support/sounds" / name));
    support::LogLines log;
    EXPECT_NE(audio.play("tone.ogg"), tessel::Audio::NO_SOUND);
    EXPECT_NE(audio.play("tone.mp3"), tessel::Audio::NO_SOUND);
    // Without a device only WAV files are checked.
    EXPECT_EQ(audio.play("silence.ogg") == tessel::Audio::NO_SOUND, hasDevice);
    // The one line is the refusal of silence.ogg, which streams as music all the same.
    EXPECT_EQ(log.take().size(), hasDevice ? 1u : 0u);
    EXPECT_NE(audio.playMusic("silence.ogg"), tessel::Audio::NO_SOUND);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutADevice, Audio, testing::Values("dummy", "none"));

} // namespace

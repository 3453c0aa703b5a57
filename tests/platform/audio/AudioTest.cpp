/*
 * Drives the sound player once with SDL's dummy driver and once with a driver name that opens no
 * device. The fixture opens the device and writes a short sound; the tests then play files by name
 * and follow them through the ids that play and playMusic return. The player is a singleton shared
 * by the tests, so ids are compared with the first one a test gets and not with fixed numbers. The
 * limit on decoded size is probed with files that decode to far more than they hold on disk.
 */
#include "tessel/audio/Audio.h"

#include "tests/support/CraftedFiles.h"
#include "tests/support/LogLines.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestEngine.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

#include <cstdlib>
#include <filesystem>

namespace {

using namespace std::string_literals;

// One byte is one sample, so this lasts 256 / 8000 s = 32 ms. The fixture stores it as beep.mp3,
// so the name's ending does not tell what the bytes are.
const std::string BEEP = support::crafted::wave(8000, 256);

class Audio : public testing::TestWithParam<const char*> {
protected:
    Audio() {
        // SDL reads the variable when its audio starts, so it has to be set before openDevice.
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

    // None of these ids belongs to the music: two are below the first id, and music + 1 is an
    // effect. Stopping them must leave the music findable below.
    for (int other : {0, -1, music + 1})
        audio.stop(other);
    audio.pauseAll();
    audio.setVolume(music, 0.25f);
    ASSERT_NE(audio.find(music), nullptr);
    EXPECT_TRUE(audio.find(music)->paused);
    EXPECT_EQ(audio.find(music)->volume, 0.25f);
    // Dropping a file from the cache also ends the sounds that play from it, so the music's id
    // finds nothing afterwards.
    audio.uncache("beep.mp3");
    EXPECT_EQ(audio.find(music), nullptr);
}

TEST_P(Audio, EffectsThatWouldDecodeOverTheLimitAreRefusedWithOneLineButMusicStreams) {
    // At 100 Hz each byte becomes 441 frames of the device's 4 bytes.
    using support::crafted::wave;
    engine.writeFile("slow.wav", wave(100, 700'000));
    engine.writeFile("slower.wav", wave(100, 1'000'000));
    // The inverse of the sum above: the division rounds down, so the decoded size lands on the
    // limit or just under it.
    engine.writeFile("fits.wav", wave(100, tessel::Audio::MAX_DECODED_BYTES / 441 / 4));
    support::LogLines log;
    EXPECT_EQ(audio.play("slow.wav"), tessel::Audio::NO_SOUND);
    EXPECT_EQ(audio.play("slower.wav", true), tessel::Audio::NO_SOUND);
    EXPECT_NE(audio.play("fits.wav"), tessel::Audio::NO_SOUND);
    const std::vector<std::string> lines = log.take();
    ASSERT_EQ(lines.size(), 2u);
    // 700,000 bytes * 441 frames * 4 bytes = 1,234,800,000.
    EXPECT_NE(lines[0].find("would decode to 1234800000 bytes"), std::string::npos) << lines[0];

    // The same file was refused as an effect a moment ago; as music it is not decoded whole, so
    // the limit does not apply.
    const int music = audio.playMusic("slower.wav", false);
    EXPECT_GE(music, 1);
    for (int i = 0; i < 40; ++i)
        audio.play("beep.mp3");
    ASSERT_NE(audio.find(music), nullptr) << "effects took the music's place";
    audio.pause(music);
    EXPECT_TRUE(audio.find(music)->paused);
    // There is one music at a time: starting the next ends the paused one. Without a second
    // argument it loops.
    const int next = audio.playMusic("beep.mp3");
    EXPECT_EQ(audio.find(music), nullptr);
    EXPECT_TRUE(audio.find(next)->loop);
    audio.uncache("beep.mp3");
    EXPECT_EQ(audio.find(next), nullptr);
    EXPECT_EQ(audio.playMusic("none.mp3"), tessel::Audio::NO_SOUND);
}

std::string otherKind(const char* name) {
    return support::readFile(std::filesystem::path{FRESHJET_SOURCE_DIR} / "tests/support/sounds" / name);
}

/// Records the largest block that SDL hands out from its making on. It stays in place, on top of what was there.
class LargestSdlBlock {
public:
    LargestSdlBlock() {
        SDL_GetMemoryFunctions(&allocate, &allocateZeroed, &reallocate, &release);
        SDL_SetMemoryFunctions(
            [](std::size_t size) { return noted(allocate(size), size); },
            [](std::size_t count, std::size_t size) { return noted(allocateZeroed(count, size), count * size); },
            [](void* block, std::size_t size) { return noted(reallocate(block, size), size); }, release);
        largest = 0;
    }
    std::size_t size() const { return largest; }

private:
    static void* noted(void* block, std::size_t size) {
        // A failed allocation took no memory, so it does not count.
        if (block)
            largest = std::max(largest.load(), size);
        return block;
    }

    // SDL takes plain function pointers, so the wrappers cannot capture anything and the functions
    // they forward to have to be static.
    static inline SDL_malloc_func allocate = nullptr;
    static inline SDL_calloc_func allocateZeroed = nullptr;
    static inline SDL_realloc_func reallocate = nullptr;
    static inline SDL_free_func release = nullptr;
    // Atomic because SDL can allocate on more than one thread.
    static inline std::atomic<std::size_t> largest = 0;
};

/// An MP3 file whose header tells 0.1 s, followed by so many seconds of frames that it doesn't count.
std::string longerThanItTells(int seconds) {
    std::string file = otherKind("short.mp3");
    for (int second = 0; second < seconds; ++second)
        file += otherKind("quiet.mp3");
    return file;
}

TEST_P(Audio, OtherKindsAreMeasuredByTheLengthThatTheirDecoderTellsAndStoppedAtTheLimit) {
    for (const char* name : {"tone.ogg", "tone.mp3", "silence.ogg"})
        engine.writeFile(name, otherKind(name));
    engine.writeFile("fits.mp3", longerThanItTells(20));
    engine.writeFile("long.mp3", longerThanItTells(200));
    support::LogLines log;
    for (const char* playable : {"tone.ogg", "tone.mp3", "fits.mp3"})
        EXPECT_NE(audio.play(playable), tessel::Audio::NO_SOUND) << playable;
    // Without a device only WAV files are checked.
    const LargestSdlBlock largest;
    // The two files are caught in different ways: silence.ogg by the length its decoder tells,
    // long.mp3 only while decoding, since its header tells 0.1 s.
    for (const char* refused : {"silence.ogg", "long.mp3"})
        EXPECT_EQ(audio.play(refused) == tessel::Audio::NO_SOUND, hasDevice) << refused;
    EXPECT_EQ(log.take().size(), hasDevice ? 2u : 0u);
    // The record began after the playable files were decoded, so it covers just the two refused
    // ones.
    EXPECT_LE(largest.size(), 2 * tessel::Audio::MAX_DECODED_BYTES) << "the decoder was not stopped";
    EXPECT_NE(audio.playMusic("silence.ogg"), tessel::Audio::NO_SOUND);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutADevice, Audio, testing::Values("dummy", "none"));

} // namespace

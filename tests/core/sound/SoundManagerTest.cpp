#include "qorCore/component/sound/SoundManager.h"
#include "tessel/audio/Audio.h"
#include "tessel/base/Log.h"
#include "tests/core/SampleFiles.h"

namespace {

const std::string BEEP = "sounds/beep.wav";
const std::string TUNE = "sounds/tune.wav";

class FrameworkSound : public samples::SampleFilesTest {
protected:
    /// "gone", or the volume in percent and whether it is paused.
    std::string stateOf(int id) const {
        const tessel::Audio::Playing* playing = audio.find(id);
        return playing ? std::to_string(std::lround(playing->volume * 100)) + (playing->paused ? " paused" : "")
                       : "gone";
    }

    cc::SoundManager& sound = cc::SoundManager::getInstance();
    tessel::Audio& audio = tessel::Audio::instance();
};

TEST_F(FrameworkSound, LoopsAreKeptByNameAndWaitMutedWhileSoundsAreOff) {
    const int first = sound.playSound(BEEP, true, 0.5f);
    EXPECT_EQ(stateOf(first), "15");
    const int second = sound.playSound(BEEP, true, 0.5f);
    EXPECT_EQ(stateOf(first), "gone");

    sound.setSoundCanPlay(false);
    sound.setSoundVolume(1);
    EXPECT_EQ(sound.playSound(BEEP), -1);
    sound.playSound(0, true);
    EXPECT_EQ(audio.lastId(), second);
    const int waiting = sound.playSound(TUNE, true);
    EXPECT_EQ(stateOf(second), "0 paused");
    EXPECT_EQ(stateOf(waiting), "0 paused");

    sound.setSoundCanPlay(true);
    sound.setSoundVolume(0.8f);
    EXPECT_EQ(stateOf(second), "30");
    sound.setLoopSoundStop(TUNE);
    EXPECT_EQ(stateOf(waiting), "gone");
    sound.playSound(1, false);
    sound.playSound(2, false);
    EXPECT_EQ(audio.find(audio.lastId())->path, TUNE);
    EXPECT_EQ(stateOf(audio.lastId()), "80");
}

TEST_F(FrameworkSound, OneTrackPlaysAtATimeAndFollowsItsSwitchAndVolume) {
    sound.playMusic(TUNE, true, 0.5f, false);
    const int first = audio.lastId();
    sound.playMusic(TUNE, true, 1, false);
    EXPECT_EQ(stateOf(first), "15");
    sound.setMusicVolume(0.6f);
    sound.setMusicPause();
    EXPECT_EQ(stateOf(first), "0 paused");
    sound.setMusicResume();
    EXPECT_EQ(stateOf(first), "60");

    sound.setMusicCanPlay(false);
    sound.setMusicVolume(1);
    sound.playMusic(TUNE, true, 1, true);
    const int second = audio.lastId();
    sound.setMusicResume();
    EXPECT_EQ(stateOf(first), "gone");
    EXPECT_EQ(stateOf(second), "0");
    sound.setMusicCanPlay(true);
    EXPECT_EQ(stateOf(second), "60");

    sound.setMusicStop();
    sound.playMusic(TUNE, true, 1, false);
    EXPECT_EQ(stateOf(audio.lastId()), "gone") << "stopping keeps the name";
}

TEST_F(FrameworkSound, TheLimitAllowsFiveStartsOfASoundInEachFrame) {
    const auto countStarts = [this] {
        const int before = audio.lastId();
        for (int attempt = 0; attempt < 7; ++attempt) {
            sound.playSound(BEEP);
        }
        return audio.lastId() - before;
    };
    EXPECT_EQ(countStarts(), 7);
    sound.setAudioCountPerFrameLimited(true);
    EXPECT_EQ(countStarts(), 5);
    EXPECT_NE(sound.playSound(TUNE), -1);
    engine.runFrames();
    EXPECT_EQ(countStarts(), 5);
}

TEST_F(FrameworkSound, PreloadingMusicNotesAMissingTrackAndKeepsNothing) {
    sound.preloadMusic(TUNE);
    sound.preloadMusic("");
    EXPECT_FALSE(tessel::missingNames().contains("file " + TUNE));
    sound.preloadMusic("sounds/no-such-tune.ogg");
    EXPECT_TRUE(tessel::missingNames().contains("file sounds/no-such-tune.ogg"));
}

} // namespace

#pragma once

#include <string>

/// The game's music and sound effects by number, over the framework's sound manager.
class SoundManager {
public:
    enum class MusicKind {
        Cover = 0,
        Menu = 1,
        LevelA = 2,
        LevelB = 3,
        Endless = 4,
        Boss = 5,
        LevelBoss = 6,
        HangarSpeedUp = 7,
        Pvp = 8,
    };

    enum class SoundEffect {
        LevelUp = 0,
        PowerUp = 1,
        MaxPower = 2,
        ChangePlane = 3,
        Warning = 4,
        Thud = 5,
        Jewel = 6,
        BuyPlane = 7,
        Recycle = 8,
        Merge = 9,
        OpenBox = 10,
        CoinDrop = 11,
        TakeOff = 12,
        SpeedUp = 13,
        SmallJewel = 14,
        LargeJewel = 15,
        Bell = 16,
    };

    /// Loops the piece, from its start.
    static void playMusic(MusicKind kind);
    static void playMusic(const std::string& name);

    /// An unknown effect plays nothing.
    static void playSound(SoundEffect effect);
    static void playEffectSound(SoundEffect effect);
    static void playSound(const std::string& name, bool loop);
    /// Plays at full volume, whatever is asked.
    static void playSound(const std::string& name, float volume, bool loop);
    /// Empty for an unknown effect.
    static std::string getEffectFileName(SoundEffect effect);

    static void preloadSounds();
    static void preloadSound(const std::string& name);
    static void preloadMusic(const std::string& name);
    static void unloadEffect(const std::string& name);

    static void setAllSoundStop();
    static void setMusicStop();
    static void setMusicPause();
    static void setMusicResume();
    static void pauseAll();
    static void resumeAll();

    static bool isMusicCanPlay();
    static bool isSoundCanPlay();
    static void setMusicCanPlay(bool on);
    static void setSoundCanPlay(bool on);
    static void setSoundVolume(float volume);
    static void setMusicVolume(float volume);
};

#pragma once

#include "qorCore/component/base/SingletonT.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace cc {

/// The framework's front end over the engine's audio: the editor's sound list, one music track at a time, looping
/// sounds by name, and a switch and a volume each for music and for sounds.
class SoundManager : public SingletonT<SoundManager> {
public:
    void initWithFile(const std::string& path);

    void preloadSound(const std::string& name);
    /// Music streams from its file as it plays, so nothing is decoded ahead: this only makes sure that the file is
    /// there, and notes it as missing otherwise.
    void preloadMusic(const std::string& name);
    void unloadEffect(const std::string& name);
    void preloadAllEditorSound();
    void unloadAllEffectFromEditor();

    /// The audio id, or -1. A looping sound replaces the one of its name, and waits muted while sounds are off.
    int playSound(const std::string& name, bool loop = false, float volume = 1);
    /// Plays an entry of the editor's sound list.
    void playSound(int index, bool loop);
    void setSoundStop(int id);
    void setLoopSoundStop(const std::string& name);
    void setAllSoundStop();

    /// Without `restart`, asking for the current track does nothing, even after it was stopped.
    void playMusic(const std::string& name, bool loop = true, float volume = 1, bool restart = true);
    void setMusicStop();
    void setMusicPause();
    void setMusicResume();

    bool isMusicCanPlay() const { return music.enabled; }
    bool isSoundCanPlay() const { return sounds.enabled; }
    void setMusicCanPlay(bool on);
    void setSoundCanPlay(bool on);

    /// Both are ignored while their switch is off. Sounds that are playing keep their volume; the music follows.
    void setSoundVolume(float volume);
    void setMusicVolume(float volume);
    float getMusicVolume() const { return music.volume; }

    void pauseAll();
    void resumeAll();

    /// While on, one sound starts at most five times in a frame.
    void setAudioCountPerFrameLimited(bool on) { limited = on; }
    /// Counts one more start of the sound in this frame, unless it has reached the limit.
    bool isConformToAudioCountPerFrame(const std::string& name);

private:
    struct Channel {
        bool enabled = true;
        float volume = 0.3f;

        /// Resumes the sound at the channel's volume, or mutes and pauses it.
        void setAudible(int id, bool audible) const;
    };

    int start(const std::string& name, bool loop, float volume);

    std::vector<std::string> editorSounds;
    Channel sounds;
    Channel music;
    int musicID = 0;
    std::string musicName;
    std::map<std::string, int> loopingSounds;
    std::map<std::string, int> playsThisFrame;
    std::uint64_t countedFrame = 0;
    bool limited = false;
};

} // namespace cc

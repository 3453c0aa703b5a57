/*
 * Turns requests for sounds and music into calls on the engine's audio, applying the two switches,
 * the channel volumes and the limit per frame. One-shot and looping sounds meet in `start`, which
 * checks the limit and scales the volume. The ids of loops started by name are kept in
 * `loopingSounds` and that of the music in `musicID`, so that a switch can mute and pause what is
 * running and resume it later. The id of a one-shot is not kept, so the switches do not reach it
 * once it plays.
 */
#include "qorCore/component/sound/SoundManager.h"

#include "qorCore/component/base/Lookup.h"
#include "qorCore/component/editorData/InputStream.h"
#include "tessel/audio/Audio.h"
#include "tessel/files/FileSystem.h"
#include "tessel/loop/Director.h"

#include <utility>

namespace cc {
namespace {

constexpr int MAX_PLAYS_PER_FRAME = 5;

tessel::Audio& audio() {
    return tessel::Audio::instance();
}

} // namespace

void SoundManager::Channel::setAudible(int id, bool audible) const {
    audio().setVolume(id, audible ? volume : 0);
    if (audible) {
        audio().resume(id);
    } else {
        audio().pause(id);
    }
}

void SoundManager::initWithFile(const std::string& path) {
    InputStream stream(path);
    editorSounds = stream.ReadList([](InputStream& in) { return "sounds/" + in.ReadStringUTF8(); });
    // A list that cannot be read to its end is dropped whole, so that no index leads to a damaged
    // entry.
    if (!stream.isIntact()) {
        editorSounds.clear();
    }
}

void SoundManager::preloadSound(const std::string& name) {
    if (!name.empty()) {
        audio().preload(name);
    }
}

void SoundManager::preloadMusic(const std::string& name) {
    auto& files = tessel::FileSystem::instance();
    if (!name.empty() && !files.isFileExist(name))
        files.getDataFromFile(name);
}

void SoundManager::unloadEffect(const std::string& name) {
    if (!name.empty()) {
        audio().uncache(name);
    }
}

void SoundManager::preloadAllEditorSound() {
    for (const std::string& name : editorSounds) {
        preloadSound(name);
    }
}

void SoundManager::unloadAllEffectFromEditor() {
    // Playback ends before the sounds leave the cache, so that none is dropped while it plays.
    setAllSoundStop();
    for (const std::string& name : editorSounds) {
        unloadEffect(name);
    }
}

int SoundManager::start(const std::string& name, bool loop, float volume) {
    // Starts are counted only while the limit is on, since the test is skipped otherwise. At the
    // default channel volume of 0.3, a sound asked for at 0.5 plays at 0.15.
    const bool allowed = !limited || isConformToAudioCountPerFrame(name);
    return allowed ? audio().play(name, loop, volume * sounds.volume) : tessel::Audio::NO_SOUND;
}

int SoundManager::playSound(const std::string& name, bool loop, float volume) {
    if (name.empty() || (!sounds.enabled && !loop)) {
        return tessel::Audio::NO_SOUND;
    }
    if (!loop) {
        return start(name, false, volume);
    }
    // The old loop must stop first: the new id takes its place in the map, and nothing here could
    // find the old one after that.
    setLoopSoundStop(name);
    const int id = start(name, true, sounds.enabled ? volume : 0);
    // With sounds off the loop has been started at volume 0 and is paused at once, which leaves
    // `setSoundCanPlay` an id to resume.
    if (!sounds.enabled) {
        sounds.setAudible(id, false);
    }
    return loopingSounds[name] = id;
}

void SoundManager::playSound(int index, bool loop) {
    if (sounds.enabled && hasIndex(editorSounds, index)) {
        start(editorSounds[index], loop, 1);
    }
}

void SoundManager::setSoundStop(int id) {
    audio().stop(id);
}

void SoundManager::setLoopSoundStop(const std::string& name) {
    if (const int* id = findIn(loopingSounds, name)) {
        audio().stop(*id);
    }
}

void SoundManager::setAllSoundStop() {
    audio().stopAll();
}

void SoundManager::playMusic(const std::string& name, bool loop, float volume, bool restart) {
    if (name.empty() || (!restart && name == musicName)) {
        return;
    }
    musicName = name;
    setMusicStop();
    // With music off the track still starts, at volume 0, so that `setMusicCanPlay` has something
    // to make audible.
    musicID = audio().playMusic(name, loop, music.enabled ? volume * music.volume : 0);
}

void SoundManager::setMusicStop() {
    audio().stop(musicID);
}

void SoundManager::setMusicPause() {
    if (music.enabled) {
        music.setAudible(musicID, false);
    }
}

void SoundManager::setMusicResume() {
    // Without this test a resume would make the music heard while its switch is off.
    if (music.enabled) {
        music.setAudible(musicID, true);
    }
}

void SoundManager::setMusicCanPlay(bool on) {
    // `exchange` stores the new state and returns the old one, so switching on what is already on
    // does not wake a track that `setMusicPause` has paused.
    if (std::exchange(music.enabled, on) != on) {
        music.setAudible(musicID, on);
    }
}

void SoundManager::setSoundCanPlay(bool on) {
    if (std::exchange(sounds.enabled, on) == on) {
        return;
    }
    for (const auto& [name, id] : loopingSounds) {
        sounds.setAudible(id, on);
    }
}

void SoundManager::setSoundVolume(float volume) {
    if (sounds.enabled) {
        sounds.volume = volume;
    }
}

void SoundManager::setMusicVolume(float volume) {
    if (music.enabled) {
        music.volume = volume;
        audio().setVolume(musicID, volume);
    }
}

void SoundManager::pauseAll() {
    audio().pauseAll();
}

void SoundManager::resumeAll() {
    audio().resumeAll();
}

bool SoundManager::isConformToAudioCountPerFrame(const std::string& name) {
    const std::uint64_t frame = tessel::Director::instance().getTotalFrames();
    // The first question in a new frame clears the counts of all names.
    if (std::exchange(countedFrame, frame) != frame) {
        playsThisFrame.clear();
    }
    int& plays = playsThisFrame[name];
    if (plays >= MAX_PLAYS_PER_FRAME) {
        return false;
    }
    ++plays;
    return true;
}

} // namespace cc

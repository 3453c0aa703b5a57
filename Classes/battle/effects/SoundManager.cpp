/*
 * Turns the game's music and effect numbers into file names and passes them to the framework's
 * sound manager. The numbered calls look a file up in one of two tables and then go through the
 * overloads that take a name. No state is kept here, so playback, switches and volumes all rest
 * with the framework.
 */
#include "battle/effects/SoundManager.h"

#include "qorCore/component/base/Lookup.h"
#include "qorCore/component/sound/SoundManager.h"

#include <array>

namespace {

// The position in the table is the value of MusicKind, so the order must match the enum: Boss is 5
// and finds "sounds/boss1.mp3". A new kind needs its file at the same position.
constexpr std::array MUSIC_FILES{
    "sounds/fengmian.mp3", "sounds/gameui1.mp3",      "sounds/gamein1.mp3",
    "sounds/gamein2.mp3",  "sounds/endless1.mp3",     "sounds/boss1.mp3",
    "sounds/boss2.mp3",    "sounds/sudu2beijing.mp3", "sounds/pvpmusic.mp3",
};

// Indexed by SoundEffect in the same way. Jewel (6) and SmallJewel (14) share one file on purpose
// of position: each number needs its own entry, so neither duplicate can be dropped without
// shifting the effects after it.
constexpr std::array EFFECT_FILES{
    "sounds/levelup.mp3",      "sounds/powerup.mp3",    "sounds/maxpower.mp3", "sounds/changeflyship.mp3",
    "sounds/warning3.mp3",     "sounds/duangduang.mp3", "sounds/baoshi1.mp3",  "sounds/maifeiji.mp3",
    "sounds/huishou.mp3",      "sounds/hecheng.mp3",    "sounds/kaixiang.mp3", "sounds/diaogold.mp3",
    "sounds/takeoff.mp3",      "sounds/sudux2.mp3",     "sounds/baoshi1.mp3",  "sounds/baoshi2.mp3",
    "sounds/dingdingding.mp3",
};

// The framework's class has the same name as this one, and the namespace tells them apart.
cc::SoundManager& framework() {
    return cc::SoundManager::getInstance();
}

} // namespace

void SoundManager::playMusic(MusicKind kind) {
    // A number outside the table finds no entry, and the music that is playing stays as it is.
    if (const auto* file = cc::findAt(MUSIC_FILES, static_cast<int>(kind)))
        playMusic(*file);
}

void SoundManager::playMusic(const std::string& name) {
    framework().playMusic(name);
}

void SoundManager::playSound(SoundEffect effect) {
    // Effects started by number play once; looping needs the overload that takes a name.
    if (const std::string file = getEffectFileName(effect); !file.empty())
        playSound(file, false);
}

void SoundManager::playEffectSound(SoundEffect effect) {
    playSound(effect);
}

void SoundManager::playSound(const std::string& name, bool loop) {
    framework().playSound(name, loop);
}

// The volume parameter has no name because it is dropped; setSoundVolume() is the call that passes
// a volume on.
void SoundManager::playSound(const std::string& name, float, bool loop) {
    playSound(name, loop);
}

std::string SoundManager::getEffectFileName(SoundEffect effect) {
    return cc::valueOr(cc::findAt(EFFECT_FILES, static_cast<int>(effect)), "");
}

// Walking the tables themselves means that a new entry is preloaded without a change here. The
// file that two effects share is requested twice.
void SoundManager::preloadSounds() {
    for (const char* file : MUSIC_FILES)
        preloadMusic(file);
    for (const char* file : EFFECT_FILES)
        preloadSound(file);
}

void SoundManager::preloadSound(const std::string& name) {
    framework().preloadSound(name);
}

void SoundManager::preloadMusic(const std::string& name) {
    framework().preloadMusic(name);
}

void SoundManager::unloadEffect(const std::string& name) {
    framework().unloadEffect(name);
}

void SoundManager::setAllSoundStop() {
    framework().setAllSoundStop();
}

void SoundManager::setMusicStop() {
    framework().setMusicStop();
}

void SoundManager::setMusicPause() {
    framework().setMusicPause();
}

void SoundManager::setMusicResume() {
    framework().setMusicResume();
}

void SoundManager::pauseAll() {
    framework().pauseAll();
}

void SoundManager::resumeAll() {
    framework().resumeAll();
}

// Nothing is cached, so each query asks the framework's manager anew.
bool SoundManager::isMusicCanPlay() {
    return framework().isMusicCanPlay();
}

bool SoundManager::isSoundCanPlay() {
    return framework().isSoundCanPlay();
}

void SoundManager::setMusicCanPlay(bool on) {
    framework().setMusicCanPlay(on);
}

void SoundManager::setSoundCanPlay(bool on) {
    framework().setSoundCanPlay(on);
}

void SoundManager::setSoundVolume(float volume) {
    framework().setSoundVolume(volume);
}

void SoundManager::setMusicVolume(float volume) {
    framework().setMusicVolume(volume);
}

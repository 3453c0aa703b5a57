#include "tessel/audio/Audio.h"

#include "tessel/base/Log.h"
#include "tessel/files/FileSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>

namespace tessel {

namespace {

constexpr int CHANNEL_COUNT = 32;
constexpr int SAMPLE_RATE = 44100;
constexpr int SAMPLES_PER_BUFFER = 1024;

} // namespace

struct Audio::Mixer {
    struct Channel {
        int id = 0;
        Playing sound;
    };
    /// A file that was read. Without a device it has no samples.
    struct Clip {
        bool playable = false;
        Mix_Chunk* samples = nullptr;
    };

    bool open = false;
    int lastId = 0;
    std::array<Channel, CHANNEL_COUNT> channels;
    std::map<std::string, Clip> clips;

    bool isBusy(int index) const { return channels[index].id != 0 && (!open || Mix_Playing(index)); }

    /// -1 when the id is not playing.
    int channelOf(int id) const {
        for (int index = 0; index < CHANNEL_COUNT; ++index)
            if (channels[index].id == id && isBusy(index))
                return index;
        return -1;
    }

    /// A free channel, else that of the oldest sound that does not loop; -1 when all loop.
    int channelToUse() const {
        int oldest = -1;
        for (int index = 0; index < CHANNEL_COUNT; ++index) {
            if (!isBusy(index))
                return index;
            if (!channels[index].sound.loop && (oldest < 0 || channels[index].id < channels[oldest].id))
                oldest = index;
        }
        return oldest;
    }

    const Clip& load(const std::string& path) {
        const auto [entry, isNew] = clips.try_emplace(path);
        Clip& clip = entry->second;
        if (!isNew)
            return clip;
        const Bytes bytes = FileSystem::instance().getDataFromFile(path);
        if (open && !bytes.empty())
            clip.samples = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
        clip.playable = open ? clip.samples != nullptr : !bytes.empty();
        if (!clip.playable)
            log("Cannot play the sound %s", path.c_str());
        return clip;
    }

    void halt(int index) {
        channels[index] = {};
        if (open)
            Mix_HaltChannel(index);
    }

    /// Brings the device in line with a channel's volume and pause state.
    void apply(int index) const {
        if (!open)
            return;
        const Playing& sound = channels[index].sound;
        Mix_Volume(index, sound.volume > 0 ? static_cast<int>(std::min(sound.volume, 1.0f) * MIX_MAX_VOLUME) : 0);
        if (sound.paused)
            Mix_Pause(index);
        else
            Mix_Resume(index);
    }

    template <class Change>
    void change(int id, Change edit) {
        if (const int index = channelOf(id); index >= 0) {
            edit(channels[index].sound);
            apply(index);
        }
    }
};

Audio::Audio() : mixer(new Mixer) {}

Audio& Audio::instance() {
    static auto* audio = new Audio;
    return *audio;
}

bool Audio::openDevice() {
    closeDevice();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    mixer->open = Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, 2, SAMPLES_PER_BUFFER) == 0;
    if (mixer->open)
        Mix_AllocateChannels(CHANNEL_COUNT);
    else
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return mixer->open;
}

void Audio::closeDevice() {
    while (!mixer->clips.empty())
        uncache(std::string{mixer->clips.begin()->first});
    if (mixer->open) {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    mixer->open = false;
}

int Audio::play(const std::string& path, bool loop, float volume) {
    const Mixer::Clip& clip = mixer->load(path);
    const int index = mixer->channelToUse();
    if (!clip.playable || index < 0)
        return NO_SOUND;
    mixer->channels[index] = {.id = ++mixer->lastId, .sound = {.path = path, .loop = loop, .volume = volume}};
    mixer->apply(index);
    if (mixer->open && Mix_PlayChannel(index, clip.samples, loop ? -1 : 0) < 0) {
        mixer->halt(index);
        return NO_SOUND;
    }
    return mixer->lastId;
}

void Audio::stop(int id) {
    if (const int index = mixer->channelOf(id); index >= 0)
        mixer->halt(index);
}

void Audio::pause(int id) {
    mixer->change(id, [](Playing& sound) { sound.paused = true; });
}

void Audio::resume(int id) {
    mixer->change(id, [](Playing& sound) { sound.paused = false; });
}

void Audio::setVolume(int id, float volume) {
    mixer->change(id, [volume](Playing& sound) { sound.volume = volume; });
}

void Audio::stopAll() {
    for (const auto& channel : mixer->channels)
        stop(channel.id);
}

void Audio::pauseAll() {
    for (const auto& channel : mixer->channels)
        pause(channel.id);
}

void Audio::resumeAll() {
    for (const auto& channel : mixer->channels)
        resume(channel.id);
}

void Audio::preload(const std::string& path) {
    mixer->load(path);
}

void Audio::uncache(const std::string& path) {
    const auto found = mixer->clips.find(path);
    if (found == mixer->clips.end())
        return;
    for (int index = 0; index < CHANNEL_COUNT; ++index)
        if (mixer->channels[index].sound.path == found->first)
            mixer->halt(index);
    if (found->second.samples)
        Mix_FreeChunk(found->second.samples);
    mixer->clips.erase(found);
}

const Audio::Playing* Audio::find(int id) const {
    const int index = mixer->channelOf(id);
    return index < 0 ? nullptr : &mixer->channels[index].sound;
}

int Audio::lastId() const {
    return mixer->lastId;
}

} // namespace tessel

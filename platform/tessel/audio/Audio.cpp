/*
 * Keeps a record for each channel, the last of them for music, and drives SDL_mixer from these
 * records when a device is open. A play loads or opens its file, picks a channel and goes through
 * `start`, which files the sound under a new id. Later calls find the channel by that id, edit the
 * record and let `apply` pass it to the device. Without a device the records alone stand for what
 * plays, so ids work the same.
 */
#include "tessel/audio/Audio.h"

#include "tessel/audio/SoundFile.h"

#include "tessel/base/Log.h"
#include "tessel/files/FileSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <utility>

namespace tessel {

namespace {

constexpr int CHANNEL_COUNT = 32;
/// The place of the music among the channels, after those of the effects.
constexpr int MUSIC = CHANNEL_COUNT;
constexpr int SAMPLE_RATE = 44100;
constexpr int SAMPLES_PER_BUFFER = 1024;
constexpr int DEVICE_CHANNELS = 2;
/// What the device is asked for, by which sounds are checked in silence too.
constexpr SoundFile::Format DEVICE_FORMAT{SAMPLE_RATE, MIX_DEFAULT_FORMAT, DEVICE_CHANNELS};

std::string_view textOf(const Bytes& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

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
    /// The music that plays, and the file that it streams from.
    struct Stream {
        // The decoder reads from these bytes for as long as the music is open, so they may be
        // replaced or dropped only after `music` is freed.
        Bytes file;
        Mix_Music* music = nullptr;
    };

    bool open = false;
    int lastId = 0;
    std::array<Channel, CHANNEL_COUNT + 1> channels;
    std::map<std::string, Clip> clips;
    Stream stream;

    // A record outlives its sound: an effect that ran out keeps its id until the channel is used
    // again, so the mixer is asked too. It counts a paused channel as playing. Without a device
    // the id alone makes a channel busy.
    bool isBusy(int index) const {
        return channels[index].id != 0 && (!open || (index == MUSIC ? Mix_PlayingMusic() : Mix_Playing(index)));
    }

    /// -1 when the id is not playing.
    int channelOf(int id) const {
        for (int index = 0; index < static_cast<int>(channels.size()); ++index)
            if (channels[index].id == id && isBusy(index))
                return index;
        return -1;
    }

    /// A free channel, else that of the oldest sound that does not loop; -1 when all loop.
    int channelToUse() const {
        // Ids only grow, so the smallest is the oldest: of 5 and 9, neither looping, 5 gives way.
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
        // The entry is made before the file is read, so a file that failed stays in the cache as
        // not playable, and is neither read nor logged again until it is uncached.
        const auto [entry, isNew] = clips.try_emplace(path);
        Clip& clip = entry->second;
        if (!isNew)
            return clip;
        const Bytes bytes = FileSystem::instance().getDataFromFile(path);
        if (bytes.empty()) {
            log("The sound %s is missing or empty", path.c_str());
        } else if (open) {
            clip.samples = SoundFile::decode(textOf(bytes), path, SoundFile::Format::ofDevice());
            clip.playable = clip.samples != nullptr;
        } else {
            clip.playable = SoundFile::check(textOf(bytes), path, DEVICE_FORMAT);
        }
        return clip;
    }

    /// Replaces the music's stream, which keeps its file; false when it can't be played. Silence keeps nothing.
    bool openStream(const std::string& path) {
        // Frees the old stream while the bytes under it still stand. The music before therefore
        // ends even if the new file can't be played.
        halt(MUSIC);
        stream.file = FileSystem::instance().getDataFromFile(path);
        if (stream.file.empty())
            log("The music %s is missing or empty", path.c_str());
        else if (open)
            stream.music = SoundFile::stream(textOf(stream.file), path);
        // Settled before the bytes are dropped, since in silence a file that was found counts as
        // playable without a stream.
        const bool playable = !stream.file.empty() && (!open || stream.music);
        if (!stream.music)
            stream.file = {};
        return playable;
    }

    void halt(int index) {
        channels[index] = {};
        if (index != MUSIC) {
            if (open)
                Mix_HaltChannel(index);
            return;
        }
        if (stream.music)
            Mix_FreeMusic(std::exchange(stream.music, nullptr));
        stream.file = {};
    }

    /// Brings the device in line with a channel's volume and pause state.
    void apply(int index) const {
        if (!open)
            return;
        const Playing& sound = channels[index].sound;
        // The test is written so that a negative volume or NaN gives 0; a volume of 0.5 gives 64
        // of 128.
        const int volume = sound.volume > 0 ? static_cast<int>(std::min(sound.volume, 1.0f) * MIX_MAX_VOLUME) : 0;
        if (index == MUSIC) {
            Mix_VolumeMusic(volume);
            sound.paused ? Mix_PauseMusic() : Mix_ResumeMusic();
            return;
        }
        Mix_Volume(index, volume);
        sound.paused ? Mix_Pause(index) : Mix_Resume(index);
    }

    /// Gives the channel its sound, and starts it on the device; the id, or `NO_SOUND` when the device refuses it.
    int start(int index, const Playing& sound, const std::function<int()>& play) {
        channels[index] = {.id = ++lastId, .sound = sound};
        // Comes before the sound starts, so that it isn't heard at the volume of the channel's
        // last one.
        apply(index);
        if (open && play() < 0) {
            halt(index);
            return NO_SOUND;
        }
        return lastId;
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
    // Also empties the cache: clips checked in silence have no samples, and decoded ones are in
    // the last device's format.
    closeDevice();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    mixer->open = Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, DEVICE_CHANNELS, SAMPLES_PER_BUFFER) == 0;
    if (mixer->open)
        Mix_AllocateChannels(CHANNEL_COUNT);
    else
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return mixer->open;
}

void Audio::closeDevice() {
    // Music and clips go while `open` is still set, since `halt` reaches the mixer's channels only
    // then. An effect that plays has a cache entry, so emptying the cache stops the effects too.
    mixer->halt(MUSIC);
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
    return mixer->start(index, {.path = path, .loop = loop, .volume = volume},
                        [&] { return Mix_PlayChannel(index, clip.samples, loop ? -1 : 0); });
}

int Audio::playMusic(const std::string& path, bool loop, float volume) {
    if (!mixer->openStream(path))
        return NO_SOUND;
    // For music the mixer counts plays, so 1 is once; for an effect it counts extra repeats, so 0
    // is once. With -1 both loop.
    return mixer->start(MUSIC, {.path = path, .loop = loop, .volume = volume},
                        [this, loop] { return Mix_PlayMusic(mixer->stream.music, loop ? -1 : 1); });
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
    // A free channel has id 0, which `channelOf` never finds.
    for (const auto& channel : mixer->channels)
        stop(channel.id);
}

void Audio::pauseAll() {
    for (const auto& channel : mixer->channels)
        pause(channel.id);
}

// Also resumes sounds that were paused one by one.
void Audio::resumeAll() {
    for (const auto& channel : mixer->channels)
        resume(channel.id);
}

void Audio::preload(const std::string& path) {
    mixer->load(path);
}

bool Audio::isCached(const std::string& path) const {
    return mixer->clips.contains(path);
}

void Audio::uncache(const std::string& path) {
    if (mixer->channels[MUSIC].sound.path == path)
        mixer->halt(MUSIC);
    const auto found = mixer->clips.find(path);
    if (found == mixer->clips.end())
        return;
    // The samples belong to the cache and a channel may still be reading them, so these channels
    // are halted before the chunk is freed.
    for (int index = 0; index < CHANNEL_COUNT; ++index)
        if (mixer->channels[index].sound.path == found->first)
            mixer->halt(index);
    if (found->second.samples)
        Mix_FreeChunk(found->second.samples);
    mixer->clips.erase(found);
}

// The pointer leads into the channel table, so what it shows changes when the channel is halted or
// used again.
const Audio::Playing* Audio::find(int id) const {
    const int index = mixer->channelOf(id);
    return index < 0 ? nullptr : &mixer->channels[index].sound;
}

int Audio::lastId() const {
    return mixer->lastId;
}

} // namespace tessel

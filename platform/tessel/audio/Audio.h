#pragma once

#include <cstddef>
#include <string>

namespace tessel {

/// Plays sound effects and music from the data pack. Each play gets an id that starts at 1 and is never used again;
/// a call with an id that is not playing does nothing. Without a device it stays silent, and is otherwise the same but
/// for the checks that need the decoders: there only a WAV file's header is checked.
///
/// An effect is decoded whole into the device's format, and kept until it is uncached; music streams from its file,
/// which is all that is kept of it, and one track plays at a time.
class Audio {
public:
    static constexpr int NO_SOUND = -1;
    /// An effect may take no more decoded: 95 s in the device's format (44.1 kHz, 16-bit stereo). A longer one is
    /// refused with one log line, from its header, before it is decoded.
    static constexpr std::size_t MAX_DECODED_BYTES = 16 << 20;

    static Audio& instance();

    /// Opens the sound card. Having none is not an error: it gives false and the game goes on in silence.
    bool openDevice();
    void closeDevice();

    /// The id of the new sound, or `NO_SOUND` when the file cannot be played. The volume runs from 0 to 1.
    int play(const std::string& path, bool loop = false, float volume = 1);
    /// The same for music, which ends the music before; effects never take its place.
    int playMusic(const std::string& path, bool loop = true, float volume = 1);
    void stop(int id);
    void pause(int id);
    void resume(int id);
    void setVolume(int id, float volume);

    void stopAll();
    void pauseAll();
    void resumeAll();

    void preload(const std::string& path);
    /// Whether the file was loaded, or looked at in silence, and not dropped since.
    bool isCached(const std::string& path) const;
    /// Stops the file's sounds and drops it from the cache.
    void uncache(const std::string& path);

    /// What is known of a sound. In silence a sound that does not loop ends when a later one needs its channel.
    struct Playing {
        std::string path;
        bool loop = false;
        bool paused = false;
        float volume = 1;
    };
    /// Null when the id is not playing.
    const Playing* find(int id) const;
    /// The id that the latest successful play got; 0 before the first.
    int lastId() const;

private:
    Audio();

    struct Mixer;
    Mixer* mixer;
};

} // namespace tessel

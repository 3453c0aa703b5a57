#pragma once

#include <SDL_mixer.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace tessel {

/// How a sound file becomes samples for the mixer. Its header is read before it is decoded, so that a few bytes can't
/// ask for gigabytes: a WAV file's by the loader, that of any other kind by the music decoder, which tells its length.
class SoundFile {
public:
    /// What the mixer plays.
    struct Format {
        int rate = 0;
        Uint16 samples = 0;
        int channels = 0;

        /// That of the open device.
        static Format ofDevice();
        /// How many bytes so many seconds take in this format.
        std::uint64_t bytesFor(double seconds) const;
    };

    /// The file decoded whole into the format; null, and one log line, when it is broken, of a kind whose length
    /// can't be known first, or would take more than `Audio::MAX_DECODED_BYTES`. A decoder that runs on past the
    /// length it told is stopped at twice that.
    static Mix_Chunk* decode(std::string_view file, const std::string& name, const Format& format);
    /// Checks a file without a device, as far as that can be done: a WAV file only. False, and one log line, where
    /// `decode` would refuse it.
    static bool check(std::string_view file, const std::string& name, const Format& format);
    /// A stream over the file, which must outlive it; null, and one log line, when it can't be played.
    static Mix_Music* stream(std::string_view file, const std::string& name);
};

} // namespace tessel

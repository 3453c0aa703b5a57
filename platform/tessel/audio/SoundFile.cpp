#include "tessel/audio/SoundFile.h"

#include "tessel/audio/Audio.h"
#include "tessel/base/Log.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>

namespace tessel {
namespace {

using namespace std::string_view_literals;

/// The mixer reads no more than 2 GiB.
SDL_RWops* readerOf(std::string_view file) {
    return SDL_RWFromConstMem(file.data(), static_cast<int>(std::min<std::size_t>(file.size(), INT_MAX)));
}

bool isWave(std::string_view file) {
    return file.starts_with("RIFF"sv);
}

/// Kinds that the mixer decodes whole with loaders of its own, which may not agree with the length that the music
/// decoder tells.
bool isUncheckable(std::string_view file) {
    return file.starts_with("FORM"sv) || file.starts_with("Crea"sv) || file.starts_with("WAVE"sv);
}

bool fits(std::uint64_t bytes, const std::string& name) {
    if (bytes <= Audio::MAX_DECODED_BYTES)
        return true;
    log("The sound %s would decode to %llu bytes, over the limit of %zu", name.c_str(),
        static_cast<unsigned long long>(bytes), Audio::MAX_DECODED_BYTES);
    return false;
}

/// The decoders that the mixer runs to decode a file whole grow their buffer through SDL: while one runs on this
/// thread, no block may pass twice the limit (room for the buffer's growth), whatever the header told.
class DecodingBound {
public:
    DecodingBound() {
        static const bool installed = install();
        active = installed;
    }
    ~DecodingBound() { active = false; }
    DecodingBound(const DecodingBound&) = delete;
    DecodingBound& operator=(const DecodingBound&) = delete;

private:
    static constexpr std::size_t LARGEST_BLOCK = 2 * Audio::MAX_DECODED_BYTES;

    static bool install() {
        SDL_GetMemoryFunctions(&allocate, &allocateZeroed, &reallocate, &release);
        return SDL_SetMemoryFunctions(boundedAllocate, boundedAllocateZeroed, boundedReallocate, release) == 0;
    }
    static bool refuses(std::size_t size) { return active && size > LARGEST_BLOCK; }
    static void* SDLCALL boundedAllocate(std::size_t size) { return refuses(size) ? nullptr : allocate(size); }
    static void* SDLCALL boundedAllocateZeroed(std::size_t count, std::size_t size) {
        return size != 0 && refuses(count > SIZE_MAX / size ? SIZE_MAX : count * size) ? nullptr
                                                                                       : allocateZeroed(count, size);
    }
    static void* SDLCALL boundedReallocate(void* block, std::size_t size) {
        return refuses(size) ? nullptr : reallocate(block, size);
    }

    // The allocator stays SDL's own, so that blocks from before and after agree.
    static inline SDL_malloc_func allocate = nullptr;
    static inline SDL_calloc_func allocateZeroed = nullptr;
    static inline SDL_realloc_func reallocate = nullptr;
    static inline SDL_free_func release = nullptr;
    static inline thread_local bool active = false;
};

/// A WAV file's samples as the loader reads them, which take no more than the file but for compressed ones.
class Wave {
public:
    explicit Wave(std::string_view file) {
        if (!SDL_LoadWAV_RW(readerOf(file), 1, &spec, &samples, &length))
            samples = nullptr;
    }
    ~Wave() { SDL_FreeWAV(samples); }
    Wave(const Wave&) = delete;
    Wave& operator=(const Wave&) = delete;

    bool isLoaded() const { return samples != nullptr && frameBytes() > 0 && spec.freq > 0; }
    int frameBytes() const { return SDL_AUDIO_BITSIZE(spec.format) / CHAR_BIT * spec.channels; }
    Uint32 wholeFrameBytes() const { return length / frameBytes() * frameBytes(); }
    double seconds() const { return static_cast<double>(length / frameBytes()) / spec.freq; }

    /// Converted into the format, in a buffer that the chunk owns.
    Mix_Chunk* convert(const SoundFile::Format& format) const {
        SDL_AudioCVT converter;
        if (SDL_BuildAudioCVT(&converter, spec.format, spec.channels, spec.freq, format.samples, format.channels,
                              format.rate) < 0)
            return nullptr;
        const std::uint64_t room = std::uint64_t{wholeFrameBytes()} * converter.len_mult;
        if (room > INT_MAX)
            return nullptr;
        converter.len = static_cast<int>(wholeFrameBytes());
        converter.buf = static_cast<Uint8*>(SDL_malloc(room));
        if (!converter.buf)
            return nullptr;
        std::memcpy(converter.buf, samples, converter.len);
        Mix_Chunk* chunk = SDL_ConvertAudio(&converter) == 0
                               ? Mix_QuickLoad_RAW(converter.buf, static_cast<Uint32>(converter.len_cvt))
                               : nullptr;
        if (!chunk) {
            SDL_free(converter.buf);
            return nullptr;
        }
        chunk->allocated = 1; // so that the mixer frees the samples with the chunk
        return chunk;
    }

private:
    SDL_AudioSpec spec{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
};

/// Null, and one log line, when the loader refuses the file or its samples would take too much in the format.
std::unique_ptr<Wave> loadWave(std::string_view file, const std::string& name, const SoundFile::Format& format) {
    auto wave = std::make_unique<Wave>(file);
    if (!wave->isLoaded()) {
        log("The sound %s is damaged: %s", name.c_str(), SDL_GetError());
        return nullptr;
    }
    return fits(format.bytesFor(wave->seconds()), name) ? std::move(wave) : nullptr;
}

Mix_Chunk* decodeWave(std::string_view file, const std::string& name, const SoundFile::Format& format) {
    const std::unique_ptr<Wave> wave = loadWave(file, name, format);
    if (!wave)
        return nullptr;
    Mix_Chunk* chunk = wave->convert(format);
    if (!chunk)
        log("The sound %s can't be converted: %s", name.c_str(), SDL_GetError());
    return chunk;
}

/// The music decoder reads the header and tells the length, and the mixer decodes with it once the length fits.
Mix_Chunk* decodeByLength(std::string_view file, const std::string& name, const SoundFile::Format& format) {
    Mix_Music* probe = Mix_LoadMUS_RW(readerOf(file), 1);
    if (!probe) {
        log("The sound %s is damaged, or of no kind that the mixer plays: %s", name.c_str(), Mix_GetError());
        return nullptr;
    }
    const double seconds = Mix_MusicDuration(probe);
    Mix_FreeMusic(probe);
    if (!(seconds >= 0)) {
        log("The sound %s is of a kind whose length is not known before it is decoded", name.c_str());
        return nullptr;
    }
    if (!fits(format.bytesFor(seconds), name))
        return nullptr;
    Mix_Chunk* chunk = nullptr;
    {
        const DecodingBound bound;
        chunk = Mix_LoadWAV_RW(readerOf(file), 1);
    }
    if (!chunk) {
        log("The sound %s is damaged, or decodes to more than its length: %s", name.c_str(), Mix_GetError());
        return nullptr;
    }
    if (!fits(chunk->alen, name)) {
        Mix_FreeChunk(chunk);
        return nullptr;
    }
    return chunk;
}

} // namespace

SoundFile::Format SoundFile::Format::ofDevice() {
    Format format;
    Mix_QuerySpec(&format.rate, &format.samples, &format.channels);
    return format;
}

std::uint64_t SoundFile::Format::bytesFor(double seconds) const {
    const double frames = std::ceil(seconds * rate);
    const double bytes = frames * (SDL_AUDIO_BITSIZE(samples) / CHAR_BIT * channels);
    return bytes < static_cast<double>(UINT64_MAX) ? static_cast<std::uint64_t>(bytes) : UINT64_MAX;
}

Mix_Chunk* SoundFile::decode(std::string_view file, const std::string& name, const Format& format) {
    if (isWave(file))
        return decodeWave(file, name, format);
    if (isUncheckable(file)) {
        log("The sound %s is of a kind that the game does not decode whole", name.c_str());
        return nullptr;
    }
    return decodeByLength(file, name, format);
}

bool SoundFile::check(std::string_view file, const std::string& name, const Format& format) {
    return !isWave(file) || loadWave(file, name, format) != nullptr;
}

Mix_Music* SoundFile::stream(std::string_view file, const std::string& name) {
    Mix_Music* music = Mix_LoadMUS_RW(readerOf(file), 1);
    if (!music)
        log("The music %s is damaged, or of no kind that the mixer plays: %s", name.c_str(), Mix_GetError());
    return music;
}

} // namespace tessel

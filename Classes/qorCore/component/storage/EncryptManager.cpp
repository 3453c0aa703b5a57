/*
 * Loads an image from its ".bin" file and hands the decoded result to the engine's texture cache.
 * The cache is asked first, under the same ".bin" key that the new texture gets, so a repeated
 * request skips reading and decoding.
 */
#include "qorCore/component/storage/EncryptManager.h"

#include "qorCore/component/editorData/InputStream.h"
#include "tessel/render/Image.h"
#include "tessel/render/TextureCache.h"

#include <string_view>

namespace cc {
namespace {

using namespace std::string_view_literals;

enum class Protection { StrippedPng = 0, WholeFile = 1 };

constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1A\n";
// The `sv` suffix keeps the length of the literal; as a plain C string it would end at its first
// zero byte and be empty.
constexpr std::string_view PNG_END_CHUNK = "\0\0\0\0IEND\xAE\x42\x60\x82"sv;

std::optional<tessel::Image> readProtectedImage(const std::string& path) {
    InputStream stream(path);
    const int length = stream.ReadJInt32();
    const Protection protection{stream.ReadJInt32()};
    std::string file(stream.checkCount(length), '\0');
    stream.read(file.data(), file.size());
    // One test after all the reads covers the header and the content. The kind is compared as well
    // because the enum can hold any number from the file.
    if (!stream.isIntact() || (protection != Protection::StrippedPng && protection != Protection::WholeFile)) {
        return std::nullopt;
    }
    if (protection == Protection::StrippedPng) {
        file.insert(0, PNG_SIGNATURE).append(PNG_END_CHUNK);
    }
    return tessel::Image::decode(file.data(), file.size(), path);
}

} // namespace

tessel::Texture* EncryptManager::addEncryptImage(const std::string& path) {
    const std::size_t dot = path.rfind('.');
    // "ui/a.png" becomes "ui/a.bin"; a path without a dot is used as it is.
    const std::string key = dot == std::string::npos ? path : path.substr(0, dot) + ".bin";
    tessel::TextureCache& cache = tessel::TextureCache::instance();
    if (tessel::Texture* cached = cache.getTextureForKey(key)) {
        return cached;
    }
    const std::optional<tessel::Image> image = readProtectedImage(key);
    return image ? cache.addImage(*image, key) : nullptr;
}

} // namespace cc

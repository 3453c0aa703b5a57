/*
 * Maps keys to shared textures and limits the memory of decoded pictures. A file request passes
 * the map, the broken and refused files and the budget before it is decoded, so the costly step
 * comes last. addOwnImage and addTexture skip the budget. Known textures are handed out with a
 * pending release, which keeps removeUnusedTextures from dropping them too early.
 */
#include "tessel/render/TextureCache.h"

#include "tessel/base/Log.h"
#include "tessel/files/FileSystem.h"
#include "tessel/render/Image.h"

#include <filesystem>

namespace tessel {
namespace {

constexpr std::size_t KIBIBYTE = 1 << 10;
constexpr std::size_t MEBIBYTE = 1 << 20;

/// A picture of a few KiB is not said to take 0 MiB.
std::string sizeOf(std::size_t bytes) {
    // KiB are rounded up and MiB down: 1500 bytes read as 2 KiB, one and a half MiB as 1 MiB.
    return bytes < MEBIBYTE ? std::to_string((bytes + KIBIBYTE - 1) / KIBIBYTE) + " KiB"
                            : std::to_string(bytes / MEBIBYTE) + " MiB";
}

/// One file has one key however its path is spelt.
std::string keyOfFile(const std::string& file) {
    // "ui/../icons/./a.png" becomes "icons/a.png". Only the text is worked on, so symbolic links
    // are not followed.
    return std::filesystem::path(file).lexically_normal().generic_string();
}

} // namespace

TextureCache& TextureCache::instance() {
    static TextureCache* const cache = new TextureCache;
    return *cache;
}

Texture* TextureCache::addImage(const std::string& file) {
    const std::string key = keyOfFile(file);
    // handOut passes null through, so this also answers for broken files and empty keys.
    if (Texture* texture = getTextureForKey(key); texture || key.empty() || broken.contains(key))
        return handOut(texture);
    // A refused file is not read again until there is room for what it takes.
    if (const auto known = refused.find(key); known != refused.end() && !makeRoom(known->second))
        return nullptr;
    const std::optional<Bytes> bytes = Image::readFile(key);
    if (!bytes) {
        broken.insert(key);
        return nullptr;
    }
    // A file over the limits of images costs nothing here: decoding refuses it for good, and says why.
    if (const std::size_t decoded = Image::decodedByteCount(bytes->data(), bytes->size());
        decoded > 0 && !fitsTheBudget(key, decoded))
        return nullptr;
    const std::optional<Image> image = Image::decode(bytes->data(), bytes->size(), key);
    if (!image) {
        // A missing file costs nothing to look for again, and may yet come.
        if (!bytes->empty())
            broken.insert(key);
        return nullptr;
    }
    // The budget is checked again there, against the pixels that decoding really gave.
    return addImage(*image, key);
}

Texture* TextureCache::addImage(const Image& image, const std::string& key) {
    if (Texture* texture = getTextureForKey(key))
        return handOut(texture);
    const std::size_t bytes = image.getPixels().size_bytes();
    return fitsTheBudget(key, bytes) ? addTexture(Texture::create(image), key) : nullptr;
}

Texture* TextureCache::addOwnImage(const Image& image, const std::string& key) {
    return addTexture(Texture::create(image), key);
}

Texture* TextureCache::addTexture(Texture* texture, const std::string& key) {
    // A texture already under the key wins, and the given one is not stored. Null isn't stored
    // either, so the key stays free.
    if (Texture* known = getTextureForKey(key))
        return handOut(known);
    if (texture)
        textures.emplace(key, texture);
    return texture;
}

Texture* TextureCache::getTextureForKey(const std::string& key) const {
    const auto found = textures.find(key);
    return found == textures.end() ? nullptr : found->second.get();
}

void TextureCache::removeTextureForKey(const std::string& key) {
    textures.erase(key);
}

void TextureCache::removeUnusedTextures() {
    // A count of 1 is the cache's own reference.
    std::erase_if(textures, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

void TextureCache::removeAllTextures() {
    // The notes go too, so failed files are tried and logged afresh.
    textures.clear();
    broken.clear();
    refused.clear();
    told.clear();
}

std::size_t TextureCache::getByteCount() const {
    std::size_t bytes = 0;
    for (const auto& entry : textures)
        bytes += entry.second->getByteCount();
    return bytes;
}

bool TextureCache::makeRoom(std::size_t bytes) {
    if (getByteCount() + bytes <= PICTURE_BUDGET)
        return true;
    // With 180 MiB held, a picture of 16 MiB would make 196 of 192, so unused textures go first.
    removeUnusedTextures();
    return getByteCount() + bytes <= PICTURE_BUDGET;
}

bool TextureCache::fitsTheBudget(const std::string& key, std::size_t bytes) {
    if (makeRoom(bytes)) {
        refused.erase(key);
        return true;
    }
    // Keeping the size lets addImage test for room without reading the file. `told` is separate
    // because `refused` is erased once the picture fits, and a later refusal should stay silent.
    refused.insert_or_assign(key, bytes);
    if (told.insert(key).second)
        log("The picture %s is not shown: it takes %s, and the %zu MiB of pictures held that something shows leave "
            "less of the %zu MiB that they may take",
            key.c_str(), sizeOf(bytes).c_str(), getByteCount() / MEBIBYTE, PICTURE_BUDGET / MEBIBYTE);
    return false;
}

Texture* TextureCache::handOut(Texture* texture) {
    if (texture) {
        // The pair leaves the count unchanged once the pool lets go.
        texture->retain();
        texture->autorelease();
    }
    return texture;
}

} // namespace tessel

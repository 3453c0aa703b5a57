#include "tessel/render/TextureCache.h"

#include "tessel/render/Image.h"

namespace tessel {

TextureCache& TextureCache::instance() {
    static TextureCache* const cache = new TextureCache;
    return *cache;
}

Texture* TextureCache::addImage(const std::string& file) {
    if (Texture* texture = getTextureForKey(file); texture || file.empty())
        return texture;
    const std::optional<Image> image = Image::load(file);
    return image ? addImage(*image, file) : nullptr;
}

Texture* TextureCache::addImage(const Image& image, const std::string& key) {
    Texture* texture = getTextureForKey(key);
    return texture ? texture : addTexture(Texture::create(image), key);
}

Texture* TextureCache::addTexture(Texture* texture, const std::string& key) {
    if (Texture* known = getTextureForKey(key))
        return known;
    if (texture)
        textures.emplace(key, texture);
    return texture;
}

Texture* TextureCache::getTextureForKey(const std::string& key) const {
    const auto found = textures.find(key);
    return found == textures.end() ? nullptr : found->second.get();
}

void TextureCache::removeUnusedTextures() {
    std::erase_if(textures, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

std::size_t TextureCache::getByteCount() const {
    std::size_t bytes = 0;
    for (const auto& entry : textures)
        bytes += entry.second->getByteCount();
    return bytes;
}

} // namespace tessel

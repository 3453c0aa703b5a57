#pragma once

#include "tessel/base/Ref.h"
#include "tessel/render/Texture.h"

#include <cstddef>
#include <map>
#include <string>

namespace tessel {

/// Keeps each texture under its file name or another key, so that an image is decoded once.
class TextureCache {
public:
    static TextureCache& instance();

    /// Loads the file on first use. Null when it is missing or broken.
    Texture* addImage(const std::string& file);
    /// The texture that has the key already, or else a new one of the image.
    Texture* addImage(const Image& image, const std::string& key);
    /// The texture that has the key already, or else this one, which may be null.
    Texture* addTexture(Texture* texture, const std::string& key);
    /// Null when there is none; loads nothing.
    Texture* getTextureForKey(const std::string& key) const;

    void removeTextureForKey(const std::string& key) { textures.erase(key); }
    /// Drops the textures that only the cache holds.
    void removeUnusedTextures();
    void removeAllTextures() { textures.clear(); }

    std::size_t getTextureCount() const { return textures.size(); }
    /// What the pixels of the textures that it holds take, whoever else holds them too.
    std::size_t getByteCount() const;

private:
    std::map<std::string, Ref<Texture>> textures;
};

} // namespace tessel

#pragma once

#include "tessel/base/Ref.h"
#include "tessel/render/Texture.h"

#include <cstddef>
#include <map>
#include <set>
#include <string>

namespace tessel {

/// Keeps each texture under its file name or another key, so that an image is decoded once, and holds the pictures
/// that it decodes to a budget, so that a pack can't ask for more memory than a screen of the game needs many times.
class TextureCache {
public:
    /// What the textures that it holds may take together before it refuses to decode another picture.
    static constexpr std::size_t PICTURE_BUDGET = 192 << 20;

    static TextureCache& instance();

    /// Loads the file on first use, under its path with "." and ".." taken out. Null when it is missing, when it is
    /// broken, which is tried and logged once, or when it does not fit into what is left of the budget, which is
    /// tried again once textures have been dropped.
    Texture* addImage(const std::string& file);
    /// The texture that has the key already, or else a new one of the image, when it fits into the budget.
    Texture* addImage(const Image& image, const std::string& key);
    /// The texture that has the key already, or else this one, which may be null.
    Texture* addTexture(Texture* texture, const std::string& key);
    /// Null when there is none; loads nothing.
    Texture* getTextureForKey(const std::string& key) const;

    void removeTextureForKey(const std::string& key);
    /// Drops the textures that only the cache holds.
    void removeUnusedTextures();
    void removeAllTextures();

    std::size_t getTextureCount() const { return textures.size(); }
    /// What the pixels of the textures that it holds take, whoever else holds them too.
    std::size_t getByteCount() const;

private:
    /// False, with one log line, when a picture of so many bytes would take the cache past its budget.
    bool fitsTheBudget(const std::string& key, std::size_t bytes);

    std::map<std::string, Ref<Texture>> textures;
    /// Files that were read but could not be decoded; the pack does not change while the game runs.
    std::set<std::string> broken;
    /// Files that did not fit; forgotten when textures leave.
    std::set<std::string> refused;
};

} // namespace tessel

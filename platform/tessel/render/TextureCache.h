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
/// A texture that it hands out lives at least to the end of the frame, so that making room never takes one that a
/// caller is about to use.
class TextureCache {
public:
    /// What the textures that it holds may take together before it refuses to decode another picture.
    static constexpr std::size_t PICTURE_BUDGET = 192 << 20;

    static TextureCache& instance();

    /// Loads the file on first use, under its path with "." and ".." taken out. Null when it is missing, when it is
    /// broken or over a limit of images, which is tried and logged once, or when it does not fit into the budget even
    /// once the textures that nothing uses are let go, which is logged once and tried again when it would fit.
    Texture* addImage(const std::string& file);
    /// The texture that has the key already, or else a new one of the image, when it fits into the budget as above.
    Texture* addImage(const Image& image, const std::string& key);
    /// The same for a small picture that the game draws itself, which it always has, whatever the budget.
    Texture* addOwnImage(const Image& image, const std::string& key);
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
    /// Whether so many more bytes fit into the budget, once the textures that nothing uses have been let go if need be.
    bool makeRoom(std::size_t bytes);
    /// False, with one log line for the key, when a picture of so many bytes does not fit.
    bool fitsTheBudget(const std::string& key, std::size_t bytes);
    /// Holds the texture to the end of the frame, for the caller.
    static Texture* handOut(Texture* texture);

    std::map<std::string, Ref<Texture>> textures;
    /// Files that were read but could not be decoded; the pack does not change while the game runs.
    std::set<std::string> broken;
    /// Pictures that did not fit, with the bytes that they take.
    std::map<std::string, std::size_t> refused;
    /// Pictures whose refusal has been logged, so that trying them again says nothing more.
    std::set<std::string> told;
};

} // namespace tessel

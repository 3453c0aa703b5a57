#pragma once

#include "tessel/base/Geometry.h"
#include "tessel/base/Ref.h"
#include "tessel/render/Texture.h"

#include <compare>
#include <cstdint>
#include <map>
#include <vector>

namespace tessel {

/// The coverage of a rendered glyph, top row first.
struct GlyphBitmap {
    /// From the pen to the top left pixel, y up.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;

    /// Adds clear pixels on every side.
    void pad(int border);
    /// Grows by as much as the ink spreads.
    void blur(int radius);
};

/// The textures that the rendered glyphs of all fonts and sizes share, so that neighbouring labels are drawn in one
/// call. When they are full it starts afresh; labels hold on to the textures that they still show.
class GlyphAtlas {
public:
    /// Lengths are in 64ths of a pixel, except for the blur.
    struct Key {
        int face = 0;
        unsigned glyph = 0;
        int size = 0;
        int shift = 0;
        int weight = 0;
        int growth = 0;
        int blur = 0;

        auto operator<=>(const Key&) const = default;
    };

    struct Entry {
        /// Null for a glyph without ink.
        Texture* texture = nullptr;
        Rect pixels;
        /// From the pen to the lower left corner, in pixels with y up.
        Vec2 offset{};
    };

    static GlyphAtlas& instance();

    /// Null when the glyph has not been added.
    const Entry* find(const Key& key);
    const Entry& add(const Key& key, GlyphBitmap bitmap);

private:
    void makeRoom(int width, int height);
    void clear();

    std::map<Key, Entry> entries;
    std::vector<Ref<Texture>> pages;
    /// The last page is filled in rows, from the top left.
    int rowTop = 0;
    int rowHeight = 0;
    int rowUsed = 0;
};

} // namespace tessel

/*
 * Packs the coverage of rendered glyphs into a few shared alpha textures and remembers where each
 * one lies. A caller tries `find` first and, on null, hands the bitmap to `add`, which pads it,
 * lets `makeRoom` choose a spot and uploads it there. Entries hold plain pointers that the page
 * list keeps alive, so both are emptied together. Either call may do that, so a returned entry is
 * good only until the next one.
 */
#include "tessel/text/GlyphAtlas.h"

#include "tessel/render/TextureCache.h"

#include <algorithm>
#include <string>

namespace tessel {
namespace {

constexpr int PAGE_SIDE = 1024;
constexpr std::size_t MOST_PAGES = 4;
/// Keeps filtering from reaching a neighbour.
constexpr int CLEAR_BORDER = 1;

std::string keyOfPage(std::size_t index) {
    return "/glyph-atlas/" + std::to_string(index);
}

/// Averages each pixel with its neighbours along its row, and turns the picture so that a second call does the columns.
void smearAndTranspose(GlyphBitmap& bitmap, int radius) {
    std::vector<std::uint8_t> turned(bitmap.coverage.size());
    for (int y = 0; y < bitmap.height; ++y) {
        const auto at = [&](int x) { return x >= 0 && x < bitmap.width ? bitmap.coverage[y * bitmap.width + x] : 0; };
        int sum = 0;
        for (int x = -radius; x < bitmap.width; ++x) {
            // The sum slides along the row, so a wide radius costs no more. Starting at -radius
            // fills it before pixel 0 is written: with radius 1, the row 0, 90, 0 becomes 30, 30,
            // 30.
            sum += at(x + radius) - at(x - radius - 1);
            if (x >= 0)
                turned[x * bitmap.height + y] = static_cast<std::uint8_t>(sum / (2 * radius + 1));
        }
    }
    bitmap.coverage = std::move(turned);
    std::swap(bitmap.width, bitmap.height);
}

} // namespace

void GlyphBitmap::pad(int border) {
    const int paddedWidth = width + 2 * border;
    std::vector<std::uint8_t> padded(static_cast<std::size_t>(paddedWidth) * (height + 2 * border));
    for (int y = 0; y < height; ++y)
        std::copy_n(coverage.begin() + y * width, width, padded.begin() + (y + border) * paddedWidth + border);
    *this = {left - border, top + border, paddedWidth, height + 2 * border, std::move(padded)};
}

void GlyphBitmap::blur(int radius) {
    // The two parts add up to the radius, so this border holds all the spread: 5 is split into 2
    // and 3.
    pad(radius);
    // Two box blurs in a row look round.
    for (const int part : {radius / 2, radius - radius / 2}) {
        smearAndTranspose(*this, part);
        smearAndTranspose(*this, part);
    }
}

GlyphAtlas& GlyphAtlas::instance() {
    static auto* atlas = new GlyphAtlas;
    return *atlas;
}

const GlyphAtlas::Entry* GlyphAtlas::find(const Key& key) {
    // The texture cache is emptied when the display goes, and the pages' pixels go with it.
    static const std::string FIRST_PAGE = keyOfPage(0);
    if (!pages.empty() && TextureCache::instance().getTextureForKey(FIRST_PAGE) != pages.front())
        clear();
    const auto found = entries.find(key);
    return found == entries.end() ? nullptr : &found->second;
}

const GlyphAtlas::Entry& GlyphAtlas::add(const Key& key, GlyphBitmap bitmap) {
    // The entry without a texture is kept too, so `find` knows the glyph and it is not rendered
    // again.
    if (bitmap.coverage.empty() || std::max(bitmap.width, bitmap.height) > PAGE_SIDE - 2 * CLEAR_BORDER)
        return entries[key];
    bitmap.pad(CLEAR_BORDER);
    makeRoom(bitmap.width, bitmap.height);
    pages.back()->updateRegion(rowUsed, rowTop, bitmap.width, bitmap.height, bitmap.coverage, PixelFormat::Alpha8);
    // The bitmap's top is measured upwards from the pen: top 10 and height 12 put the lower edge
    // at -2.
    const Entry entry{pages.back(), Rect(Vec2(rowUsed, rowTop), Size(Vec2(bitmap.width, bitmap.height))),
                      Vec2(bitmap.left, bitmap.top - bitmap.height)};
    rowUsed += bitmap.width;
    rowHeight = std::max(rowHeight, bitmap.height);
    return entries[key] = entry;
}

void GlyphAtlas::makeRoom(int width, int height) {
    if (rowUsed + width > PAGE_SIDE) {
        rowTop += rowHeight;
        rowHeight = rowUsed = 0;
    }
    // Without pages the row fields may be left over from before a `clear`, so they count only when
    // there is a page.
    if (!pages.empty() && rowTop + height <= PAGE_SIDE)
        return;
    if (pages.size() == MOST_PAGES)
        clear();
    const std::vector<std::uint8_t> clear(static_cast<std::size_t>(PAGE_SIDE) * PAGE_SIDE);
    Texture* page = Texture::createWithData(clear, PixelFormat::Alpha8, PAGE_SIDE, PAGE_SIDE);
    pages.emplace_back(TextureCache::instance().addTexture(page, keyOfPage(pages.size())));
    rowTop = rowHeight = rowUsed = 0;
}

void GlyphAtlas::clear() {
    // The keys follow from the number of pages, so they must be removed before the list is
    // emptied.
    for (std::size_t i = 0; i < pages.size(); ++i)
        TextureCache::instance().removeTextureForKey(keyOfPage(i));
    pages.clear();
    entries.clear();
}

} // namespace tessel

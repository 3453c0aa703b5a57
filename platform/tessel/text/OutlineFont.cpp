#include "tessel/text/OutlineFont.h"

#include "tessel/base/Log.h"
#include "tessel/text/GlyphAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

namespace tessel {
namespace {

/// FreeType counts in 64ths of a pixel.
constexpr int SUBPIXELS = 64;
/// Larger glyphs are rendered at this size and stretched.
constexpr float LARGEST_PIXEL_SIZE = 256;
constexpr float LARGEST_EFFECT = 32;
/// Below this pixel size, rounding each letter to a whole pixel would show as uneven spacing.
constexpr float FINE_PLACEMENT_BELOW = 32;
constexpr int FINE_STEPS = 3;
/// No sound glyph is this many pixels across; a corrupt one must not ask for the memory.
constexpr long LARGEST_GLYPH = 1000;

/// The system font: one that has every character of the four languages.
constexpr const char* SYSTEM_FONT_FILE = "wqy-microhei.ttc";
/// Where the XDG base directories look when XDG_DATA_DIRS is empty.
constexpr const char* SHARED_DATA_FOLDERS = "/usr/local/share:/usr/share";

/// The file that names the system font; empty for the one that is found.
std::string& systemFile() {
    static auto& file = *new std::string;
    return file;
}

/// The folder that a variable names, when it names one: the XDG base directories ignore an empty or relative path.
std::optional<std::filesystem::path> absoluteFolderIn(const char* variable) {
    const char* value = std::getenv(variable);
    return value && std::filesystem::path{value}.is_absolute() ? std::optional{std::filesystem::path{value}}
                                                               : std::nullopt;
}

/// The first file of that name in the folder or below it, in the order of the folder's listing.
std::optional<std::filesystem::path> findFileUnder(const std::filesystem::path& folder, const std::string& name) {
    std::error_code error;
    const auto options = std::filesystem::directory_options::skip_permission_denied;
    for (auto entry = std::filesystem::recursive_directory_iterator(folder, options, error);
         !error && entry != std::filesystem::recursive_directory_iterator(); entry.increment(error)) {
        if (entry->path().filename() == name && entry->is_regular_file(error))
            return entry->path();
    }
    return std::nullopt;
}

FT_Library library() {
    static const FT_Library shared = [] {
        FT_Library made = nullptr;
        FT_Init_FreeType(&made);
        return made;
    }();
    return shared;
}

int toSubpixels(float pixels) {
    return static_cast<int>(std::lround(pixels * SUBPIXELS));
}

/// FreeType finds a table that was cut off only when a glyph needs it, so the last glyph stands in for the end.
bool isUsable(FT_Face face) {
    return FT_IS_SCALABLE(face) && face->units_per_EM > 0 && face->height > 0 && face->charmap &&
           FT_Load_Glyph(face, face->num_glyphs - 1, FT_LOAD_NO_SCALE) == 0;
}

void grow(FT_Glyph& glyph, int growth) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library(), &stroker) != 0)
        return;
    FT_Stroker_Set(stroker, growth, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

GlyphBitmap copyOf(const FT_BitmapGlyphRec& rendered) {
    const FT_Bitmap& source = rendered.bitmap;
    GlyphBitmap bitmap{rendered.left, rendered.top, static_cast<int>(source.width), static_cast<int>(source.rows), {}};
    for (int y = 0; y < bitmap.height; ++y) {
        const unsigned char* row = source.buffer + y * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.width);
    }
    return bitmap;
}

/// Empty for a glyph without ink or a broken one.
GlyphBitmap rasterize(FT_Face face, const GlyphAtlas::Key& key) {
    if (FT_Set_Char_Size(face, 0, key.size, 0, 0) != 0 ||
        FT_Load_Glyph(face, key.glyph, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0 ||
        face->glyph->format != FT_GLYPH_FORMAT_OUTLINE || face->glyph->outline.n_points == 0 ||
        std::max(face->glyph->metrics.width, face->glyph->metrics.height) > LARGEST_GLYPH * SUBPIXELS)
        return {};
    FT_Outline_EmboldenXY(&face->glyph->outline, key.weight, key.weight / 2);
    FT_Outline_Translate(&face->glyph->outline, key.shift, 0);

    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &glyph) != 0)
        return {};
    if (key.growth > 0)
        grow(glyph, key.growth);
    GlyphBitmap bitmap;
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0)
        bitmap = copyOf(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    FT_Done_Glyph(glyph);
    if (key.blur > 0)
        bitmap.blur(key.blur);
    return bitmap;
}

} // namespace

std::shared_ptr<OutlineFont> OutlineFont::load(const std::string& file) {
    if (file.empty())
        return system();
    static auto& loaded = *new std::map<std::string, std::shared_ptr<OutlineFont>>;
    FileSystem& files = FileSystem::instance();
    const auto [entry, isNew] = loaded.try_emplace(files.fullPathForFilename(file));
    if (isNew)
        entry->second = open(file, files.getDataFromFile(file));
    return entry->second;
}

const std::shared_ptr<OutlineFont>& OutlineFont::system() {
    // Each stays open for good: the glyphs of other fonts borrow from it. It is no file of the data pack, so a game's
    // own file system has no say in it.
    static auto& opened = *new std::map<std::string, std::shared_ptr<OutlineFont>>;
    const auto [entry, isNew] = opened.try_emplace(systemFile());
    if (isNew) {
        const std::string file = entry->first.empty() ? findSystemFile() : entry->first;
        entry->second = file.empty() ? nullptr : openMapped(file);
    }
    return entry->second;
}

void OutlineFont::setSystemFile(std::string path) {
    systemFile() = std::move(path);
}

std::string OutlineFont::findSystemFile() {
    std::vector<std::filesystem::path> folders;
    if (const auto home = absoluteFolderIn("XDG_DATA_HOME"))
        folders.push_back(*home);
    else if (const auto user = absoluteFolderIn("HOME"))
        folders.push_back(*user / ".local/share");
    const char* shared = std::getenv("XDG_DATA_DIRS");
    std::istringstream list{shared && *shared ? shared : SHARED_DATA_FOLDERS};
    for (std::string folder; std::getline(list, folder, ':');) {
        if (std::filesystem::path{folder}.is_absolute())
            folders.emplace_back(folder);
    }
    for (const auto& folder : folders) {
        if (const auto found = findFileUnder(folder / "fonts", SYSTEM_FONT_FILE))
            return found->string();
    }
    return {};
}

std::shared_ptr<OutlineFont> OutlineFont::open(const std::string& name, Bytes bytes) {
    std::shared_ptr<OutlineFont> font(new OutlineFont);
    font->bytes = std::move(bytes);
    const auto length = static_cast<FT_Long>(font->bytes.size());
    const FT_Error error = FT_New_Memory_Face(library(), font->bytes.data(), length, 0, &font->face);
    return checked(std::move(font), error, name);
}

std::shared_ptr<OutlineFont> OutlineFont::openMapped(const std::string& path) {
    std::shared_ptr<OutlineFont> font(new OutlineFont);
    const FT_Error error = FT_New_Face(library(), path.c_str(), 0, &font->face);
    return checked(std::move(font), error, "of the system");
}

std::shared_ptr<OutlineFont> OutlineFont::checked(std::shared_ptr<OutlineFont> font, int error,
                                                  const std::string& name) {
    static int opened = 0;
    font->id = ++opened;
    if (error == 0 && isUsable(font->face))
        return font;
    log("Cannot read the font %s", name.c_str());
    return nullptr;
}

OutlineFont::~OutlineFont() {
    if (face)
        FT_Done_Face(face);
}

float OutlineFont::toEms(long fontUnits) const {
    return static_cast<float>(fontUnits) / face->units_per_EM;
}

float OutlineFont::getAscent() const {
    const int gap = face->height - (face->ascender - face->descender);
    return toEms(face->ascender + gap / 2);
}

float OutlineFont::getLineHeight() const {
    return toEms(face->height);
}

const OutlineFont::Glyph& OutlineFont::glyphOf(char32_t code) {
    const auto [entry, isNew] = glyphs.try_emplace(code);
    if (!isNew)
        return entry->second;
    const unsigned index = FT_Get_Char_Index(face, code);
    if (index == 0 && system() && system().get() != this)
        return entry->second = system()->glyphOf(code);
    FT_Fixed advance = 0;
    FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
    return entry->second = {this, index, toEms(advance)};
}

float OutlineFont::getKerning(char32_t left, char32_t right) {
    if (!FT_HAS_KERNING(face))
        return 0;
    const Glyph first = glyphOf(left);
    const Glyph second = glyphOf(right);
    FT_Vector kerning{};
    if (first.owner == this && second.owner == this)
        FT_Get_Kerning(face, first.index, second.index, FT_KERNING_UNSCALED, &kerning);
    return toEms(kerning.x);
}

GlyphPicture OutlineFont::render(char32_t code, Vec2 pen, const GlyphLook& look) {
    const Glyph glyph = glyphOf(code);
    const float scale = std::min(look.pixelsPerUnit, LARGEST_PIXEL_SIZE / look.fontSize);
    const float pixelSize = look.fontSize * scale;
    const float steps = pixelSize < FINE_PLACEMENT_BELOW ? FINE_STEPS : 1;
    const float x = std::round(pen.x * scale * steps) / steps;
    const Vec2 pixel{std::floor(x), std::round(pen.y * scale)};
    const auto effect = [scale](float units) { return units > 0 ? std::min(units * scale, LARGEST_EFFECT) : 0; };
    const GlyphAtlas::Key key{.face = glyph.owner->id,
                              .glyph = glyph.index,
                              .size = toSubpixels(pixelSize),
                              .shift = toSubpixels(std::round((x - pixel.x) * steps) / steps),
                              .weight = look.bold ? toSubpixels(pixelSize * BOLD_WEIGHT) : 0,
                              .growth = toSubpixels(effect(look.growth)),
                              .blur = static_cast<int>(std::ceil(effect(look.blur)))};

    GlyphAtlas& atlas = GlyphAtlas::instance();
    const GlyphAtlas::Entry* entry = atlas.find(key);
    if (!entry)
        entry = &atlas.add(key, rasterize(glyph.owner->face, key));
    return {entry->texture, entry->pixels, Rect((pixel + entry->offset) / scale, entry->pixels.size / scale)};
}

} // namespace tessel

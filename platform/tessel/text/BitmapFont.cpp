/*
 * Reads a bitmap font's text description and page images, then answers for single characters:
 * their advance, their kerning and which pixels to draw where. Loading fills tables line by line,
 * and a font is handed out only once they pass a final check. Advances and kernings are for a font
 * size of one, while drawing scales to the size asked for. A character that the description lacks
 * goes to the system's outline font, if there is one.
 */
#include "tessel/text/BitmapFont.h"

#include "tessel/base/Log.h"
#include "tessel/files/FileSystem.h"
#include "tessel/render/TextureCache.h"
#include "tessel/text/OutlineFont.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace tessel {
namespace {

/// The name=value pairs of a line. A value in double quotes may hold spaces.
Value readFields(std::string_view line) {
    ValueMap fields;
    for (auto equals = line.find('='); equals != line.npos; equals = line.find('=')) {
        // A name starts after the last blank, or at the line's start, where npos + 1 wraps to 0.
        // After face="My Font" the rest is " size=-32, and its leftover quote is skipped this way.
        const auto nameStart = line.find_last_of(" \t", equals) + 1;
        const std::string name{line.substr(nameStart, equals - nameStart)};
        line.remove_prefix(equals + 1);
        const bool quoted = line.starts_with('"');
        line.remove_prefix(quoted);
        // The last value, or one whose quote is never closed, finds no end and runs to the end of
        // the line.
        const auto length = std::min(line.find_first_of(quoted ? "\"" : " \t\r"), line.size());
        fields.emplace(name, std::string{line.substr(0, length)});
        line.remove_prefix(length);
    }
    return fields;
}

char32_t codeOf(const Value& field) {
    return static_cast<char32_t>(field.asInt());
}

} // namespace

std::shared_ptr<BitmapFont> BitmapFont::load(const std::string& file) {
    // Held weakly, so that the pages of a font that is out of use can leave the texture cache.
    static auto& loaded = *new std::map<std::string, std::weak_ptr<BitmapFont>>;
    // A failed read leaves the entry expired, so the next load of the file tries again.
    std::weak_ptr<BitmapFont>& entry = loaded[FileSystem::instance().fullPathForFilename(file)];
    if (auto font = entry.lock())
        return font;
    auto font = std::make_shared<BitmapFont>();
    if (!font->read(file))
        return nullptr;
    entry = font;
    return font;
}

bool BitmapFont::read(const std::string& file) {
    std::istringstream description{FileSystem::instance().getStringFromFile(file)};
    int pageLines = 0;
    for (std::string line; std::getline(description, line);) {
        const std::string kind = line.substr(0, line.find(' '));
        const Value fields = readFields(line);
        if (kind != "page") {
            readLine(kind, fields);
            continue;
        }
        // Lines are counted, not ids, and before the image is loaded, so repeated ids count
        // towards the limit too.
        if (++pageLines > MAX_PAGES) {
            log("Cannot read the bitmap font %s: it has more than %d pages", file.c_str(), MAX_PAGES);
            return false;
        }
        // The texture cache logs a page that it cannot load.
        Texture* page = TextureCache::instance().addImage(pathBeside(file, fields["file"].asString()));
        if (!page)
            return false;
        pages[fields["id"].asInt()] = page;
    }
    // Advances and kernings are divided by this, so it must not be zero: size=0 with lineHeight=40
    // gives 40, and isSound refuses a lineHeight of zero.
    if (nativeSize < 1)
        nativeSize = lineHeight;
    if (isSound())
        return true;
    log("Cannot read the bitmap font %s", file.c_str());
    return false;
}

void BitmapFont::readLine(std::string_view kind, const Value& fields) {
    const auto number = [&](std::string_view name) { return static_cast<float>(fields[name].asInt()); };
    if (kind == "info") {
        nativeSize = std::abs(number("size"));
    } else if (kind == "common") {
        lineHeight = number("lineHeight");
        base = number("base");
    } else if (kind == "chars") {
        announced = fields["count"].asInt();
    } else if (kind == "char" && !fields["xadvance"].isNull()) {
        // Only lines with an advance count, so a description cut short falls behind its announced
        // count: 94 such lines against count=95 fail isSound.
        ++described;
        characters[codeOf(fields["id"])] = {fields["page"].asInt(),
                                            {number("x"), number("y"), number("width"), number("height")},
                                            {number("xoffset"), number("yoffset")},
                                            number("xadvance")};
    } else if (kind == "kerning") {
        kernings[{codeOf(fields["first"]), codeOf(fields["second"])}] = number("amount");
    }
}

// Needs at least one character even when no count was announced. As each character's page must be
// present, the lookup with at() in render cannot throw.
bool BitmapFont::isSound() const {
    const auto liesOnItsPage = [this](const auto& entry) {
        const auto page = pages.find(entry.second.page);
        if (page == pages.end())
            return false;
        const Rect whole({0, 0}, page->second->getContentSize());
        const Rect& pixels = entry.second.pixels;
        return whole.containsPoint(pixels.origin) && whole.containsPoint({pixels.getMaxX(), pixels.getMaxY()});
    };
    return lineHeight > 0 && described >= std::max(announced, 1) && std::ranges::all_of(characters, liesOnItsPage);
}

float BitmapFont::getAdvance(char32_t code) {
    if (const auto found = characters.find(code); found != characters.end())
        return found->second.advance / nativeSize;
    return OutlineFont::system() ? OutlineFont::system()->getAdvance(code) : 0;
}

float BitmapFont::getKerning(char32_t left, char32_t right) {
    const auto found = kernings.find({left, right});
    return found == kernings.end() ? 0 : found->second / nativeSize;
}

GlyphPicture BitmapFont::render(char32_t code, Vec2 pen, const GlyphLook& look) {
    const auto found = characters.find(code);
    if (found == characters.end())
        return OutlineFont::system() ? OutlineFont::system()->render(code, pen, look) : GlyphPicture{};
    const Character& character = found->second;
    const float scale = look.fontSize / nativeSize;
    // The file measures down from the line's top, while this is the picture's lower edge measured
    // up from the baseline: base 26, yoffset 6 and height 24 give -4, a tail of 4 pixels below it.
    const Vec2 corner{character.offset.x, base - character.offset.y - character.pixels.size.height};
    return {pages.at(character.page), character.pixels, Rect(pen + corner * scale, character.pixels.size * scale)};
}

} // namespace tessel

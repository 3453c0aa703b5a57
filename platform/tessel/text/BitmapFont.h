#pragma once

#include "tessel/base/Value.h"
#include "tessel/text/Font.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace tessel {

/// A font of ready-made pictures, described by a text file with "info", "common", "page", "char" and "kerning" lines.
/// Characters that it lacks come from the system font. Labels that use the same file share it.
class BitmapFont : public Font {
public:
    /// The pictures that one font may have.
    static constexpr int MAX_PAGES = 16;

    /// Null, with one log line, when the description or one of its pages is missing or corrupt.
    static std::shared_ptr<BitmapFont> load(const std::string& file);

    /// The size at which a pixel of its pictures is a design unit.
    float getNativeSize() const { return nativeSize; }

    float getAscent() const override { return base / nativeSize; }
    float getLineHeight() const override { return lineHeight / nativeSize; }
    float getAdvance(char32_t code) override;
    float getKerning(char32_t left, char32_t right) override;
    bool hasOutlines() const override { return false; }
    GlyphPicture render(char32_t code, Vec2 pen, const GlyphLook& look) override;

private:
    struct Character {
        int page = 0;
        Rect pixels;
        /// From the pen at the top of the line to the picture's top left, y down.
        Vec2 offset{};
        float advance = 0;
    };

    bool read(const std::string& file);
    void readLine(std::string_view kind, const Value& fields);
    bool isSound() const;

    float nativeSize = 0;
    float lineHeight = 0;
    float base = 0;
    /// How many characters the description says it has; tells when it was cut off.
    int announced = 0;
    int described = 0;
    std::map<int, Ref<Texture>> pages;
    std::map<char32_t, Character> characters;
    std::map<std::pair<char32_t, char32_t>, float> kernings;
};

} // namespace tessel

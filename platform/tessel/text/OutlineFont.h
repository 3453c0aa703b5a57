#pragma once

#include "tessel/files/FileSystem.h"
#include "tessel/text/Font.h"

#include <memory>
#include <string>
#include <unordered_map>

struct FT_FaceRec_;

namespace tessel {

/// A TrueType or OpenType font, rendered by FreeType into the glyph atlas. Characters that it lacks come from the
/// system font. Each file is read once.
class OutlineFont : public Font {
public:
    /// Null, with one log line, when the file is missing or corrupt. An empty path names the system font.
    static std::shared_ptr<OutlineFont> load(const std::string& file);
    /// Null when the file is missing or corrupt, or when none was named and none is found.
    static const std::shared_ptr<OutlineFont>& system();
    /// Names the file of the system font, for the texts from then on. Until then, and when it is empty, the system font
    /// is the one that `findSystemFile` finds.
    static void setSystemFile(std::string path);
    /// The first `wqy-microhei.ttc` among the fonts of the user's data folder and then of the system's, as the XDG
    /// base directories name them; empty when there is none.
    static std::string findSystemFile();

    OutlineFont(const OutlineFont&) = delete;
    OutlineFont& operator=(const OutlineFont&) = delete;
    ~OutlineFont() override;

    float getAscent() const override;
    float getLineHeight() const override;
    float getAdvance(char32_t code) override { return glyphOf(code).advance; }
    float getKerning(char32_t left, char32_t right) override;
    bool hasOutlines() const override { return true; }
    GlyphPicture render(char32_t code, Vec2 pen, const GlyphLook& look) override;

private:
    struct Glyph {
        /// This font or the system font.
        const OutlineFont* owner = nullptr;
        unsigned index = 0;
        float advance = 0;
    };

    static std::shared_ptr<OutlineFont> open(const std::string& name, Bytes bytes);
    /// A file of the machine, which FreeType maps rather than reads whole, so only the pages that it uses take memory.
    static std::shared_ptr<OutlineFont> openMapped(const std::string& path);
    /// Null, with one log line, unless FreeType made a usable face.
    static std::shared_ptr<OutlineFont> checked(std::shared_ptr<OutlineFont> font, int error, const std::string& name);
    OutlineFont() = default;

    const Glyph& glyphOf(char32_t code);
    float toEms(long fontUnits) const;

    /// FreeType reads from these for as long as the face lives; empty for a mapped file.
    Bytes bytes;
    FT_FaceRec_* face = nullptr;
    int id = 0;
    std::unordered_map<char32_t, Glyph> glyphs;
};

} // namespace tessel

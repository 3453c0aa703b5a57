#pragma once

#include "tessel/base/Color.h"
#include "tessel/scene/Node.h"
#include "tessel/text/TextLayout.h"

#include <memory>
#include <string>

namespace tessel {

class Font;
class TextMesh;

/// A UTF-8 text in an outline font or a bitmap font, anchored at its centre. Its content size is always up to date:
/// that of the text, unless dimensions are given. Glyphs are only rendered when the label is drawn, at the
/// resolution at which it is drawn.
class Label : public Node {
public:
    /// What happens to a text that is larger than the label's dimensions.
    enum class Overflow { Visible, Clamp, Shrink };

    /// Null when the font file is missing or corrupt. An empty path names the system font.
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize);
    /// There is one system font for every face name. It also supplies the characters that a font file lacks.
    static Label* createWithSystemFont(const std::string& text, float fontSize);
    /// From a font description in the text format, at the font's own size. Null when it is missing or corrupt.
    static Label* createWithBMFont(const std::string& fontFile, const std::string& text);
    ~Label() override;

    void setString(const std::string& text);
    const std::string& getString() const { return text; }
    int getLineCount() const { return static_cast<int>(layout.getLines().size()); }

    /// Both keep the present font, and give false, when the file cannot be used.
    bool setTTFFile(const std::string& fontFile);
    bool setBMFontFile(const std::string& fontFile);
    /// Sizes that are not positive are ignored.
    void setFontSize(float size);
    float getFontSize() const { return options.fontSize; }

    /// The colour of the letters alone, where the node's colour tints the effects too.
    void setTextColor(Color4B color);
    Color4B getTextColor() const;
    void enableBold();
    void enableItalics();
    void enableUnderline();
    void enableStrikethrough();
    /// Outline, glow and the shadow's blur apply to outline fonts only.
    void enableOutline(Color4B color, float width);
    void enableGlow(Color4B color);
    void enableShadow(Color4B color, Vec2 offset = {2, -2}, float blurRadius = 0);

    /// The vertical alignment matters only with dimensions.
    void setAlignment(TextHAlignment horizontal, TextVAlignment vertical = TextVAlignment::Top);
    /// Lines wrap at this width; 0 for never.
    void setMaxLineWidth(float width);
    /// A fixed content size; a side of 0 follows the text. Whether lines wrap is still up to `setMaxLineWidth`.
    void setDimensions(Size size, Overflow overflow = Overflow::Visible);
    void setAdditionalKerning(float space);
    void setLineSpacing(float space);

    void draw(Renderer& renderer, const Mat4& transform) override;

private:
    Label(std::shared_ptr<Font> font, float fontSize, const std::string& text);

    bool setFont(std::shared_ptr<Font> replacement);
    void arrange();
    bool overflows() const;

    std::string text;
    std::shared_ptr<Font> font;
    TextLayout::Options options;
    TextVAlignment verticalAlignment = TextVAlignment::Top;
    Size dimensions;
    Overflow overflow = Overflow::Visible;
    TextLayout layout;
    /// Smaller than the font size when the text had to shrink.
    float shownSize = 0;
    std::unique_ptr<TextMesh> mesh;
};

} // namespace tessel

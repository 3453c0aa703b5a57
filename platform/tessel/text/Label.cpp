/*
 * Keeps a text laid out in its font and draws it through a mesh. Setters that affect the measures
 * store their value and call `arrange`, which lays the text out, shrinks it if asked and updates
 * the content size at once. Setters that affect only the look change the mesh's style and leave
 * the layout alone. `draw` then places the finished layout in the content box and passes it to the
 * mesh.
 */
#include "tessel/text/Label.h"

#include "tessel/render/Renderer.h"
#include "tessel/text/BitmapFont.h"
#include "tessel/text/OutlineFont.h"
#include "tessel/text/TextMesh.h"
#include "tessel/text/Utf8.h"

#include <algorithm>

namespace tessel {
namespace {

constexpr float LARGEST_FONT_SIZE = 1000;
constexpr float SMALLEST_SHRUNK_SIZE = 4;
// A text of size 20 is tried at 20, 19.2, 18.43 and so on. The last try is the first at or below
// the smallest size, here about 3.91.
constexpr float SHRINK_STEP = 0.96f;
constexpr float GLOW_GROWTH = 1.5f;
constexpr float GLOW_BLUR = 4;

} // namespace

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize) {
    auto font = OutlineFont::load(fontFile);
    return font ? autoreleased(new Label(std::move(font), fontSize, text)) : nullptr;
}

Label* Label::createWithSystemFont(const std::string& text, float fontSize) {
    // The empty path selects the system font, so this too gives null when that font cannot be
    // opened.
    return createWithTTF(text, "", fontSize);
}

Label* Label::createWithBMFont(const std::string& fontFile, const std::string& text) {
    const auto font = BitmapFont::load(fontFile);
    // The font is copied, not moved, because the next argument reads it and the order of arguments
    // is not fixed.
    return font ? autoreleased(new Label(font, font->getNativeSize(), text)) : nullptr;
}

Label::Label(std::shared_ptr<Font> font, float fontSize, const std::string& text)
    : text(text), font(std::move(font)), mesh(std::make_unique<TextMesh>()) {
    setAnchorPoint({0.5f, 0.5f});
    // A size that is not positive leaves the default of the options. The mesh must exist before
    // `arrange`, which reads its style.
    if (fontSize > 0)
        options.fontSize = std::min(fontSize, LARGEST_FONT_SIZE);
    arrange();
}

Label::~Label() = default;

void Label::setString(const std::string& value) {
    if (value == text)
        return;
    text = value;
    arrange();
}

bool Label::setTTFFile(const std::string& fontFile) {
    return setFont(OutlineFont::load(fontFile));
}

bool Label::setBMFontFile(const std::string& fontFile) {
    return setFont(BitmapFont::load(fontFile));
}

// The font size stays as it is, so a bitmap font set here is scaled to it instead of taking its
// native size.
bool Label::setFont(std::shared_ptr<Font> replacement) {
    if (!replacement)
        return false;
    if (replacement != font) {
        font = std::move(replacement);
        arrange();
    }
    return true;
}

void Label::setFontSize(float size) {
    // Written as a negation so that NaN is turned away as well.
    if (!(size > 0) || size == options.fontSize)
        return;
    options.fontSize = std::min(size, LARGEST_FONT_SIZE);
    arrange();
}

void Label::setTextColor(Color4B color) {
    if (color != getTextColor())
        mesh->changeStyle().color = color;
}

Color4B Label::getTextColor() const {
    return mesh->getStyle().color;
}

void Label::enableBold() {
    // Bold is the one style that `arrange` reads, so it must be set first and the text laid out
    // again.
    mesh->changeStyle().bold = true;
    arrange();
}

void Label::enableItalics() {
    mesh->changeStyle().italic = true;
}

void Label::enableUnderline() {
    mesh->changeStyle().underlined = true;
}

void Label::enableStrikethrough() {
    mesh->changeStyle().struckThrough = true;
}

void Label::enableOutline(Color4B color, float width) {
    mesh->changeStyle().outline = TextStyle::Effect{.color = color, .growth = std::max(width, 0.f)};
}

void Label::enableGlow(Color4B color) {
    mesh->changeStyle().glow = TextStyle::Effect{.color = color, .growth = GLOW_GROWTH, .blur = GLOW_BLUR};
}

void Label::enableShadow(Color4B color, Vec2 offset, float blurRadius) {
    mesh->changeStyle().shadow = TextStyle::Effect{.color = color, .blur = std::max(blurRadius, 0.f), .offset = offset};
}

void Label::setAlignment(TextHAlignment horizontal, TextVAlignment vertical) {
    options.alignment = horizontal;
    verticalAlignment = vertical;
    arrange();
}

void Label::setMaxLineWidth(float width) {
    options.wrapWidth = width;
    arrange();
}

void Label::setDimensions(Size size, Overflow rule) {
    dimensions = size;
    overflow = rule;
    arrange();
}

void Label::setAdditionalKerning(float space) {
    options.kerning = space;
    arrange();
}

void Label::setLineSpacing(float space) {
    options.lineSpacing = space;
    arrange();
}

void Label::arrange() {
    const std::u32string codePoints = decodeUtf8(text);
    for (shownSize = options.fontSize;; shownSize *= SHRINK_STEP) {
        // Each try starts from a fresh copy, so the bold spacing does not add up from one size to
        // the next.
        TextLayout::Options shown = options;
        shown.fontSize = shownSize;
        // Thicker strokes need wider spacing: at size 26, bold adds one unit after the kerning
        // that was asked for.
        if (mesh->getStyle().bold && font->hasOutlines())
            shown.kerning += shownSize * Font::BOLD_WEIGHT;
        layout.arrange(codePoints, *font, shown);
        if (overflow != Overflow::Shrink || !overflows() || shownSize <= SMALLEST_SHRUNK_SIZE)
            break;
    }
    // A text of 60 by 20 with dimensions of 100 by 0 gets a content size of 100 by 20.
    setContentSize({dimensions.width > 0 ? dimensions.width : layout.getSize().width,
                    dimensions.height > 0 ? dimensions.height : layout.getSize().height});
    mesh->invalidate();
}

// Judges the latest layout. A side of 0 sets no limit, and an exact fit is no overflow.
bool Label::overflows() const {
    return (dimensions.width > 0 && layout.getSize().width > dimensions.width) ||
           (dimensions.height > 0 && layout.getSize().height > dimensions.height);
}

void Label::draw(Renderer& renderer, const Mat4& transform) {
    if (!renderer.isDrawing() || text.empty() || getDisplayedOpacity() == 0)
        return;
    const Size& box = getContentSize();
    const Size spare = box - layout.getSize();
    // With y up, the top of the text starts at the box's height. A text of 60 by 20 in a box of
    // 100 by 50, with both fractions at 0.5, starts at (20, 35). A text larger than its box has
    // negative room to spare and sticks out by the same fractions.
    const Vec2 topLeft{spare.width * fractionOf(options.alignment),
                       box.height - spare.height * fractionOf(verticalAlignment)};
    const bool clamps = overflow == Overflow::Clamp && overflows();
    if (clamps)
        renderer.pushScissor({{0, 0}, box}, transform);
    mesh->draw(renderer, {layout, *font, shownSize, topLeft}, transform,
               Color4B(getDisplayedColor(), getDisplayedOpacity()), getProgramState());
    // Uses the same flag as the push, so the two stay paired.
    if (clamps)
        renderer.popScissor();
}

} // namespace tessel

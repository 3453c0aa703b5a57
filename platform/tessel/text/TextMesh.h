#pragma once

#include "tessel/base/Color.h"
#include "tessel/render/Quad.h"
#include "tessel/text/Font.h"
#include "tessel/text/TextLayout.h"

#include <optional>
#include <vector>

namespace tessel {

class ProgramState;
class Renderer;

/// How a label's text is painted.
struct TextStyle {
    /// A copy of the text behind it.
    struct Effect {
        Color4B color;
        float growth = 0;
        float blur = 0;
        Vec2 offset{};
    };

    Color4B color = Color4B::WHITE;
    bool bold = false;
    bool italic = false;
    bool underlined = false;
    bool struckThrough = false;
    std::optional<Effect> shadow;
    std::optional<Effect> glow;
    std::optional<Effect> outline;
};

/// The quads that show a laid-out text. They are made again only when the text, its style or the resolution at which
/// it rests on screen has changed.
class TextMesh {
public:
    struct Source {
        const TextLayout& layout;
        Font& font;
        float fontSize;
        /// Where the layout's origin lies in the label.
        Vec2 topLeft;
    };

    const TextStyle& getStyle() const { return style; }
    TextStyle& changeStyle() {
        invalidate();
        return style;
    }
    void invalidate() { stale = true; }

    void draw(Renderer& renderer, const Source& source, Mat4 transform, Color4B tint, ProgramState* program);

private:
    /// Consecutive quads of one texture and colour.
    struct Run {
        Ref<Texture> texture;
        Color4B color;
        std::size_t first = 0;
        std::size_t count = 0;
    };

    float chooseZoom(float present);
    void build(const Source& source);
    void addLayer(const Source& source, const TextStyle::Effect& effect);
    void addRule(const Source& source, const TextStyle::Effect& effect, float height);
    void add(Texture* texture, Color4B color, const Quad& quad);
    void paint(Color4B tint);

    TextStyle style;
    std::vector<Quad> quads;
    std::vector<Run> runs;
    bool stale = true;
    /// The label's scale in the world: as last drawn, and as the glyphs were rendered for.
    float lastZoom = 0;
    float zoom = 0;
    float pixelsPerUnit = 0;
    std::optional<Color4B> paintedTint;
};

} // namespace tessel

#pragma once

#include "tessel/scene/Node.h"

namespace tessel {

class Sprite;

/// Shows a percentage of a sprite, swept out like a clock's hand or grown like a bar. It has the sprite's size, is
/// anchored at its centre, and tints the sprite's colour with its own.
class ProgressTimer : public Node {
public:
    enum class Type { Radial, Bar };

    /// Radial and at 0 percent. With a null or empty sprite it draws nothing.
    static ProgressTimer* create(Sprite* sprite);
    ~ProgressTimer() override;

    Sprite* getSprite() const { return sprite; }
    /// Held within 0 and 100.
    void setPercentage(float value);
    float getPercentage() const { return percentage; }
    void setType(Type value) { type = value; }
    /// A radial timer starts at the top and runs clockwise unless reversed.
    void setReverseDirection(bool value) { reversed = value; }
    bool isReverseDirection() const { return reversed; }
    /// The point that the sweep turns around or the bar grows from, as fractions of the size; the centre at first.
    void setMidpoint(Vec2 point);
    /// How much of each side of a bar follows the percentage: (1, 0) grows sideways at full height.
    void setBarChangeRate(Vec2 rate) { barChangeRate = rate; }

    void draw(Renderer& renderer, const Mat4& transform) override;

private:
    explicit ProgressTimer(Sprite* sprite);

    Ref<Sprite> sprite;
    Type type = Type::Radial;
    float percentage = 0;
    bool reversed = false;
    Vec2 midpoint{0.5f, 0.5f};
    Vec2 barChangeRate{1, 1};
};

} // namespace tessel

/*
 * Holds what the pieces of a rich text share: a kind, a tag, a colour and an opacity. The
 * subclasses pass these in when they are made, and afterwards only the colour can be changed.
 */
#pragma once

#include "tessel/base/Color.h"
#include "tessel/base/Object.h"

#include <cstdint>

namespace cc {

/// One piece of a rich text. It only describes; `RichText` makes the nodes.
class RichElement : public tessel::Object {
public:
    enum class Type { TEXT = 0, IMAGE = 1, CUSTOM = 2, NEWLINE = 3 };

    Type getType() const { return type; }
    bool equalType(Type other) const { return type == other; }
    int getTag() const { return tag; }
    const tessel::Color3B& getColor() const { return color; }
    void setColor(const tessel::Color3B& value) { color = value; }
    std::uint8_t getOpacity() const { return opacity; }

protected:
    // Protected, so an element is made through a subclass, which passes its own `Type`.
    RichElement(Type type, int tag, const tessel::Color3B& color, std::uint8_t opacity)
        : type(type), tag(tag), color(color), opacity(opacity) {}

private:
    Type type;
    int tag;
    tessel::Color3B color;
    std::uint8_t opacity;
};

} // namespace cc

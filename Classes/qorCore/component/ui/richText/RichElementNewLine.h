/*
 * Represents a line break as an element of its own. It adds no data to the base class, so its
 * `Type` alone tells it from the others.
 */
#pragma once

#include "qorCore/component/ui/richText/RichElement.h"

namespace cc {

/// Starts a new row.
class RichElementNewLine : public RichElement {
public:
    static RichElementNewLine* create(int tag = 0, const tessel::Color3B& color = {255, 255, 255},
                                      std::uint8_t opacity = 255) {
        return tessel::autoreleased(new RichElementNewLine(tag, color, opacity));
    }

private:
    RichElementNewLine(int tag, const tessel::Color3B& color, std::uint8_t opacity)
        : RichElement(Type::NEWLINE, tag, color, opacity) {}
};

} // namespace cc

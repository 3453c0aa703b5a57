#pragma once

#include "qorCore/component/ui/richText/RichElement.h"
#include "tessel/base/Ref.h"
#include "tessel/scene/Node.h"

namespace cc {

/// Any node among the text. It takes the room of its content size.
class RichElementCustomNode : public RichElement {
public:
    static RichElementCustomNode* create(int tag, const tessel::Color3B& color, std::uint8_t opacity,
                                         tessel::Node* node) {
        return tessel::autoreleased(new RichElementCustomNode(tag, color, opacity, node));
    }

    tessel::Node* getNode() const { return node; }

private:
    RichElementCustomNode(int tag, const tessel::Color3B& color, std::uint8_t opacity, tessel::Node* node)
        : RichElement(Type::CUSTOM, tag, color, opacity), node(node) {}

    tessel::Ref<tessel::Node> node;
};

} // namespace cc

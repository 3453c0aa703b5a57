/*
 * Prefers a control's base program state to the node's own; a null node fails the cast and gives
 * null.
 */
#include "qorCore/component/shaders/UniformTarget.h"

#include "qorCore/component/ui/UIBase.h"

namespace cc {

tessel::ProgramState* findUniformTarget(tessel::Node* node) {
    if (auto* control = dynamic_cast<UIBase*>(node)) {
        return control->getBaseGLProgramState();
    }
    return node ? node->getProgramState() : nullptr;
}

} // namespace cc

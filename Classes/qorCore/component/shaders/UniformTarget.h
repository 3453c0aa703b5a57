#pragma once

namespace tessel {
class Node;
class ProgramState;
} // namespace tessel

namespace cc {

/// The shader whose uniforms an action on `node` changes: that of a control's picture, or else the node's own.
/// Null when it has none.
tessel::ProgramState* findUniformTarget(tessel::Node* node);

} // namespace cc

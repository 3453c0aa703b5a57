#pragma once

#include "qorCore/component/base/IDBaseT.h"

namespace cc {

/// The id of an editor action: its position in the action file.
class GameActionID : public IDBaseT<GameActionID, int> {
public:
    using IDBaseT::IDBaseT;
};

} // namespace cc

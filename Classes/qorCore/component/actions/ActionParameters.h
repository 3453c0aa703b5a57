#pragma once

#include "qorCore/component/actions/TesselActionDataManager.h"

namespace cc {

/// What a builder gets of one node of an action tree: its values by position, and its built children.
/// A position that the node lacks reads 0 or empty.
class ActionParameters {
public:
    ActionParameters(const ActionData& action, const TesselActionDataManager::Children& children)
        : children(children), action(action) {}

    float real(int position) const { return pools().getFloatDataByFindIndex(indexAt(position)); }
    int integer(int position) const { return pools().getIntDataByFindIndex(indexAt(position)); }
    std::uint8_t lowByte(int position) const { return static_cast<std::uint8_t>(integer(position)); }
    std::int16_t lowHalf(int position) const { return static_cast<std::int16_t>(integer(position)); }
    tessel::Vec2 point(int position) const { return pools().getVec2DataByFindIndex(indexAt(position)); }
    tessel::Vec3 triple(int position) const { return pools().getVec3DataByFindIndex(indexAt(position)); }
    std::string text(int position) const { return pools().getStringDataByFindIndex(indexAt(position)); }

    /// The duration, which comes first in every type that has one.
    float seconds() const { return real(0); }
    /// Null without children.
    tessel::FiniteTimeAction* child() const { return valueOr(findAt(children, 0), nullptr); }

    const TesselActionDataManager::Children& children;

private:
    static const TesselActionDataManager& pools() { return TesselActionDataManager::getInstance(); }
    int indexAt(int position) const { return valueOr(findAt(action.parameters, position), -1); }

    const ActionData& action;
};

} // namespace cc

/*
 * Answers the questions of a boss's AI from the context, the owner, the hero or a random draw.
 * Conditions that lack the owner or hero they need answer false.
 */
#include "battle/enemies/AIConditions.h"

#include "battle/enemies/GameObject.h"
#include "battle/flow/GameLayer.h"
#include "battle/player/Player.h"
#include "data/util/Arithmetic.h"
#include "qorCore/component/ai/AIBlocks.h"
#include "tessel/base/Random.h"

namespace qor::aiCond {

using cc::aiCond::getValueByOptSymbol;

bool CondGroupTimerTest::operator()(cc::AIMachine& /*machine*/, cc::AINameContext& context) const {
    return getValueByOptSymbol(op, context.groupFrames, value);
}

bool CondRandomValueTest::operator()(cc::AIMachine& /*machine*/, cc::AINameContext& /*context*/) const {
    // A threshold of 30 with a highest of 99 holds for 30 of 100 possible draws.
    return tessel::Random::integer(0, highest) < threshold;
}

bool CondContextDataInGameTest::operator()(cc::AIMachine& /*machine*/, cc::AINameContext& context) const {
    // Asking stores the -1 for a missing name, so a later action that adds 3 to it gives 2.
    return getValueByOptSymbol(op, context.obtain(name, -1), value);
}

bool CondObjectHPTest::operator()(cc::AIMachine& /*machine*/, cc::AINameContext& context) const {
    const auto* owner = dynamic_cast<GameObject*>(context.owner);
    return owner && owner->getHpPercent() <= static_cast<float>(percent);
}

bool CondObjFindTest::operator()(cc::AIMachine& /*machine*/, cc::AINameContext& context) const {
    const Player* hero = GameLayer::getCurrentHero();
    // The range check also keeps gap[axis] below within its two components.
    if (!context.owner || !hero || axis < HORIZONTAL || axis > PLANE)
        return false;
    const tessel::Vec2 gap = glm::abs(context.owner->getPosition() - hero->getPosition());
    // For a gap of 3 and 4 this is 25, so PLANE compares 625, while HORIZONTAL compares 3 and
    // VERTICAL 4.
    const double squared = glm::dot(gap, gap);
    return getValueByOptSymbol(op, truncateToInt(axis == PLANE ? squared * squared : gap[axis]), value);
}

} // namespace qor::aiCond

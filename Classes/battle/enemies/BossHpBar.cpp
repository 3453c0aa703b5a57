#include "battle/enemies/BossHpBar.h"

#include "battle/effects/HLProgressTimer.h"
#include "tessel/scene/Sprite.h"

namespace qor {

BossHpBar* BossHpBar::create(int /*maxHp*/, int /*segments*/) {
    HLProgressTimer* timer = HLProgressTimer::create(tessel::Sprite::createWithSpriteFrameName("img/bsxt.png"));
    return timer ? tessel::autoreleased(new BossHpBar(timer)) : nullptr;
}

BossHpBar::BossHpBar(HLProgressTimer* timer) : timer(timer) {
    timer->setPercentage(100);
    addChild(timer);
}

void BossHpBar::showHp(int hp, int maxHp, int segments) {
    // At full hit points the remainder below wraps to an empty bar: a hit that takes nothing keeps it full.
    if (hp >= maxHp) {
        timer->setPercentage(100);
        return;
    }
    const int segmentSize = std::max(1, maxHp / std::max(1, segments));
    timer->setPercentage(static_cast<float>(hp % segmentSize + 1) / static_cast<float>(segmentSize) * 100);
}

float BossHpBar::getPercentage() const {
    return timer->getPercentage();
}

} // namespace qor

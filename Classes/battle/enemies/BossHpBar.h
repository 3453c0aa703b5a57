#pragma once

#include "tessel/scene/Node.h"

namespace qor {

class HLProgressTimer;

/// The bar on the battle screen that shows what is left of the present segment of a boss's hit points.
class BossHpBar : public tessel::Node {
public:
    /// Full. Null when its picture is missing.
    static BossHpBar* create(int maxHp, int segments);

    /// Full at full hit points, whatever the segments.
    void showHp(int hp, int maxHp, int segments);
    float getPercentage() const;

private:
    explicit BossHpBar(HLProgressTimer* timer);

    HLProgressTimer* timer;
};

} // namespace qor

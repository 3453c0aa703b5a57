/*
 * Draws the prizes of a lucky box and fills the controls of each: picture, sparkle, marks and coin
 * label. One HangarDraw serves all slots, and the numeric value of the draw kind is the number of
 * slots. The derived forms only pass in the control numbers of the first prize and the delay.
 */
#include "forms/menus/hangar/DrawResult.h"

#include "data/tables/RDLuckyBoxData.h"
#include "data/tables/RunDataManager.h"
#include "data/util/bign.h"
#include "forms/menus/hangar/HangarRules.h"
#include "qorCore/component/base/Lookup.h"
#include "qorCore/component/particles/ExtendParticleDataManager.h"
#include "qorCore/component/particles/ParticleGroup.h"

namespace qor {

namespace {

/// From rarity 1 on.
constexpr const char* SPARKLES[]{"zhuanlv", "zhuanlan", "zhuanzi"};
constexpr int SPARKLE_Z_ORDER = 100;

} // namespace

DrawResult::DrawResult(Parameters&& parameters, DrawKind kind, PrizeControls first, float sparkleDelay)
    : FormBase(std::move(parameters)) {
    ignoreBackKey("the hangar goes on once its button tells that the prize was seen");
    using enum HangarDraw::Outcome;
    const auto& table = RunDataManager::table<RDLuckyBoxData>();
    HangarDraw draw(kind);
    for (int slot = 0; slot < static_cast<int>(kind); ++slot) {
        // Each slot adds its index to the first number: with holder 13, slot 3 uses number 16.
        const auto name = [slot](int number) { return numbered("or", number + slot); };
        // Draws only if the holder exists, so that no prize is granted without a place to show it.
        const auto prize = control(name(first.holder)) ? draw.drawPrize() : std::nullopt;
        if (!prize)
            continue;
        addPicture(name(first.holder), table.getRewardImage(prize->row));
        creatParticle(name(first.holder), table.getStarType(prize->row), sparkleDelay);
        show(name(first.newMark), prize->outcome == NewWingman);
        show(name(first.upgradeMark), prize->outcome == UpgradeReady);
        show(name(first.coinLabel), prize->outcome == Coins);
        if (prize->outcome == Coins)
            setText(name(first.coinLabel), wingmanCoinText(bestIncomeFor(HangarDraw::COIN_PRIZE_SECONDS)));
    }
}

void DrawResult::creatParticle(Name holder, int rarity, float delay) {
    // Rarity 1 is entry 0, and rarities outside 1 to 3 get no sparkle. The subtraction is done in
    // 64 bits, so even the lowest int can't overflow.
    const auto* sparkle = cc::findAt(SPARKLES, std::int64_t{rarity} - 1);
    if (!sparkle)
        return;
    // `sparkle` points into the static table, so it is still valid when the delay ends.
    after(delay, [this, holder, sparkle] {
        const auto& particles = cc::ExtendParticleDataManager::getInstance();
        addTo(holder, particles.createParticleGroupByName(*sparkle, {0, 0}), SPARKLE_Z_ORDER);
    });
}

} // namespace qor

/*
 * Sells one plane, shown live in its transformation, under a countdown that starts with the first
 * visit.
 */
#include "forms/shop/offers/FromAthenaPackUI.h"

#include "battle/player/Player.h"
#include "data/GameData.h"
#include "data/GameRules.h"
#include "data/Products.h"
#include "forms/common/Showcase.h"
#include "tessel/base/Clock.h"

namespace qor {

namespace {

constexpr PackOffer::Terms TERMS{
    .product = Product::ATHENA_PACK, .priceLabel = "tb3", .buyButton = "bt1", .refreshOnExit = "tPackG"};

} // namespace

FromAthenaPackUI::FromAthenaPackUI(Parameters&& parameters) : CreateSimpleT(std::move(parameters), TERMS) {
    leaveOnRefreshAfterBackKey();
    onBought([this] { closeWithNewPlanes(); });
    // The showcase can be null, and the offer then works without the plane.
    if (Player* athena = addShowcase(*this, "or5", ATHENA_PLANE))
        athena->beginTransform();

    // Must come before the countdown, which reads the start time. Later visits leave the time
    // alone, so reopening does not extend the offer.
    if (auto& data = GameData::getInstance(); data.athenaNotOpened) {
        data.openAthenaTime();
        data.setAthenaTime(tessel::Clock::seconds());
    }
    showCountdown("tb5", [] {
        const std::string left = GameData::getInstance().getAthenaT();
        return left.empty() ? std::nullopt : std::optional(left);
    });
}

} // namespace qor

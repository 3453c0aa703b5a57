/*
 * Swaps a holder's content for a flag sprite, falling back to the world flag when the sprite frame
 * cache has no frame for the country.
 */
#include "battle/flow/CountryFlag.h"

#include "qorCore/component/ui/UIBase.h"
#include "tessel/render/SpriteFrameCache.h"
#include "tessel/scene/Sprite.h"

namespace qor {

namespace {

constexpr const char* ANY_COUNTRY = "WW";
constexpr int FLAG_Z = 100;

std::string frameOf(const std::string& country) {
    return "flag/" + country + "@2x.png";
}

} // namespace

void showCountryFlag(cc::UIBase* holder, const std::string& country, FlagSize size) {
    if (!holder)
        return;
    holder->removeAllChildren();
    const bool known = tessel::SpriteFrameCache::instance().findSpriteFrame(frameOf(country));
    if (auto* flag = tessel::Sprite::createWithSpriteFrameName(frameOf(known ? country : ANY_COUNTRY)))
        holder->addChild(flag, FLAG_Z, size == FlagSize::FitHolder);
}

} // namespace qor

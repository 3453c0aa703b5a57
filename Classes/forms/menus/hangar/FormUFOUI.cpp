/*
 * Rolls one of two video offers, shows its panel and enables its button alone. The roll excludes
 * the type saved in WingmanManager, and that type is overwritten just before the video plays, so
 * watched offers alternate while an unwatched one comes back. Playing also restarts the UFO's
 * wait.
 */
#include "forms/menus/hangar/FormUFOUI.h"

#include "data/WingmanManager.h"
#include "data/util/Tools.h"
#include "forms/menus/hangar/HangarRules.h"

namespace qor {

namespace {

constexpr const char* KING_BOX_PANEL = "or2";
constexpr const char* SPARE_PANEL = "or3";
constexpr const char* COIN_RAIN_PANEL = "or4";
constexpr const char* KING_BOX_BUTTON = "or6";
constexpr const char* SPARE_BUTTON = "or8";
constexpr const char* COIN_RAIN_BUTTON = "or10";
constexpr const char* COIN_RAIN_AMOUNT = "tb1";

} // namespace

struct FormUFOUI::Offer {
    int ufoType; ///< As saved.
    MovieType video;
    const char* panel;
    const char* button;
    const char* shownEvent;
    const char* watchedEvent;
};

// Both offers are static, so the reference that the form keeps stays valid after the call.
const FormUFOUI::Offer& FormUFOUI::randUFOtype() {
    static constexpr Offer KING_BOX{
        0, MovieType::KingBox, KING_BOX_PANEL, KING_BOX_BUTTON, "showKingBoxAD", "watchKingBoxAD"};
    static constexpr Offer COIN_RAIN{
        2, MovieType::CoinRain, COIN_RAIN_PANEL, COIN_RAIN_BUTTON, "showCoinRainAD", "watchCoinRainAD"};
    return Tools::canHappen(50, 100) ? KING_BOX : COIN_RAIN;
}

const FormUFOUI::Offer& FormUFOUI::chooseOffer() {
    const Offer* rolled = &randUFOtype();
    // With 0 saved, KING_BOX is rolled again until COIN_RAIN comes up; a saved value other than 0
    // and 2 accepts the first roll.
    while (rolled->ufoType == WingmanManager::getInstance().ufoType)
        rolled = &randUFOtype();
    return *rolled;
}

// The header declares offer before video, so it is bound first; video's arguments read it.
FormUFOUI::FormUFOUI(Parameters&& parameters)
    : Form(std::move(parameters)), offer(chooseOffer()),
      video(this, offer.video,
            {.button = offer.button, .noNetwork = "or16", .waiting = "or14", .hiddenOnPlay = "or15"}) {
    closeOnBackKey();
    if (!hasControls({KING_BOX_PANEL, SPARE_PANEL, COIN_RAIN_PANEL, KING_BOX_BUTTON, SPARE_BUTTON, COIN_RAIN_BUTTON}))
        return;
    trackEvents({offer.shownEvent});
    hideAll({KING_BOX_PANEL, SPARE_PANEL, COIN_RAIN_PANEL});
    show(offer.panel);
    for (const std::string button : {KING_BOX_BUTTON, SPARE_BUTTON, COIN_RAIN_BUTTON})
        enable(button, button == offer.button);
    if (offer.video == MovieType::CoinRain)
        setText(COIN_RAIN_AMOUNT, "+" + wingmanCoinText(coinRainAmount()));

    video.start([this] {
        auto& hangar = WingmanManager::getInstance();
        // Type and time are set before the video plays, ready for the next roll and wait.
        hangar.ufoType = offer.ufoType;
        hangar.setUFOTime(static_cast<TimeStamp>(Tools::getCurrentTime()));
        video.play({"watchAD", offer.watchedEvent});
    });
}

} // namespace qor

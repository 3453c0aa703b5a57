/*
 * Wires the host's payment and ad results to the game, then loads resources from a list while
 * showing a percentage. The constructor starts the loading, update takes one resource a call, and
 * a short delay after the last one leads to the cover or to level 1.
 */
#include "forms/menus/start/FormLogoUI.h"

#include "app/RuntimeConfigManager.h"
#include "app/ads/videoADManager.h"
#include "app/host/Host.h"
#include "app/host/HostCalls.h"
#include "app/host/QorSDK.h"
#include "app/online/DcUtil.h"
#include "app/scenes/FormScenes.h"
#include "battle/effects/SoundManager.h"
#include "battle/flow/DungeonManager.h"
#include "data/GameData.h"
#include "data/GameRules.h"
#include "forms/shop/store/PaymentHandler.h"
#include "qorCore/component/editorData/EditorDataManager.h"
#include "qorCore/component/particles/ParticleDataManager.h"
#include "qorCore/component/scene/GameStateManager.h"
#include "qorCore/component/sound/SoundManager.h"

namespace qor {

namespace {

constexpr const char* PROGRESS_LABEL = LogoScene::PROGRESS_LABEL;
constexpr int INTERSTITIAL = 1;
constexpr float FINISH_DELAY = 0.3f;

void countInterstitial(int adKind, const std::string&) {
    auto& data = GameData::getInstance();
    // An interstitial that stands in for a video is left out here; completeStandInVideo deals with
    // it when it closes.
    if (adKind == INTERSTITIAL && data.passLevelAdPending && !data.videoByFullAd) {
        data.setShowPasslevelCount(1);
        data.passLevelAdPending = false;
    }
}

void completeStandInVideo(int adKind, const std::string&) {
    auto& data = GameData::getInstance();
    if (adKind == INTERSTITIAL && data.videoByFullAd) {
        data.videoByFullAd = false;
        videoADManager::getInstance().getVideoTypeCallBack(data.pendingMovieType);
    }
}

void preload(const ResourcePManager::Resource& resource) {
    switch (resource.type) {
    case ResourcePManager::PLIST: cc::ParticleDataManager::getInstance().getParticleValueMapBy(resource.path); break;
    case ResourcePManager::MUSIC: cc::SoundManager::getInstance().preloadMusic(resource.path); break;
    case ResourcePManager::PNG:
    case ResourcePManager::JPG: ResourcePManager::getInstance().keep(resource.path); break;
    case ResourcePManager::SKELETON: cc::EditorDataManager::getInstance().getSpineAnimationDataBy(resource.path); break;
    default: break;
    }
}

void enterGame() {
    auto& data = GameData::getInstance();
    if (data.hasShownTeach) {
        cc::GameStateManager::getInstance().setGameState(GameState::COVER);
        return;
    }
    DcUtil::startLevel(1);
    DungeonManager::getInstance().curLevel = 1;
    ++data.extraLives;
    data.setIsFullOneAD(false);
    cc::GameStateManager::getInstance().setGameState(GameState::GAME);
}

} // namespace

FormLogoUI::FormLogoUI(Parameters&& parameters) : Form(std::move(parameters)) {
    // These handlers capture nothing of the form, so they stay valid after it is gone.
    QorSDK::paymentCallback_ = handlePayment;
    QorSDK::adshowdCallback_ = countInterstitial;
    QorSDK::adclosedCallback_ = completeStandInVideo;
    QorSDK::onADLoaded_Globle_ = [](int) { fireRefresh("uiADloaded"); };

    jniQuery(Host::ALL_PRODUCTS);
    GameData::getInstance().needQueryVip = true;
    recountStars();
    loadReasource();
}

void FormLogoUI::loadReasource() {
    // The layout needs this label: update does the loading and leads on to the game, and it is
    // scheduled only below.
    if (!control(PROGRESS_LABEL))
        return;
    resources = ResourcePManager::getInstance().getResources();
    scheduleUpdate();
}

void FormLogoUI::update(float) {
    if (nextResource < resources.size())
        preload(resources[nextResource++]);
    if (nextResource < resources.size()) {
        // The test above also keeps the divisor from being 0. With 50 resources the label runs
        // from 3% after the first to 99% after the 49th; the 50th goes straight on to the finish,
        // as an empty list does at once.
        setText(PROGRESS_LABEL, std::to_string(nextResource * 100 / resources.size() + 1) + "%");
        return;
    }
    // Without this, the calls during the delay would come here again and enter the game more than
    // once.
    unscheduleUpdate();
    // The resource list has no kind for sound effects, so the battle's sound manager decodes its own here, before any
    // of them first plays.
    SoundManager::preloadSounds();
    after(FINISH_DELAY, [this] {
        hide(PROGRESS_LABEL);
        enterGame();
    });
}

} // namespace qor

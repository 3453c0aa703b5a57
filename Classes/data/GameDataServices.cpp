// What the whole game reaches through GameData besides the saved state.

#include "data/GameData.h"

#include "app/host/HostCalls.h"
#include "app/host/abManager.h"
#include "data/BackKeyRegistry.h"
#include "data/GameRules.h"
#include "qorCore/component/base/CallIfSet.h"
#include "qorCore/component/tools/Tools.h"
#include "qorCore/component/ui/UIManager.h"
#include "tessel/base/Clock.h"
#include "tessel/loop/Director.h"
#include "tessel/scene/Sprite.h"

namespace {

/// Counted from the epoch: the pause between two interstitials is kept by the ads manager.
constexpr int EARLIEST_INTERSTITIAL_SECONDS = 21;
// Keeps the picture's proportions, since one factor serves both directions; it does not depend on
// the window size.
constexpr float SIDE_PICTURE_SCALE = 0.5f;

} // namespace

// The member is set before the listener runs, so a listener that reads curWave back sees the new
// wave. setCurPowerWave keeps the same order.
void GameData::setCurWave(int wave) {
    curWave = wave;
    cc::callIfSet(waveListener, wave);
}

void GameData::setCurPowerWave(int fireLevel) {
    curPowerWave = fireLevel;
    cc::callIfSet(powerWaveListener, fireLevel);
}

void GameData::showPayGemCallBackFunc(int productId) const {
    cc::callIfSet(payGemCallBack, productId);
}

void GameData::refreshButtonCallBackFunc() const {
    cc::callIfSet(refreshButtonCallBack);
}

// A null form is ignored and its handler dropped. Otherwise the handler moves into the registry,
// under the form that unregisterUIKeyBackFunction later takes to remove it.
void GameData::registerUIKeyBackFunction(cc::UIBase* form, std::function<void()> handler) {
    if (form) {
        backKeys->add(form, std::move(handler));
    }
}

void GameData::unregisterUIKeyBackFunction(cc::UIBase* form) {
    backKeys->remove(form);
}

// The handlers do not run inside this call but later, on the Tessel thread. The lambda holds this,
// so GameData has to be alive by then, and it works on the forms registered at that moment, not at
// the time of the key press.
void GameData::callUIKeyBackFunction() {
    cc::Tools::pushFunctionToTesselThread([this] { backKeys->callAll(); });
}

// The form is noted as leaving before its action starts, so isOutActionRunning already answers
// true for code that asks while the action is being set up.
void GameData::executeUIOutAction(cc::UIBase* form) {
    if (form) {
        backKeys->noteLeaving(form);
        form->runOutAction();
    }
}

bool GameData::isOutActionRunning() const {
    return backKeys->isAnyLeaving();
}

void GameData::showOneFullAD() {
    // Leaving here keeps oneFullAdAllowed as it was, so a call at second 20 changes nothing and
    // one at second 21 can still go on.
    if (!oneFullAdAllowed || tessel::Clock::seconds() < EARLIEST_INTERSTITIAL_SECONDS) {
        return;
    }
    if (qor::areAdsOn() && abManager::getInstance().Inter_showAD) {
        postTrackEvent("20s_ad");
        // Both flags are set before the form pops up, so it finds them in place when it opens.
        fullAdPending = true;
        videoByFullAd = false;
        cc::UIManager::getInstance().popUpFormByName("loading3");
    }
    // Reached with or without an ad: once past the time check, the one chance is used up even if
    // ads are off.
    oneFullAdAllowed = false;
    passLevelAdPending = false;
}

void GameData::showPadSide(tessel::Node* node, bool show) {
    // A null node, show being false and a sprite that was not created all end in the same null
    // test. Passing false adds nothing, but it does not take away a picture added earlier.
    tessel::Sprite* side = node && show ? tessel::Sprite::create("background/side.jpg") : nullptr;
    if (!side) {
        return;
    }
    const tessel::Size window = tessel::Director::instance().getWinSize();
    // With the anchor in the middle of the sprite, half the window size as position centres it;
    // the scale then shrinks it evenly around that point.
    side->setAnchorPoint({0.5f, 0.5f});
    side->setPosition({window.width / 2, window.height / 2});
    side->setScale(SIDE_PICTURE_SCALE);
    node->addChild(side, -1);
}

#include "app/scenes/FormScenes.h"

#include "app/host/Host.h"
#include "app/pvp/FakePvpManager.h"
#include "app/scenes/SaveFailureNotice.h"
#include "app/scenes/effectsLayer.h"
#include "battle/flow/GameLayer.h"
#include "data/GameData.h"
#include "qorCore/component/tools/Tools.h"
#include "qorCore/component/ui/UIManager.h"
#include "tessel/actions/Actions.h"
#include "tessel/events/EventDispatcher.h"

namespace qor {

namespace {

constexpr int TOUCH_FEEDBACK_Z = 100'000;
constexpr float LOADING_SECONDS = 0.8f;

bool showMainForm(cc::BaseScene& scene, const char* form) {
    if (!scene.BaseScene::init())
        return false;
    cc::UIManager::getInstance().initUISystem(&scene);
    cc::UIManager::getInstance().runWithFormByName(form);
    return true;
}

void onBackKey(tessel::Scene& scene, void (*rule)()) {
    auto* listener = tessel::KeyListener::create();
    listener->onKeyReleased = [rule](tessel::KeyCode key, tessel::Event*) {
        if (key == tessel::KeyCode::Back || key == tessel::KeyCode::DeviceBack)
            rule();
    };
    scene.getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, &scene);
}

/// A press names the pop-up on top until the pop-up acts on it or leaves the scene, so that the same pop-up, opened
/// again later, never takes an old press for a new one.
void nameBackKeyTarget(cc::UIBase& popUp) {
    std::string& target = GameData::getInstance().keyBackPopUpName;
    target = popUp.getFormName();
    popUp.exitDelegate += [name = target](cc::UIBase*) {
        if (std::string& now = GameData::getInstance().keyBackPopUpName; now == name)
            now.clear();
    };
}

/// False when no pop-up is open. A pop-up built from its layout alone has no handler: the key plays its out action,
/// as the layout's close button does.
bool passBackKeyToPopUp() {
    cc::UIManager& ui = cc::UIManager::getInstance();
    cc::UIBase* popUp = ui.getTopPopUpForm();
    if (auto& data = GameData::getInstance(); popUp && !data.isOutActionRunning()) {
        nameBackKeyTarget(*popUp);
        if (ui.hasFormClass(popUp->getFormName()))
            data.callUIKeyBackFunction();
        else
            data.executeUIOutAction(popUp);
    }
    return popUp != nullptr;
}

void backKeyInMenus() {
    if (!GameData::getInstance().isOutActionRunning() && !passBackKeyToPopUp())
        cc::Tools::pushFunctionToTesselThread([] { Host::current().onQuit(); });
}

void backKeyInBattle() {
    if (!passBackKeyToPopUp())
        cc::UIManager::getInstance().popUpFormByName("pause");
}

bool showMenu(cc::BaseScene& scene, const char* form) {
    if (!showMainForm(scene, form))
        return false;
    scene.addChild(effectsLayer::create(), TOUCH_FEEDBACK_Z);
    onBackKey(scene, backKeyInMenus);
    saveFailureNotice::watchFrom(scene);
    return true;
}

} // namespace

bool LogoScene::init() {
    FakePvpManager::getInstance().setDebugNode(this);
    return showMainForm(*this, FORM);
}

bool CoverScene::init() {
    return showMenu(*this, FORM);
}

bool MainMenuScene::init() {
    return showMenu(*this, FORM);
}

bool GameScene::init() {
    if (!showMainForm(*this, FORM))
        return false;
    addChild(GameLayer::create());
    onBackKey(*this, backKeyInBattle);
    return true;
}

bool LoadingScene::init() {
    return showMainForm(*this, FORM);
}

void LoadingScene::onEnter() {
    using namespace tessel::actions;
    BaseScene::onEnter();
    runAction(sequence({delay(LOADING_SECONDS), call([this] {
                            if (continuation)
                                continuation();
                        })}));
}

} // namespace qor

/*
 * Shows single forms from a data pack without booting the whole game. The constructor loads the UI
 * framework's data and puts the UI system on the running scene; show and popUp then open a form
 * and run frames until it is at rest. Controls are looked up by name in the live tree each time,
 * so a lookup reflects the scene as it is now.
 */
#include "tests/support/game/UIScene.h"

#include "qorCore/component/actions/TesselActionCreater.h"
#include "qorCore/component/actions/TesselActionDataManager.h"
#include "qorCore/component/base/GlobleConfig.h"
#include "qorCore/component/editorData/EditorDataManager.h"
#include "qorCore/component/editorData/MultiLanguageManager.h"
#include "qorCore/component/editorData/SceneCommonDataManager.h"
#include "qorCore/component/particles/ExtendParticleDataManager.h"
#include "qorCore/component/sound/SoundManager.h"
#include "qorCore/component/ui/UIControlTypes.h"
#include "tessel/loop/Director.h"
#include "tessel/scene/Scene.h"

namespace support {
namespace {

// An explicit data folder is kept. Filling an empty one here, before the engine is built, keeps it
// from making a temporary folder with no UI data.
EngineOptions withFixturePack(EngineOptions options) {
    if (options.dataFolder.empty())
        options.dataFolder = FRESHJET_FIXTURE_PACK_DIR;
    return options;
}

/// What forms need of the boot. No form gets its class.
void loadFramework() {
    cc::GlobleConfig::getInstance().setDesignResolutionSize({480, 854});
    cc::EditorDataManager::getInstance().initGameDataWithFile("gamedata.bin");
    cc::SceneCommonDataManager::getInstance().initWithFile("Scene/scene.config");
    cc::SoundManager::getInstance().initWithFile("Scene/music.bin");
    cc::ExtendParticleDataManager::getInstance().initWithFile("ParticleEx/particle.bin");
    cc::MultiLanguageManager::getInstance().initWithFile("i18n/i18n.bin");
    // Chosen after the language file is loaded, and fixed, so that texts don't depend on the
    // machine.
    cc::MultiLanguageManager::getInstance().changeLanguageByTag("en");
    cc::UIManager::getInstance().initUIDataWithFile("UI/uiform.bin");
    cc::UIManager::getInstance().initUIControlDataWithFile("UI/uicontrol.bin");
    cc::registerUIControlTypes();
    cc::TesselActionDataManager::getInstance().initWithFile("gameaction.bin");
    cc::TesselActionCreater::getInstance().init();
}

// Depth first. A matching node is returned before its children are looked at; otherwise the last
// child with a match wins, so if two sibling lists each hold an "ok", the second list's is found.
// Nodes that aren't UI elements are searched through as well.
cc::UIBase* findUnder(tessel::Node& node, const std::string& name) {
    if (auto* element = dynamic_cast<cc::UIBase*>(&node); element && element->getElementName() == name)
        return element;
    cc::UIBase* last = nullptr;
    for (tessel::Node* child : node.getChildren())
        if (cc::UIBase* found = findUnder(*child, name))
            last = found;
    return last;
}

} // namespace

UIScene::UIScene(EngineOptions options) : TestEngine(withFixturePack(std::move(options))) {
    loadFramework();
    manager.initUISystem(scene());
}

cc::UIBase& UIScene::show(const std::string& form) {
    manager.runWithFormByName(form);
    // The form is looked up again by name, and settle throws if there is none.
    return settle(manager.getFormByName(form), form);
}

cc::UIBase& UIScene::popUp(const std::string& form, bool withBlur) {
    return settle(manager.popUpFormByName(form, withBlur), form);
}

cc::UIBase& UIScene::settle(cc::UIBase* form, const std::string& name) {
    // Becomes empty when the form is destroyed, which can happen while the frames run.
    const cc::WeakElement watched(form);
    runFrames();
    // A vanished form ends the wait at once instead of using up all 1800 frames, and the last
    // check then turns it into the exception. A null form takes the same path, and so does one
    // still moving after the last frame, so the reference returned is to a living form.
    if (!runUntil([&] { return !watched || watched->isAtRest(); }) || !watched)
        throw std::runtime_error("the form did not come to rest: " + name);
    return *form;
}

void UIScene::changeScene() {
    tessel::Scene* next = tessel::Scene::create();
    // The UI system is set up before the swap, so the new scene has it from its first frame. The
    // frame at the end lets the swap take place, after which scene() and find see the new tree.
    manager.initUISystem(next);
    tessel::Director::instance().replaceScene(next);
    runFrames();
}

cc::UIBase* UIScene::find(const std::string& name) const {
    return findUnder(*scene(), name);
}

tessel::Vec2 UIScene::centreOf(const std::string& name) const {
    // In world coordinates, as tap expects. An unknown name throws in get, so tapOn can't touch a
    // stray point.
    return get(name).getTouchRectInWorldTransform().getCenter();
}

} // namespace support

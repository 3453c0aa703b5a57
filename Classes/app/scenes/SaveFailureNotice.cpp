#include "app/scenes/SaveFailureNotice.h"

#include "data/GameData.h"
#include "qorCore/component/tutorial/TeachManager.h"
#include "qorCore/component/ui/UIManager.h"
#include "tessel/loop/Director.h"
#include "tessel/scene/Scene.h"
#include "tessel/storage/KeyValueStore.h"

namespace qor::saveFailureNotice {

namespace {

constexpr float CHECK_SECONDS = 0.5f;
constexpr const char* CHECK_TIMER = "savefailurenotice";

bool isCalm(const tessel::Scene& scene) {
    const auto& director = tessel::Director::instance();
    return director.getRunningScene() == &scene && !director.getNextScene() &&
           !cc::TeachManager::getInstance().isTeaching() && !GameData::getInstance().isOutActionRunning();
}

void tellWhenDue(tessel::Scene& scene) {
    GameData& data = GameData::getInstance();
    cc::UIManager& ui = cc::UIManager::getInstance();
    // A tutorial that begins while the notice is open would lead the player's taps to the controls under it: the
    // notice gives way, and is told again once the tutorial is over.
    if (data.saveFailureTold && cc::TeachManager::getInstance().isTeaching() && ui.isPopUpFormExit(FORM)) {
        ui.removePopUpFormByName(FORM);
        data.saveFailureTold = false;
    }
    if (data.saveFailureTold || !tessel::KeyValueStore::instance().isFailing() || !isCalm(scene))
        return;
    // Tried once: a pack without the notice has its one log line.
    data.saveFailureTold = true;
    ui.popUpFormByName(FORM);
}

} // namespace

void watchFrom(tessel::Scene& scene) {
    scene.schedule([&scene](float) { tellWhenDue(scene); }, CHECK_SECONDS, CHECK_TIMER);
}

} // namespace qor::saveFailureNotice

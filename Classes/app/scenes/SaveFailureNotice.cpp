#include "app/scenes/SaveFailureNotice.h"

#include "data/GameData.h"
#include "qorCore/component/tutorial/TeachManager.h"
#include "qorCore/component/ui/UIManager.h"
#include "tessel/loop/Director.h"
#include "tessel/scene/Scene.h"
#include "tessel/storage/KeyValueStore.h"

#include <algorithm>
#include <array>

namespace qor::saveFailureNotice {

namespace {

constexpr float CHECK_SECONDS = 0.5f;
constexpr const char* CHECK_TIMER = "savefailurenotice";

struct Notice {
    const char* form;
    bool (*isDue)();
    bool GameBlackboard::*told;
};

/// In the order in which they are told: the save that was put aside explains the empty one that the player meets.
constexpr std::array NOTICES{
    Notice{MOVED_FORM, [] { return !tessel::KeyValueStore::instance().movedAsideTo().empty(); },
           &GameBlackboard::saveMovedTold},
    Notice{FORM, [] { return tessel::KeyValueStore::instance().isFailing(); }, &GameBlackboard::saveFailureTold},
};

bool isCalm(const tessel::Scene& scene) {
    const auto& director = tessel::Director::instance();
    const auto& ui = cc::UIManager::getInstance();
    const bool noticeOpen =
        std::ranges::any_of(NOTICES, [&ui](const Notice& notice) { return ui.isPopUpFormExit(notice.form); });
    return director.getRunningScene() == &scene && !director.getNextScene() && !noticeOpen &&
           !cc::TeachManager::getInstance().isTeaching() && !GameData::getInstance().isOutActionRunning();
}

void tellWhenDue(tessel::Scene& scene) {
    GameData& data = GameData::getInstance();
    cc::UIManager& ui = cc::UIManager::getInstance();
    // A tutorial that begins while a notice is open would lead the player's taps to the controls under it: the
    // notice gives way, and is told again once the tutorial is over.
    for (const Notice& notice : NOTICES) {
        if (data.*notice.told && cc::TeachManager::getInstance().isTeaching() && ui.isPopUpFormExit(notice.form)) {
            ui.removePopUpFormByName(notice.form);
            data.*notice.told = false;
        }
    }
    // Once closed, the notice of a save put aside is not told again in a later run; until then, it is.
    if (data.saveMovedTold && !ui.isPopUpFormExit(MOVED_FORM))
        tessel::KeyValueStore::instance().forgetMovedAside();
    for (const Notice& notice : NOTICES) {
        if (data.*notice.told || !notice.isDue() || !isCalm(scene))
            continue;
        // Tried once: a pack without the notice has its one log line.
        data.*notice.told = true;
        ui.popUpFormByName(notice.form);
    }
}

} // namespace

void watchFrom(tessel::Scene& scene) {
    scene.schedule([&scene](float) { tellWhenDue(scene); }, CHECK_SECONDS, CHECK_TIMER);
}

} // namespace qor::saveFailureNotice

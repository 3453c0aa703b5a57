/*
 * Looks up one racer by the shared index and fills the labels with the factors that RaceFactors
 * derives from the record. The labels stay untouched if the index finds no racer or a required
 * control is absent.
 */
#include "forms/shop/pvp/FormPvpDataUI.h"

#include "data/GameData.h"
#include "data/PVEDataManager.h"
#include "forms/shop/pvp/RaceFactors.h"
#include "qorCore/component/base/Lookup.h"
#include "qorCore/component/tools/Tools.h"

#include <cmath>

namespace qor {

FormPvpDataUI::FormPvpDataUI(Parameters&& parameters) : Form(std::move(parameters)) {
    pvpUserData();
    const Work dismiss = [this] { close(); };
    onClickPosted("or4", dismiss);
    onBackKey([this, dismiss] { post(dismiss); });
}

void FormPvpDataUI::pvpUserData() {
    const int index = GameData::getInstance().pvpDataIndex;
    const auto& racer = cc::orEmpty(cc::findAt(PVEDataManager::getInstance().racers, index));
    if (!racer || !hasControls({"tb6", "tb5", "tb4", "tb2"}))
        return;
    const RaceFactors factors = RaceFactors::ofRecord(*racer, index);
    setText("tb15", racer->lastRecordedSample());
    setText("tb6", cc::Tools::toString(factors.hits));
    // Rounded up to one decimal: 3.21 becomes 32.1, then 33, and shows as 3.3.
    setText("tb5", cc::Tools::toString(std::ceil(factors.finish * 10) / 10));
    setText("tb4", factors.powerText());
    setText("tb2", racer->lastScore());
}

} // namespace qor

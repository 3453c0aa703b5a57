/*
 * Owns the table objects and finds each by its table type. The constructor only creates them,
 * without rows; initDatas() then has them read their rows, and may run again, as a table clears
 * its old rows first. Before that, a lookup finds the table but its getters answer with defaults.
 */
#include "data/tables/RunDataManager.h"

#include "data/tables/DailyTaskTable.h"
#include "data/tables/LotteryTable.h"
#include "data/tables/PvpLinkTable.h"
#include "data/tables/PvpStageTable.h"
#include "data/tables/RDAchievementData.h"
#include "data/tables/RDAirIDData.h"
#include "data/tables/RDAirIDData2.h"
#include "data/tables/RDBosssData.h"
#include "data/tables/RDChirstmasData.h"
#include "data/tables/RDEndlessData.h"
#include "data/tables/RDImpactData.h"
#include "data/tables/RDLuckyBoxData.h"
#include "data/tables/RDNormalData.h"
#include "data/tables/RDPvpRewardTypeData.h"
#include "data/tables/RDPvpShopData.h"
#include "data/tables/RDSignData.h"
#include "data/tables/RDWaveData.h"
#include "data/tables/RDWingmanIDData.h"
#include "data/tables/RDZhuanQData.h"
#include "qorCore/component/base/Lookup.h"

namespace qor {

namespace {

/// By RunDataManager::Type.
constexpr std::array DELEGATE_TABLE_TYPES{
    RDImpactData::TABLE_TYPE,        RDPvpBoxUpData::TABLE_TYPE,   RDPvpBoxDownData::TABLE_TYPE,
    RDPvpProp1stData::TABLE_TYPE,    RDPvpProp2ndData::TABLE_TYPE, RDPvpProp3thData::TABLE_TYPE,
    RDPvpRewardTypeData::TABLE_TYPE, RDPvpShopData::TABLE_TYPE,
};

} // namespace

// The fold runs once per listed class, left to right; a second class with the same TABLE_TYPE
// would replace the first.
template <class... Tables>
void RunDataManager::add() {
    ((tables[Tables::TABLE_TYPE] = std::make_unique<Tables>()), ...);
}

RunDataManager::RunDataManager() {
    add<RDNormalData, RDWaveData, RDBosssData, RDEndlessData, RDImpactData>();
    add<RDAirIDData, RDAirIDData2, RDWingmanIDData, RDZhuanQData, RDLuckyBoxData>();
    add<RDLotteryData, RDLotteryData_2, RDLotteryData_3, RDLotteryData_4>();
    add<RDLotteryData_5, RDLotteryData_6, RDLotteryData_7>();
    add<RDDailyTaskData_1, RDDailyTaskData_2, RDDailyTaskData_3, RDAchievementData, RDSignData, RDChirstmasData>();
    add<RDPvpData, RDPvp1Data, RDPvp11Data, RDPvpShopData, RDPvpRewardTypeData>();
    add<RDPvpBoxUpData, RDPvpBoxDownData, RDPvpProp1stData, RDPvpProp2ndData, RDPvpProp3thData>();
}

void RunDataManager::initDatas() {
    for (const auto& table : tables) {
        // Some slots stay empty: no class added above has type 21, 32 or 34.
        if (table) {
            table->init();
        }
    }
}

const RDDelegate& RunDataManager::tableOfType(int tableType) {
    // The slot is dereferenced at once, so the type must be one that the constructor added.
    return *getInstance().tables[tableType];
}

const RDDelegate* RunDataManager::findDelegate(Type type) const {
    // The value of Type is a position in the list, not a table type: 1 finds 27, the slot of
    // RDPvpBoxUpData. The list must therefore keep the order of the enum.
    const int* tableType = cc::findAt(DELEGATE_TABLE_TYPES, static_cast<int>(type));
    return tableType ? tables[*tableType].get() : nullptr;
}

} // namespace qor

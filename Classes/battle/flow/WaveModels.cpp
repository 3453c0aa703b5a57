/*
 * Fills each mode's model list from its tables, one model per row, so that a model's index is its
 * row number. The wave steps then work on a chosen model: the difficulty selects its list of
 * waves, and loading a wave sets the scene and start row. Loading again replaces the models, so
 * pointers got earlier from a list must not be kept across it.
 */
#include "battle/flow/WaveModels.h"

#include "data/PVEDataManager.h"
#include "data/tables/PvpStageTable.h"
#include "data/tables/RDBosssData.h"
#include "data/tables/RDEndlessData.h"
#include "data/tables/RDNormalData.h"
#include "data/tables/RDWaveData.h"
#include "data/tables/RunDataManager.h"
#include "data/tables/TableRow.h"
#include "qorCore/component/base/Lookup.h"

namespace qor {
namespace {

constexpr int ACTIVITY_TABLE = 34;

/// Makes one model for each row of a table; `fill` gets the table, the row and the model.
template <class Table, class Model, class Fill>
void loadRows(std::vector<Model>& models, Fill fill) {
    models.assign(TableRow::countRows(Table::TABLE_TYPE), {});
    for (size_t row = 0; row < models.size(); ++row)
        fill(RunDataManager::table<Table>(), static_cast<int>(row), models[row]);
}

} // namespace

void WaveCursor::loadWaveD(int wave) {
    const auto& table = RunDataManager::table<RDWaveData>();
    waveSceneId = table.getId(wave);
    waveStartRow = table.getPosY(wave);
}

void WaveLists::chooseDifficulty(int difficulty) {
    // Indices 0, 1 and 2 give the normal, hard and hell lists; 3 finds none. Until a first
    // successful choice currentWaves is empty.
    if (const auto* list = cc::findAt(waves, difficulty))
        currentWaves = *list;
}

void NormalDungeonM::load() {
    loadRows<RDNormalData>(models, [](const auto& table, int row, DungeonM& level) {
        level.attack = table.getAttack(row);
        level.degree = table.getDegree(row);
        level.mapId = table.getMapID(row);
        level.headline = table.getHeadLine(row);
        level.intro = table.getIntr(row);
        // The order here is what gives a difficulty number its meaning in chooseDifficulty.
        level.waves = {table.getNormalWaveID(row), table.getHardWaveID(row), table.getHellWaveID(row)};
    });
}

void BossDungeonM::load() {
    loadRows<RDBosssData>(models, [](const auto& table, int row, BossM& boss) {
        boss.waves = {table.getNormalBoss(row), table.getHardBoss(row), table.getHellBoss(row)};
    });
}

void EndlessDungeonM::load() {
    loadRows<RDEndlessData>(models, [](const auto& table, int row, EndlessWaveM& stage) {
        stage.stageThreshold = table.getScendRange(row);
        stage.waveIds = table.getNormalWaveID(row);
    });
}

void PVPDungeonM::load() {
    // Generic in the table type, so that one filler serves all three tables below.
    const auto fill = [](const auto& table, int row, PVPWaveM& stage) { stage.waveIds = table.getNormalWaveID(row); };
    const int tier = PVEDataManager::getInstance().pvpRank;
    // Tiers up to 0 read RDPvp11Data, 1 and 2 RDPvpData, and 3 upwards RDPvp1Data.
    if (tier <= 0)
        loadRows<RDPvp11Data>(models, fill);
    else if (tier <= 2)
        loadRows<RDPvpData>(models, fill);
    else
        loadRows<RDPvp1Data>(models, fill);
}

void ActiDungeonM::load() {
    models.assign(TableRow::countRows(ACTIVITY_TABLE), {});
    for (int row = 0; row < size(); ++row)
        models[row].waveIds = TableRow(ACTIVITY_TABLE, row).list(0);
}

} // namespace qor

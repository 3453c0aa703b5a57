// The sample pack's campaign puts its bosses where the game's rules say: every level of the map on every difficulty
// ends in the boss of `newestBoss` exactly where `isBossLevel` holds, and no other level meets a boss. The bosses are
// found in the scenes themselves, as a battle meets them.

#include "battle/flow/SceneObject.h"
#include "data/GameRules.h"
#include "data/tables/RDBosssData.h"
#include "data/tables/RDNormalData.h"
#include "data/tables/RDWaveData.h"
#include "data/tables/RunDataManager.h"
#include "qorCore/component/editorData/SceneDataManager.h"
#include "tests/support/game/Battle.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using qor::ObjectKey;
using qor::RunDataManager;

/// The height of a row of a scene, in which the wave table gives where a wave starts.
constexpr int ROW_HEIGHT = 32;
/// A spawner that never fires by chance makes a boss.
constexpr int BOSS_FIRES_BY_CHANCE = 0;

/// The bosses that each wave spawns, each by the group model of its body. A wave of a scene reaches from its start up
/// to the start of the wave above it.
class WaveBosses {
public:
    WaveBosses() {
        for (int wave = 0; wave < waves.getRowCount(); ++wave)
            startsByScene[waves.getId(wave)].insert(waves.getPosY(wave));
    }

    std::vector<int> of(int wave) {
        const int scene = waves.getId(wave);
        const int start = waves.getPosY(wave);
        const std::set<int>& starts = startsByScene.at(scene);
        const auto self = starts.find(start);
        const int above = self == starts.begin() ? 0 : *std::prev(self);
        std::vector<int> bosses;
        for (const auto& [y, group] : bossesOfScene(scene)) {
            if (y > above * ROW_HEIGHT && y <= start * ROW_HEIGHT)
                bosses.push_back(group);
        }
        return bosses;
    }

    std::vector<int> of(const std::vector<int>& list) {
        std::vector<int> bosses;
        for (const int wave : list)
            std::ranges::copy(of(wave), std::back_inserter(bosses));
        return bosses;
    }

private:
    /// (height, group model) of each boss spawner of the scene.
    const std::vector<std::pair<int, int>>& bossesOfScene(int scene) {
        if (const auto known = bossesByScene.find(scene); known != bossesByScene.end())
            return known->second;
        cc::SceneDataManager& objects = cc::SceneDataManager::getInstance();
        objects.initWithSceneID(scene);
        std::vector<std::pair<int, int>>& bosses = bossesByScene[scene];
        const auto value = [&objects](int object, ObjectKey key) {
            return objects.getObjectBaseInfo(object, static_cast<int>(key));
        };
        for (int object = 0; object < objects.getObjectCount(); ++object) {
            if (objects.getObjectClassName(value(object, ObjectKey::Class)) == "spawner" &&
                value(object, ObjectKey::FiresByChance) == BOSS_FIRES_BY_CHANCE)
                bosses.emplace_back(value(object, ObjectKey::Y), value(object, ObjectKey::GroupModel));
        }
        return bosses;
    }

    const qor::RDWaveData& waves = RunDataManager::table<qor::RDWaveData>();
    std::map<int, std::set<int>> startsByScene;
    std::map<int, std::vector<std::pair<int, int>>> bossesByScene;
};

TEST(BossLevels, EveryLevelEndsInItsBossExactlyWhereTheRulesPutOne) {
    support::Battle game;
    WaveBosses bossesIn;
    const auto& levels = RunDataManager::table<qor::RDNormalData>();
    const auto& bossMode = RunDataManager::table<qor::RDBosssData>();
    std::vector<int> bodies;
    for (int boss = 0; boss < bossMode.getRowCount(); ++boss) {
        const std::vector<int> found = bossesIn.of(bossMode.getNormalBoss(boss));
        ASSERT_EQ(found.size(), 1u) << "boss " << boss;
        bodies.push_back(found.front());
    }
    ASSERT_EQ(std::set(bodies.begin(), bodies.end()).size(), bodies.size());

    int bossLevels = 0;
    for (int level = 1; level < levels.getRowCount(); ++level) {
        const bool endsInBoss = qor::isBossLevel(level);
        bossLevels += endsInBoss;
        const std::array lists{&levels.getNormalWaveID(level), &levels.getHardWaveID(level),
                               &levels.getHellWaveID(level)};
        for (int difficulty = 0; difficulty < std::ssize(lists); ++difficulty) {
            const std::vector<int>& list = *lists[difficulty];
            ASSERT_GE(list.size(), 2u) << "level " << level;
            std::vector<std::vector<int>> found;
            for (const int wave : list)
                found.push_back(bossesIn.of(wave));
            // The closing wave comes last, and the boss just before it.
            std::vector<std::vector<int>> expected(list.size());
            if (endsInBoss)
                expected[list.size() - 2] = {bodies.at(qor::newestBoss(level))};
            EXPECT_EQ(found, expected) << "level " << level << ", difficulty " << difficulty;
        }
    }
    EXPECT_EQ(bossLevels, bossMode.getRowCount());
}

} // namespace

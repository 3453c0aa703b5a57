/*
 * Keeps one row per boss challenge: its name, images and reward, and a wave list for each of three
 * difficulties. The inherited init() reads the rows; after that the getters only look them up. A
 * reference to a present row points into the table's own storage, so another init() ends its life,
 * and a caller that needs the value for longer must copy it.
 */
#pragma once

#include "data/tables/RunDataBaseT.h"

namespace qor {

struct BossData {
    std::string name;
    cc::AnimationID rewardImage;
    int rewardNum = 0;
    int dropNum = 0; ///< The jewels it can drop on normal difficulty.
    std::vector<int> normalWaves;
    std::vector<int> hardWaves;
    std::vector<int> hellWaves;
    int rewardType = 0; ///< 0 normal boxes, 1 epic boxes, 2 coins, 3 jewels.
    cc::AnimationID closedImage;
    cc::AnimationID openImage;

    // Cells go in by position: columns 4, 5 and 6 are the normal, hard and hell waves. Swapping
    // two of them would still compile, as the three share one type.
    static BossData read(const TableRow& cells) {
        return {cells.text(0), cells.image(1), cells.integer(2, AMOUNT), cells.integer(3, AMOUNT), cells.list(4),
                cells.list(5), cells.list(6),  cells.integer(7),         cells.image(8),           cells.image(9)};
    }
};

/// The boss challenges.
class RDBosssData : public RunDataBaseT<BossData> {
public:
    static constexpr int TABLE_TYPE = 2;

    RDBosssData() : RunDataBaseT(TABLE_TYPE) {}

    const std::string& getBossName(int boss) const { return row(boss).name; }
    const cc::AnimationID& getRewardImage(int boss) const { return row(boss).rewardImage; }
    int getRewardNum(int boss) const { return row(boss).rewardNum; }
    int getDropNum(int boss) const { return row(boss).dropNum; }
    const std::vector<int>& getNormalBoss(int boss) const { return row(boss).normalWaves; }
    const std::vector<int>& getHardBoss(int boss) const { return row(boss).hardWaves; }
    const std::vector<int>& getHellBoss(int boss) const { return row(boss).hellWaves; }
    int getRewardType(int boss) const { return row(boss).rewardType; }
    const cc::AnimationID& getClsoeBoss(int boss) const { return row(boss).closedImage; }
    const cc::AnimationID& getOpenBoss(int boss) const { return row(boss).openImage; }
};

} // namespace qor

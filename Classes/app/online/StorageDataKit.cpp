/*
 * Converts the saved progress to a flat JSON object and back. Both directions walk the one list in
 * `forEachMember`, so a member added there is written and read under the same key. The overloads
 * of `read` and `written` choose the JSON form by the member's type.
 */
#include "app/online/StorageDataKit.h"

#include "qorCore/component/server/Json.h"

namespace qor {

namespace {

/// Calls `visit(key, member)` for each member.
template <class Kit, class Visit>
void forEachMember(Kit& kit, Visit visit) {
    using std::to_string;
    // The keys are the format of saves that already exist. After a renamed key, an older save no
    // longer fills that member.
    visit("UD_TopLevelID", kit.topLevel);
    visit("UD_CoinC", kit.coins);
    visit("UD_JewelC", kit.jewels);
    visit("UD_desireC", kit.titanDebris);
    visit("UD_norBoxC", kit.normalBoxes);
    visit("UD_epicBoxC", kit.epicBoxes);
    for (int i = 0; i < PropKind::COUNT; ++i)
        visit("Item_" + to_string(i), kit.props[i]);
    for (int i = 0; i < PLANE_COUNT; ++i) {
        visit("propAirC_" + to_string(i), kit.planes[i].ships);
        visit("unlockAirS_" + to_string(i), kit.planes[i].unlocked);
        visit("levelLimit_" + to_string(i), kit.planes[i].levelLimit);
        visit("powerLevel_" + to_string(i), kit.planes[i].powerLevel);
        visit("dodgeLevel_" + to_string(i), kit.planes[i].dodgeLevel);
    }
    for (int i = 0; i < WINGMAN_COUNT; ++i) {
        visit("wMUnlockS_" + to_string(i), kit.wingmen[i].unlocked);
        visit("wMLevelL_" + to_string(i), kit.wingmen[i].levelLimit);
        visit("wMCount_" + to_string(i), kit.wingmen[i].levelCount);
    }
    visit("UD_cirCoinC", kit.hangarCoins);
    visit("UD_cirBestID", kit.bestHangarPlane);
    visit("UD_vip", kit.vip);
    visit("UD_endlHighW", kit.endlessHighWave);
    visit("UD_endlWI", kit.endlessWaveIndex);
    visit("UD_bossI", kit.findBossIndex);
    for (int i = 0; i < BOSS_COUNT; ++i) {
        visit("gBossRew_" + to_string(i), kit.bosses[i].rewardTaken);
        for (int difficulty = 0; difficulty < Difficulty::COUNT; ++difficulty) {
            // Boss 2 at difficulty 1 gives "2_1", and so the keys "pBoss_2_1" and "gBossJ_2_1".
            const std::string fight = to_string(i) + "_" + to_string(difficulty);
            visit("pBoss_" + fight, kit.bosses[i].passed[difficulty]);
            visit("gBossJ_" + fight, kit.bosses[i].jewels[difficulty]);
        }
    }
}

// A missing value, a fraction or a number too large for an int leaves the default, such as -1 for
// `findBossIndex`.
void read(const rapidjson::Value& value, int& member) {
    member = value.IsInt() ? value.GetInt() : member;
}

// Only a literal true counts; the number 1 reads as false.
void read(const rapidjson::Value& value, bool& member) {
    member = value.IsTrue();
}

void read(const rapidjson::Value& value, std::string& member) {
    member = value.IsString() ? value.GetString() : "";
}

std::string written(const std::string& text) {
    return cc::json::quoted(text);
}

// Takes bool as well as int, since both are integral. A bool becomes true or false, which is the
// form that `read` needs.
std::string written(std::integral auto number) {
    return cc::json::written(rapidjson::Value{number});
}

} // namespace

StorageDataKit StorageDataKit::fromJson(const std::string& text) {
    const rapidjson::Document saved = cc::json::parse(text);
    StorageDataKit kit;
    forEachMember(kit,
                  [&](const std::string& key, auto& member) { read(cc::json::member(saved, key.c_str()), member); });
    return kit;
}

std::string StorageDataKit::toJson() const {
    std::string text;
    forEachMember(*this, [&](const std::string& key, const auto& member) {
        // The first member opens the brace and later ones put a comma before themselves, as in
        // {"UD_TopLevelID":3,"UD_CoinC":50. The closing brace alone is valid only because the list
        // is never empty.
        text += (text.empty() ? "{" : ",") + written(key) + ":" + written(member);
    });
    return text + "}";
}

} // namespace qor

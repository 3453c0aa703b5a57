/*
 * Checks the player's PvP state and the choice of opponents. Tests of stored values change them
 * and restart, so that they are read back from the store. Tests of the pool build JSON texts with
 * record, pass them to paraData and compare the ids that names lists in pool order.
 */
#include "tests/support/game/PlayerStateTest.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

/// A record with every member that a racer needs; `more` comes first, so it overrides them.
std::string record(const std::string& id, int power, const std::string& more = "") {
    // `more` has to end in a comma, since the next member follows it directly.
    return "{" + more + R"("id":")" + id + R"(","power":)" + std::to_string(power) +
           R"(,"country":"FR","picture":"p","proProp":"01000","score":"10/20/35","planeID":4,"die":1})";
}

class PvpData : public support::PlayerStateTest {
protected:
    std::vector<std::string> names() const {
        std::vector<std::string> ids;
        for (const auto& racer : pvp.pool) {
            ids.push_back(racer->id);
        }
        return ids;
    }
};

TEST_F(PvpData, ANewPlayerIsNamedOnce) {
    const std::string name = store.getString("username");
    EXPECT_THAT(name, testing::MatchesRegex("Player_[1-9][0-9]{4}"));
    data.setNewUserLog(false);
    restart();
    EXPECT_EQ(pvp.userName, name);
    EXPECT_FALSE(data.newUserLog);
}

TEST_F(PvpData, TheTierFollowsTheStars) {
    // Stars add up over the rows. Tiers 1 to 6 begin at 1, 5, 9, 13, 18 and 23 stars, so 17 stars
    // are tier 4 with 4 within it, and the last tier has no end. The loss of 100 stops at 0, or
    // the star after it would not give tier 1.
    for (auto [change, tier, within] : {std::tuple{0, 0, 0},
                                        {1, 1, 0},
                                        {3, 1, 3},
                                        {1, 2, 0},
                                        {4, 3, 0},
                                        {4, 4, 0},
                                        {4, 4, 4},
                                        {1, 5, 0},
                                        {4, 5, 4},
                                        {1, 6, 0},
                                        {50, 6, 50},
                                        {-100, 0, 0},
                                        {1, 1, 0}}) {
        pvp.plusPvpStar(change);
        restart();
        EXPECT_EQ(pvp.getPvpRank(), (PVEDataManager::Rank{tier, within})) << store.getInt("pvpstar");
        EXPECT_EQ(std::pair(pvp.pvpRank, store.getInt("pvpRank")), std::pair(tier, tier));
    }
    EXPECT_EQ(store.getInt("pvpstar"), 1);
}

TEST_F(PvpData, ABitTextWithOtherCharactersReadsAsNoBits) {
    // A short text is filled with zeros on the left, and one wrong character discards all the
    // bits.
    for (const auto& [text, bits] : {std::pair{"0000110", "0000110"},
                                     {"11", "0000011"},
                                     {"01a0011", "0000000"},
                                     {" 1", "0000000"},
                                     {"", "0000000"}}) {
        store.setString("getrankreward", text);
        restart();
        EXPECT_EQ(pvp.rankRewards.toText(), bits) << text;
    }
}

TEST_F(PvpData, ThePoolPrefersRacersOfThePlayersStrength) {
    pvp.setPvpWinCount(1);
    pvp.setPvpTotalCount(4);
    // The player's power is 2350, and racers from 80 to 120 percent of it fit, 1880 to 2820. The
    // player wins 1 of 4 races, a rate of 25, which a racer without a rate also gets. A rate of 30
    // still fits, 30.5 does not. Long ids are cut to 16 characters, not bytes.
    std::vector<std::string> records{
        record("weak", 1879),
        record("low", 1880),
        record("high", 2820, R"("rate":30,)"),
        record("strong", 2821),
        record("winner", 2350, R"("rate":30.5,)"),
        record("abcdefghijklmno中qrst", 2350, R"("rate":"x",)"),
        record("mistyped", 2350, R"("die":"1",)"),
        "[1]",
        R"({"id":"bare"})",
        "{",
        std::string(100'000, '['),
    };
    // Only three racers fit, so two of these fill the pool up to five.
    for (int left = 11; left >= 0; --left) {
        records.push_back(record("far" + std::to_string(left), 99'999));
    }
    pvp.paraData(records);
    ASSERT_THAT(names(), ElementsAre("low", "high", "abcdefghijklmno中", "far9", "far8"));

    const UserInfo& racer = *pvp.pool[0];
    EXPECT_EQ(
        std::tuple(racer.power, racer.country, racer.picture, racer.proProp, racer.planeID, racer.die, racer.rate),
        std::tuple(1880, "FR", "p", "01000", 4, 1, 25.f));
    EXPECT_THAT(racer.scores, ElementsAre(10, 20, 35));
}

TEST_F(PvpData, ThePackagedRecordsReplaceAShortPool) {
    pvp.paraData({record("server", 1)});
    EXPECT_THAT(names(), ElementsAre("server")) << "without the file";

    const std::string plane = R"("planeID":"12",)";
    // Entries are taken by number, not by their place in the text, so "1" comes before "27". A
    // planeID must be text here, key 28 is ignored, and an empty id gets a generated name.
    engine.writeFile("123.json", R"({"27":)" + record("", 5, plane) + R"(,"1":)" + record("first", 5, plane) +
                                     R"(,"2":)" + record("plane is no text", 5) + R"(,"3":7,"28":)" +
                                     record("past the end", 5, plane) + "}");
    pvp.paraData({record("server", 1)});
    ASSERT_THAT(names(), ElementsAre("first", testing::StartsWith("Player_")));
    EXPECT_EQ(pvp.pool[0]->planeID, 12);
}

} // namespace

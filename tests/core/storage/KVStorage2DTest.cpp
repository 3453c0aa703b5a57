#include "qorCore/component/storage/KVStorage2D.h"
#include "qorCore/component/storage/SQLite.h"
#include "tests/support/TestEngine.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TwoKeyStore : public testing::Test {
protected:
    TwoKeyStore() { database->open(":memory:"); }

    /// What the table holds, each row as "key0/key1=value".
    std::vector<std::string> rows() const {
        std::vector<std::string> found;
        database->execute("SELECT key0 || '/' || key1 || '=' || value FROM t ORDER BY 1",
                          [&](int, int, const char* text, int size) { found.emplace_back(text, size); });
        return found;
    }

    std::shared_ptr<cc::SQLite> database = std::make_shared<cc::SQLite>();
};

TEST_F(TwoKeyStore, ValuesOfEachTypeOutliveTheStore) {
    const std::string binary("a\0'b", 4);
    {
        cc::KVStorage2D store(database, "t");
        store.set(4'000'000'000, 1, -7);
        store.set(1, 1, 4'000'000'000u);
        store.set(1, 2, 1.5f);
        store.set(1, 3, true);
        store.set(1, 4, "256");
        store.set(1, 5, binary);
        store.set(1, 6, "");
        EXPECT_THAT(rows(), IsEmpty());
    }
    const cc::KVStorage2D store(database, "t");
    const auto read = [&store](unsigned key0, unsigned key1, auto value) {
        store.get(key0, key1, value);
        return value;
    };
    EXPECT_EQ(read(4'000'000'000, 1, 0), -7);
    EXPECT_EQ(read(1, 1, 0u), 4'000'000'000u);
    EXPECT_EQ(read(1, 2, 0.0f), 1.5f);
    EXPECT_TRUE(read(1, 3, false));
    EXPECT_FALSE(read(1, 4, true)) << "the low byte";
    EXPECT_EQ(read(1, 5, std::string()), binary);
    EXPECT_EQ(read(1, 6, std::string("x")), "");
    EXPECT_EQ(read(1, 9, 42), 42);
    EXPECT_EQ(std::distance(store.begin(1), store.end(1)), 6);
    EXPECT_EQ(store.begin(2), store.end(2));

    std::string types;
    database->execute("SELECT DISTINCT typeof(key0), typeof(key1), typeof(value) FROM t",
                      [&](int, int, const char* text, int) { types += text; });
    EXPECT_EQ(types, "blobblobblob");
}

TEST_F(TwoKeyStore, TheQueueHoldsTheLastChangeOfEachPair) {
    cc::KVStorage2D store(database, "t");
    for (unsigned key : {1, 2, 3}) {
        store.set(key, 0, "a");
        store.set(key, 1, "b");
    }
    store.save();
    store.set(1, 0, "a");
    EXPECT_EQ(store.getQueuedCount(), 0u);
    store.set(1, 1, "c");
    EXPECT_TRUE(store.remove(1, 1));
    EXPECT_FALSE(store.remove(1, 1));
    EXPECT_TRUE(store.remove(2));
    EXPECT_FALSE(store.remove(2));
    store.set(3, 0, "stale");
    store.import(3, 0, "now");
    EXPECT_THAT(rows(), testing::Contains("3/0=now"));
    store.save();
    EXPECT_THAT(rows(), ElementsAre("1/0=a", "3/0=now", "3/1=b"));

    store.reset();
    store.load();
    store.removeAll();
    store.save();
    EXPECT_THAT(rows(), IsEmpty());
    store.import(5, 5, "kept");
    store.tableClear();
    EXPECT_THAT(rows(), IsEmpty());
    EXPECT_NE(store.begin(5), store.end(5));
}

TEST_F(TwoKeyStore, AFailedSaveWritesNothingAndIsTriedAgain) {
    cc::KVStorage2D store(database, "t");
    database->execute("CREATE TRIGGER full BEFORE INSERT ON t WHEN CAST(NEW.key0 AS TEXT) = '2' "
                      "BEGIN SELECT RAISE(FAIL, 'full'); END");
    store.set(1, 0, "a");
    store.set(2, 0, "b");
    store.save();
    EXPECT_THAT(rows(), IsEmpty());
    database->execute("DROP TRIGGER full");
    store.save();
    EXPECT_THAT(rows(), ElementsAre("1/0=a", "2/0=b"));
}

TEST_F(TwoKeyStore, ATableNameIsLookedUpAsDataAndBadSqlIsSkipped) {
    const cc::KVStorage2D store(database, "t");
    EXPECT_TRUE(database->tableExist("t"));
    EXPECT_FALSE(database->tableExist("x' OR '1'='1"));
    EXPECT_FALSE(database->execute("SELEKT"));
    EXPECT_NE(database->getResultCode(), 0);
}

TEST_F(TwoKeyStore, WithoutADatabaseItWorksFromMemory) {
    EXPECT_FALSE(database->open("/no/such/folder/game.db"));
    cc::KVStorage2D store(database, "t");
    store.set(1, 2, 3);
    store.save();
    int value = 0;
    EXPECT_TRUE(store.get(1, 2, value));
    EXPECT_EQ(value, 3);
}

TEST_F(TwoKeyStore, TheSharedConnectionIsAPlainFileInTheSaveFolder) {
    const support::TestEngine engine;
    cc::KVStorage2D("t").set(7, 8, 9);
    ASSERT_TRUE(database->open(engine.saveFolder() / "qolGame.db"));
    EXPECT_THAT(rows(), ElementsAre("7/8=9"));
}

} // namespace

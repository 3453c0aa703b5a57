#include "data/Products.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <vector>

namespace {

using qor::Goods;
using qor::Product::Delivery;
using qor::Product::Row;

std::vector<Goods> goodsOf(const Row& row) {
    std::vector<Goods> goods;
    std::ranges::copy_if(row.goods, std::back_inserter(goods),
                         [](const Goods& each) { return each.kind != Goods::Kind::Nothing; });
    return goods;
}

bool onlyPlanes(const Row& row) {
    return std::ranges::all_of(goodsOf(row), [](const Goods& goods) { return goods.kind == Goods::Kind::Plane; });
}

// The payment handler grants the goods of a row as its delivery says.
TEST(ProductCatalogue, EachRowHoldsWhatItsDeliveryGrants) {
    for (const Row& row : qor::Product::CATALOGUE) {
        const auto goods = goodsOf(row);
        const auto count = goods.size();
        EXPECT_TRUE(std::ranges::is_partitioned(row.goods, [](const Goods& each) {
            return each.kind != Goods::Kind::Nothing;
        })) << row.name;
        EXPECT_TRUE(std::ranges::all_of(goods, [](const Goods& each) { return each.count > 0; })) << row.name;
        EXPECT_GE(row.priceInYuan, 0) << row.name;
        EXPECT_FALSE(row.name.empty()) << row.id;
        switch (row.delivery) {
        case Delivery::Goods: EXPECT_GT(count, 0u) << row.name; break;
        case Delivery::Plane:
        case Delivery::PlaneReminder:
            ASSERT_EQ(count, 1u) << row.name;
            EXPECT_TRUE(onlyPlanes(row)) << row.name;
            EXPECT_TRUE(row.goods.front().id >= 0 && row.goods.front().id < PLANE_COUNT) << row.name;
            break;
        case Delivery::RemoveAds:
        case Delivery::Nothing: EXPECT_EQ(count, 0u) << row.name; break;
        }
    }
}

// The host reports a lasting product at every start, and the handler grants it again: so a product lasts exactly when
// granting it twice gives nothing more, and every unlock that was paid for comes back.
TEST(ProductCatalogue, OnlyWhatCannotBeUsedUpLasts) {
    std::set<int> lasting;
    for (const Row& row : qor::Product::CATALOGUE) {
        EXPECT_EQ(row.lasting, row.delivery != Delivery::Nothing && onlyPlanes(row)) << row.name;
        if (row.lasting)
            lasting.insert(row.id);
    }
    EXPECT_EQ(lasting, (std::set{15, 16, 17, 18, 19, 20, 23, 24, 26, 28, 32, 34}));
}

TEST(ProductCatalogue, PacksNameTheirPlanesAndTheOldLastPlaneKeepsItsOwn) {
    EXPECT_EQ(qor::Product::PLANE_PACK_PLANES, (std::array{3, 5}));
    EXPECT_EQ(qor::Product::ACE_PACK_PLANES, (std::array{7, 8}));
    EXPECT_EQ(qor::Product::planeOfProduct(qor::Product::OLD_PLANE_8), 8);
    EXPECT_EQ(qor::Product::find(0), nullptr);
    EXPECT_EQ(qor::Product::find(38), nullptr);
    EXPECT_EQ(qor::Product::find(37)->id, 37);
}

} // namespace

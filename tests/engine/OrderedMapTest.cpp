#include "engine/base/OrderedMap.h"

#include "engine/base/Random.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

struct Tree {
    OrderedMap<std::string, Tree> children;

    bool operator==(const Tree&) const = default;
};

TEST(OrderedMap, KeepsInsertionOrderThroughChangesCopiesAndMoves)
{
    Random random(3);
    OrderedMap<int, int> map;
    std::vector<int> order;
    for (int step = 0; step < 2000; ++step) {
        const int key = random.Range(0, 20);
        if (random.Value() < 0.5f) {
            ASSERT_EQ(map.erase(key), std::erase(order, key));
        } else if (map.insert_or_assign(key, step).second) {
            order.push_back(key);
        }
        if (step % 50 == 0)
            map = OrderedMap(map);
        ASSERT_EQ(map.Keys(), order);
    }
}

TEST(OrderedMap, HoldsItsOwnTypeAndComparesWithoutOrder)
{
    Tree a{{{"x", {}}, {"y", {}}}};
    const Tree b{{{"y", {}}, {"x", {}}}};
    EXPECT_EQ(a, b);
    a.children["x"].children["z"];
    EXPECT_NE(a, b);
    EXPECT_THROW(a.children.Add("x", {}), ArgumentError);
    EXPECT_THROW(b.children.at("z"), KeyNotFoundError);
}

} // namespace
} // namespace Engine

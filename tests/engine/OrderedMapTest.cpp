#include "engine/base/OrderedMap.h"

#include "engine/base/Random.h"

#include <fmt/format.h>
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

/// Few distinct hashes, so that runs of colliding keys wrap around the index and close up when one leaves.
struct CrowdedHash {
    size_t operator()(int key) const { return static_cast<size_t>(key % 3); }
};

TEST(OrderedMap, FindsEveryKeyThroughCollisionsGrowthAndErasure)
{
    Random random(5);
    OrderedMap<int, int, CrowdedHash> map;
    std::vector<int> order;
    for (int step = 0; step < 4000; ++step) {
        const int key = random.Range(0, 200);
        if (random.Value() < 0.4f) {
            ASSERT_EQ(map.erase(key), std::erase(order, key));
        } else if (map.try_emplace(key, key).second) {
            order.push_back(key);
        }
        if (step % 97 == 0) {
            for (int probe = 0; probe < 200; ++probe)
                ASSERT_EQ(map.contains(probe), std::ranges::count(order, probe) == 1) << probe;
        }
    }
    ASSERT_EQ(map.Keys(), order);
    for (const int key : order)
        ASSERT_EQ(map.at(key), key);
}

TEST(OrderedMap, KeepsEntriesInPlaceThroughGrowthSwapsAndMoves)
{
    static_assert(std::bidirectional_iterator<OrderedMap<int, int>::iterator>);
    static_assert(std::bidirectional_iterator<OrderedMap<int, int>::const_iterator>);

    OrderedMap<std::string, std::string> map;
    std::string& first = map["first"] = "kept";
    for (int key = 0; key < 1000; ++key)
        map.try_emplace(fmt::format("key {}", key), "value");
    for (int key = 0; key < 1000; key += 2)
        map.erase(fmt::format("key {}", key));
    map["last"];

    OrderedMap<std::string, std::string> other{{"other", "entry"}};
    other.swap(map);
    EXPECT_EQ(&other.at("first"), &first);
    EXPECT_EQ(first, "kept");
    EXPECT_EQ(map.Keys(), std::vector<std::string>{"other"});
    EXPECT_EQ(std::prev(other.end())->first, "last");
    EXPECT_EQ(std::next(other.rbegin())->first, "key 999");

    OrderedMap<std::string, std::string> moved(std::move(other));
    EXPECT_TRUE(other.empty());
    EXPECT_EQ(other.begin(), other.end());
    EXPECT_EQ(moved.size(), 502u);
    EXPECT_EQ(&moved.begin()->second, &first);
    EXPECT_EQ(std::distance(moved.begin(), moved.end()), 502);
    other = moved;
    EXPECT_EQ(other, moved);
    EXPECT_NE(&other.at("first"), &first);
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

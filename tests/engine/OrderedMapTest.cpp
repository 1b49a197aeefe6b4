/*
 * Tests OrderedMap against simpler containers that hold what it should contain. Random but seeded
 * changes go to both the map and a plain list, and the two are compared as the test goes on. The
 * further rules are that entries keep their address while the map grows, erases, moves or swaps,
 * and that a failing copy or hash leaves the map as it was. Special hash types force collisions
 * and failures that ordinary keys would rarely cause.
 */
#include "engine/base/OrderedMap.h"

#include "engine/base/Random.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {
namespace {

// Holds a map of its own type, which compiles only if OrderedMap accepts a value type that is
// still incomplete.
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
            // Both calls return how many entries they removed, 0 or 1, so erasing an absent key is
            // compared too.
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
        // Sixty percent of the steps try to add and forty to erase, so about 120 of the 200 keys
        // are present once it settles, some 40 for each of the three hashes.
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
    // The reference is held through all that follows; it stays valid only if growth leaves entries
    // where they are.
    std::string& first = map["first"] = "kept";
    for (int key = 0; key < 1000; ++key)
        map.try_emplace(fmt::format("key {}", key), "value");
    for (int key = 0; key < 1000; key += 2)
        map.erase(fmt::format("key {}", key));
    // The bare subscript adds an entry with an empty value.
    map["last"];

    OrderedMap<std::string, std::string> other{{"other", "entry"}};
    other.swap(map);
    // Swapping exchanges ownership of the entries, so the address now belongs to the other map.
    EXPECT_EQ(&other.at("first"), &first);
    EXPECT_EQ(first, "kept");
    EXPECT_EQ(map.Keys(), std::vector<std::string>{"other"});
    EXPECT_EQ(std::prev(other.end())->first, "last");
    EXPECT_EQ(std::next(other.rbegin())->first, "key 999");

    OrderedMap<std::string, std::string> moved(std::move(other));
    // The map promises to be empty after being moved from, which is more than a valid but
    // unspecified state.
    EXPECT_TRUE(other.empty());
    EXPECT_EQ(other.begin(), other.end());
    // The first entry, the 500 odd keys and the last entry make 502.
    EXPECT_EQ(moved.size(), 502u);
    EXPECT_EQ(&moved.begin()->second, &first);
    EXPECT_EQ(std::distance(moved.begin(), moved.end()), 502);
    // The map that was moved from takes new content here, and its copied entries have addresses of
    // their own.
    other = moved;
    EXPECT_EQ(other, moved);
    EXPECT_NE(&other.at("first"), &first);
}

/// Four keys share each hash, and the hashes spread over the whole index, so that runs cross its end.
struct SharedHash {
    size_t operator()(int key) const { return static_cast<size_t>(key / 4); }
};

using ModelMap = OrderedMap<int, std::string, SharedHash>;

/// What the map should hold, in order, with where each value was when it was last known to stay put.
struct ModelEntry {
    int key;
    std::string value;
    const std::string* place;
};

// Compares from cheap to strict: size, order forwards, order backwards, then lookup and address by
// key. The backward pass catches a broken link that a forward walk would miss, and the lookup
// catches an index that disagrees with the entries.
testing::AssertionResult Holds(const ModelMap& map, const std::vector<ModelEntry>& model)
{
    const auto same = [](const auto& entry, const ModelEntry& expected) {
        return entry.first == expected.key && entry.second == expected.value;
    };
    if (map.size() != model.size() || map.empty() != model.empty())
        return testing::AssertionFailure() << "size " << map.size() << " instead of " << model.size();
    if (!std::equal(map.begin(), map.end(), model.begin(), model.end(), same))
        return testing::AssertionFailure() << "the entries differ, or their order does";
    if (!std::equal(map.rbegin(), map.rend(), model.rbegin(), model.rend(), same))
        return testing::AssertionFailure() << "the entries differ backwards";
    for (const ModelEntry& expected : model) {
        const auto found = map.find(expected.key);
        if (found == map.end() || found->second != expected.value)
            return testing::AssertionFailure() << "key " << expected.key << " is not found";
        if (&found->second != expected.place)
            return testing::AssertionFailure() << "the entry of key " << expected.key << " moved";
    }
    return testing::AssertionSuccess();
}

// Records the addresses anew after an assignment that may rebuild the entries; without it Holds
// would report them as moved.
void Relocate(const ModelMap& map, std::vector<ModelEntry>& model)
{
    for (ModelEntry& expected : model)
        expected.place = &map.at(expected.key);
}

// Random changes, each followed by a comparison with a plain list: the index through growth, collisions and gaps
// closing across its end, the order, the places of entries, and copies, moves, swaps, clears and reuse.
TEST(OrderedMap, BehavesAsAPlainListThroughRandomChanges)
{
    Random random(11);
    ModelMap map;
    std::vector<ModelEntry> model;
    // Gives the end of the model for an absent key, so callers compare with model.end() before
    // using it.
    const auto position = [&](int key) { return std::ranges::find(model, key, &ModelEntry::key); };
    const auto append = [&](ModelMap::iterator entry) {
        model.push_back({entry->first, entry->second, &entry->second});
    };
    for (int step = 0; step < 6000; ++step) {
        // Phases that mostly add, then mostly remove, so that the map passes its scan limit both ways.
        const bool growing = step / 400 % 2 == 0;
        // With four keys to a hash, the 600 keys share 150 hashes.
        const int key = random.Range(0, 600);
        const std::string text = fmt::format("{}@{}", key, step);
        // One draw from 0 to 99 picks the operation, and the bounds below depend on the phase. A
        // draw of 50, for example, erases by key in both phases, while 70 is a lookup when growing
        // and an erasure when shrinking.
        const int action = random.Range(0, 100);
        if (action < (growing ? 35 : 15)) {
            const auto [entry, added] = map.try_emplace(key, text);
            // The model has not been changed yet, so it still tells whether the key was new.
            ASSERT_EQ(added, position(key) == model.end());
            ASSERT_EQ(entry->first, key);
            if (added)
                append(entry);
        } else if (action < 45) {
            const auto [entry, added] = map.insert_or_assign(key, text);
            // The subscript must find the entry just written and not add another.
            ASSERT_EQ(&entry->second, &map[key]);
            if (added)
                append(entry);
            else
                position(key)->value = text;
        } else if (action < (growing ? 60 : 75)) {
            const auto expected = position(key);
            ASSERT_EQ(map.erase(key), expected == model.end() ? 0u : 1u);
            if (expected != model.end())
                model.erase(expected);
        } else if (action < (growing ? 66 : 85) && !model.empty()) {
            // Erasing by iterator gives the one after it.
            const auto index = static_cast<size_t>(random.Range(0, static_cast<int>(model.size())));
            // The constant view supplies a const_iterator, so erasing through that kind is covered
            // as well.
            const auto next = map.erase(std::next(std::as_const(map).begin(), static_cast<std::ptrdiff_t>(index)));
            model.erase(model.begin() + static_cast<std::ptrdiff_t>(index));
            // The model is already one shorter, so index equals its size exactly when the last
            // entry was removed.
            ASSERT_EQ(next == map.end(), index == model.size());
            if (index < model.size())
                ASSERT_EQ(next->first, model[index].key);
        } else if (action < 88) {
            ASSERT_EQ(map.contains(key), position(key) != model.end());
            ASSERT_EQ(map.TryGet(key) != nullptr, map.count(key) == 1);
        } else if (action < 90) {
            // Adding while walking: every entry added on the way is reached, however often the index grows.
            size_t walked = 0;
            for (auto entry = map.begin(); entry != map.end(); ++entry, ++walked) {
                // Additions stop after 40 entries, and the walk then runs on to the end.
                if (walked < 40) {
                    const int extra = random.Range(0, 600);
                    if (const auto [added, isNew] = map.try_emplace(extra, "walked"); isNew)
                        append(added);
                }
            }
            ASSERT_EQ(walked, model.size());
        } else if (action < 91) {
            const int divisor = random.Range(2, 6);
            // The predicate sees whole entries; 0 is divisible by any divisor, so key 0 goes
            // whenever it is present.
            const size_t removed = map.EraseIf([&](const auto& entry) { return entry.first % divisor == 0; });
            ASSERT_EQ(removed, std::erase_if(model, [&](const ModelEntry& entry) { return entry.key % divisor == 0; }));
        } else if (action < 92) {
            map.clear();
            model.clear();
        } else if (action < 94) {
            const ModelMap copy(map);
            ASSERT_TRUE(Holds(map, model));
            ASSERT_EQ(copy, map);
            ASSERT_EQ(copy.Keys(), map.Keys());
            map = copy;
            Relocate(map, model);
            // The copy must own its entries and not share them with the map it was assigned to.
            ASSERT_TRUE(map.empty() || &map.begin()->second != &copy.begin()->second);
        } else if (action < 96) {
            ModelMap moved(std::move(map));
            ASSERT_TRUE(map.empty());
            ASSERT_EQ(map.begin(), map.end());
            // The places are checked without Relocate: a move has to hand over the entries
            // themselves.
            ASSERT_TRUE(Holds(moved, model));
            map = std::move(moved);
            ASSERT_TRUE(moved.empty());
            // A map that was moved from must be fit for use again, not just empty.
            moved.try_emplace(key, "reused");
            ASSERT_EQ(moved.size(), 1u);
        } else if (action < 97) {
            ModelMap& same = map;
            // Assigning a map to itself must keep its content; the addresses may change, so they
            // are recorded again.
            map = same;
            Relocate(map, model);
        } else if (action < 99) {
            // The key -1 lies outside the drawn range, so the two maps cannot be confused.
            // Swapping there and back must leave every recorded place valid.
            ModelMap other{{-1, "other"}};
            other.swap(map);
            ASSERT_EQ(map.Keys(), std::vector<int>{-1});
            ASSERT_TRUE(Holds(other, model));
            map.swap(other);
            ASSERT_EQ(other.Keys(), std::vector<int>{-1});
        } else {
            // The request may be smaller than the current size, which must lose nothing.
            map.reserve(static_cast<size_t>(random.Range(0, 700)));
        }
        ASSERT_TRUE(Holds(map, model)) << "after step " << step << ", action " << action;
    }
}

/// Copies itself until told to fail, so that building an entry can fail at its key or at its value.
struct Brittle {
    // Shared by all instances, so a test must set it back to -1 before it copies freely again.
    static inline int copiesLeft = -1; ///< Without limit when negative.

    explicit Brittle(int id)
        : id(id)
    {
    }
    // Declaring this copy constructor suppresses the implicit move, so temporaries passed to the
    // map are copied too and count against the limit.
    Brittle(const Brittle& other)
        : id(other.id)
    {
        if (copiesLeft == 0)
            throw std::runtime_error("no more copies");
        if (copiesLeft > 0)
            --copiesLeft;
    }
    Brittle& operator=(const Brittle&) = default;
    bool operator==(const Brittle&) const = default;

    int id;
    std::string payload = std::string(40, 'p'); ///< Leaks if an entry is lost half built.
};

// Three hashes for all ids, so lookups also have to compare keys.
struct BrittleHash {
    size_t operator()(const Brittle& brittle) const { return static_cast<size_t>(brittle.id % 3); }
};

TEST(OrderedMap, StaysWholeWhenAKeyOrValueFailsToCopy)
{
    using Map = OrderedMap<Brittle, Brittle, BrittleHash>;
    // Adds the ids of key and value, so entry n yields 2n and a mismatched pair would show.
    const auto ids = [](const Map& map) {
        std::vector<int> ids;
        for (const auto& [key, value] : map)
            ids.push_back(key.id + value.id);
        return ids;
    };
    for (const int size : {5, 60}) {      // scanned, then indexed
        for (const int copies : {0, 1}) { // the key fails, then the value
            SCOPED_TRACE(fmt::format("{} entries, failing after {} copies", size, copies));
            Map map;
            std::vector<int> expected;
            for (int id = 0; id < size; ++id) {
                map.try_emplace(Brittle(id), Brittle(id));
                expected.push_back(2 * id);
            }
            const Brittle* first = &map.begin()->second;

            // With 0 the copy of the key throws; with 1 the key succeeds and the value throws,
            // leaving half an entry to clean up.
            Brittle::copiesLeft = copies;
            EXPECT_THROW(map.try_emplace(Brittle(size), Brittle(size)), std::runtime_error);
            // Copying the map takes two copies per entry, so this limit runs out halfway. With
            // five entries, two are complete and the third has only its key.
            Brittle::copiesLeft = size;
            EXPECT_THROW(Map{map}, std::runtime_error);
            Brittle::copiesLeft = -1;

            EXPECT_EQ(ids(map), expected);
            EXPECT_FALSE(map.contains(Brittle(size)));
            // The same key must be addable after the failure, which shows that no trace of it
            // stayed in the index.
            map.try_emplace(Brittle(size), Brittle(size));
            expected.push_back(2 * size);
            EXPECT_EQ(ids(map), expected);
            EXPECT_EQ(&map.begin()->second, first);
            // Erasing each key exactly once shows that no entry was lost or doubled.
            for (int id = 0; id <= size; ++id)
                EXPECT_EQ(map.erase(Brittle(id)), 1u) << id;
            EXPECT_TRUE(map.empty());
        }
    }
}

/// Fails for one key while told to, as a hash that must allocate may.
struct RefusingHash {
    // Empty means that no key is refused, since an empty optional equals no int.
    static inline std::optional<int> refused;

    size_t operator()(int key) const
    {
        if (key == refused)
            throw std::runtime_error("no hash");
        return static_cast<size_t>(key);
    }
};

// Whether the hash fails for the new key or, while the index is being made, for one already there, the map keeps
// what it held, all of it found, and nothing more.
TEST(OrderedMap, StaysWholeWhenItsIndexCannotBeMade)
{
    // Trying each size up to 39 hits the step at which the index is first made without naming that
    // size here.
    for (int size = 0; size < 40; ++size) {
        for (const int refused : {0, size}) {
            SCOPED_TRACE(fmt::format("{} entries, refusing {}", size, refused));
            OrderedMap<int, int, RefusingHash> map;
            std::vector<int> keys;
            for (int key = 0; key < size; ++key) {
                map.try_emplace(key, key);
                keys.push_back(key);
            }
            RefusingHash::refused = refused;
            // Whether this throws depends on which keys the map hashes at this size, so both
            // outcomes are accepted and the key is recorded only on success.
            try {
                map.try_emplace(size, size);
                keys.push_back(size);
            } catch (const std::runtime_error&) {
            }
            // The lookups below may hash the refused key, so the refusal has to end first.
            RefusingHash::refused.reset();

            ASSERT_EQ(map.Keys(), keys);
            for (const int key : keys)
                ASSERT_EQ(map.at(key), key);
            EXPECT_TRUE(map.try_emplace(size, size).second == (keys.back() != size));
            // Whichever attempt added the last key, it is present now, so 0 to size can each be
            // erased once.
            for (int key = 0; key <= size; ++key)
                ASSERT_EQ(map.erase(key), 1u);
        }
    }
}

TEST(OrderedMap, HoldsItsOwnTypeAndComparesWithoutOrder)
{
    Tree a{{{"x", {}}, {"y", {}}}};
    const Tree b{{{"y", {}}, {"x", {}}}};
    // The same children in another order count as equal, so two equal maps may still list
    // different Keys.
    EXPECT_EQ(a, b);
    // The change sits one level down, so the comparison has to descend into the children to see
    // it.
    a.children["x"].children["z"];
    EXPECT_NE(a, b);
    // Unlike try_emplace, Add treats a key that is already present as an error.
    EXPECT_THROW(a.children.Add("x", {}), ArgumentError);
    EXPECT_THROW(b.children.at("z"), KeyNotFoundError);
}

} // namespace
} // namespace Engine

#pragma once

#include "engine/base/Error.h"

#include <initializer_list>
#include <list>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {

/// A hash map that iterates in the order of insertion. Entries never move, so references and iterators last until
/// their entry is erased. The value type may be incomplete where the map is declared; an empty map allocates nothing.
template <class Key, class Value, class Hash = std::hash<Key>>
class OrderedMap {
    using List = std::list<std::pair<const Key, Value>>;

public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<const Key, Value>;
    using size_type = size_t;
    using iterator = typename List::iterator;
    using const_iterator = typename List::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries)
        : OrderedMap()
    {
        insert(entries.begin(), entries.end());
    }
    OrderedMap(const OrderedMap& other)
        : OrderedMap()
    {
        reserve(other.size());
        insert(other.begin(), other.end());
    }
    OrderedMap(OrderedMap&& other) noexcept { swap(other); }
    ~OrderedMap() { delete[] m_slots; }

    OrderedMap& operator=(OrderedMap other) noexcept
    {
        swap(other);
        return *this;
    }

    iterator begin() { return m_entries.begin(); }
    iterator end() { return m_entries.end(); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }
    auto rbegin() const { return m_entries.rbegin(); }
    auto rend() const { return m_entries.rend(); }
    size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }

    /// Makes room in the index for this many entries, so that adding them rehashes nothing.
    void reserve(size_t count)
    {
        if (count > SCAN_LIMIT && count > Capacity() / 2)
            Rehash(count);
    }

    iterator find(const Key& key) { return Find(key, m_slots ? HashOf(key) : 0); }

    const_iterator find(const Key& key) const { return const_cast<OrderedMap*>(this)->find(key); }
    bool contains(const Key& key) const { return find(key) != end(); }
    size_t count(const Key& key) const { return contains(key); }

    /// The key's value, or null.
    Value* TryGet(const Key& key)
    {
        const auto entry = find(key);
        return entry == end() ? nullptr : &entry->second;
    }

    const Value* TryGet(const Key& key) const { return const_cast<OrderedMap*>(this)->TryGet(key); }

    Value& at(const Key& key)
    {
        if (Value* value = TryGet(key))
            return *value;
        throw KeyNotFoundError("The given key was not present in the map");
    }

    const Value& at(const Key& key) const { return const_cast<OrderedMap*>(this)->at(key); }
    Value& operator[](const Key& key) { return try_emplace(key).first->second; }

    template <class... Args>
    std::pair<iterator, bool> try_emplace(const Key& key, Args&&... args)
    {
        const size_t hash = m_slots ? HashOf(key) : 0;
        if (const auto entry = Find(key, hash); entry != end())
            return {entry, false};
        m_entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                               std::forward_as_tuple(std::forward<Args>(args)...));
        IndexLast(hash);
        return {std::prev(end()), true};
    }

    template <class V = Value>
    std::pair<iterator, bool> emplace(const Key& key, V&& value)
    {
        return try_emplace(key, std::forward<V>(value));
    }

    std::pair<iterator, bool> insert(value_type entry) { return try_emplace(entry.first, std::move(entry.second)); }

    template <class Iterator>
    void insert(Iterator first, Iterator last)
    {
        for (; first != last; ++first)
            try_emplace(first->first, first->second);
    }

    /// A key that is already there keeps its place.
    template <class V = Value>
    std::pair<iterator, bool> insert_or_assign(const Key& key, V&& value)
    {
        const auto entry = find(key);
        if (entry == end())
            return try_emplace(key, std::forward<V>(value));
        entry->second = std::forward<V>(value);
        return {entry, false};
    }

    /// Inserts a key that must be new.
    template <class V = Value>
    Value& Add(const Key& key, V&& value)
    {
        const auto [entry, added] = try_emplace(key, std::forward<V>(value));
        if (!added)
            throw ArgumentError("An item with the same key has already been added");
        return entry->second;
    }

    iterator erase(const_iterator entry)
    {
        if (m_slots)
            Unindex(entry);
        return m_entries.erase(entry);
    }

    size_t erase(const Key& key)
    {
        const const_iterator entry = find(key);
        if (entry == end())
            return 0;
        erase(entry);
        return 1;
    }

    /// Removes the entries for which the predicate holds, and says how many.
    template <class Predicate>
    size_t EraseIf(Predicate predicate)
    {
        const size_t before = size();
        for (auto entry = begin(); entry != end();)
            entry = predicate(*entry) ? erase(entry) : std::next(entry);
        return before - size();
    }

    void clear() { OrderedMap().swap(*this); }

    void swap(OrderedMap& other) noexcept
    {
        m_entries.swap(other.m_entries);
        std::swap(m_slots, other.m_slots);
        std::swap(m_mask, other.m_mask);
    }

    std::vector<Key> Keys() const
    {
        std::vector<Key> keys;
        keys.reserve(size());
        for (const auto& entry : m_entries)
            keys.push_back(entry.first);
        return keys;
    }

    std::vector<Value> Values() const
    {
        std::vector<Value> values;
        values.reserve(size());
        for (const auto& entry : m_entries)
            values.push_back(entry.second);
        return values;
    }

    /// Order does not count.
    bool operator==(const OrderedMap& other) const
    {
        if (size() != other.size())
            return false;
        for (const auto& entry : m_entries) {
            const Value* value = other.TryGet(entry.first);
            if (!value || !(*value == entry.second))
                return false;
        }
        return true;
    }

private:
    /// The index is one open-addressed array, probed linearly, of the entries' iterators and their hashes: one
    /// allocation for the whole map, where a node per entry would cost one each. A hash of 0 marks a free slot.
    struct Slot {
        iterator entry;
        size_t hash = 0;
    };

    /// Up to this size a scan beats hashing.
    static constexpr size_t SCAN_LIMIT = 8;

    static size_t HashOf(const Key& key)
    {
        // Mixed, since std::hash of a number is the number itself, and spread over every bit that picks a slot.
        size_t hash = static_cast<size_t>(Hash()(key)) * 0x9E3779B97F4A7C15ull;
        hash ^= hash >> 32;
        return hash == 0 ? 1 : hash;
    }

    size_t Capacity() const { return m_slots ? m_mask + 1 : 0; }
    size_t Home(size_t hash) const { return hash & m_mask; }

    void Place(iterator entry, size_t hash)
    {
        size_t place = Home(hash);
        while (m_slots[place].hash != 0)
            place = (place + 1) & m_mask;
        m_slots[place] = {entry, hash};
    }

    /// Sizes the index for this many entries at half its capacity, and fills it anew with those it holds, or with
    /// every entry when there was none.
    void Rehash(size_t count)
    {
        size_t capacity = 16;
        while (capacity < 2 * count)
            capacity *= 2;
        Slot* const old = std::exchange(m_slots, new Slot[capacity]);
        const size_t oldCapacity = old ? m_mask + 1 : 0;
        m_mask = capacity - 1;
        // The old slots hold the hashes, so that no key is read again.
        if (old) {
            for (size_t place = 0; place < oldCapacity; ++place) {
                if (old[place].hash != 0)
                    Place(old[place].entry, old[place].hash);
            }
            delete[] old;
        } else {
            for (auto entry = begin(); entry != end(); ++entry)
                Place(entry, HashOf(entry->first));
        }
    }

    /// The hash is the key's, when there is an index.
    iterator Find(const Key& key, size_t hash)
    {
        if (m_slots) {
            for (size_t place = Home(hash);; place = (place + 1) & m_mask) {
                const Slot& slot = m_slots[place];
                if (slot.hash == 0)
                    return end();
                if (slot.hash == hash && slot.entry->first == key)
                    return slot.entry;
            }
        }
        auto entry = begin();
        while (entry != end() && !(entry->first == key))
            ++entry;
        return entry;
    }

    /// The hash is that of the last entry's key, when there is an index.
    void IndexLast(size_t hash)
    {
        if (m_slots) {
            if (size() > Capacity() / 2)
                Rehash(size());
            Place(std::prev(end()), hash);
        } else if (size() > SCAN_LIMIT) {
            Rehash(size());
        }
    }

    /// Frees the entry's slot, and moves back each later one of its run that may now sit nearer its home.
    void Unindex(const_iterator entry)
    {
        size_t hole = Home(HashOf(entry->first));
        while (m_slots[hole].entry != entry)
            hole = (hole + 1) & m_mask;
        for (size_t place = (hole + 1) & m_mask; m_slots[place].hash != 0; place = (place + 1) & m_mask) {
            // The slot may fill the hole unless its home lies cyclically after the hole, up to itself.
            const size_t home = Home(m_slots[place].hash);
            if (((place - home) & m_mask) >= ((place - hole) & m_mask)) {
                m_slots[hole] = m_slots[place];
                hole = place;
            }
        }
        m_slots[hole] = {};
    }

    List m_entries;
    Slot* m_slots = nullptr; // Owned. A unique_ptr would add 11 ms of compile time for every map a header declares.
    size_t m_mask = 0;
};

} // namespace Engine

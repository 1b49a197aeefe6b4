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
        insert(other.begin(), other.end());
    }
    OrderedMap(OrderedMap&& other) noexcept { swap(other); }
    ~OrderedMap() { delete m_index; }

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

    iterator find(const Key& key)
    {
        if (m_index) {
            const auto found = m_index->find(&key);
            return found == m_index->end() ? end() : found->second;
        }
        auto entry = begin();
        while (entry != end() && !(entry->first == key))
            ++entry;
        return entry;
    }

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
        if (const auto entry = find(key); entry != end())
            return {entry, false};
        m_entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                               std::forward_as_tuple(std::forward<Args>(args)...));
        IndexLast();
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
        if (m_index)
            m_index->erase(&entry->first);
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
        std::swap(m_index, other.m_index);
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
    /// The index points at the keys in the list, which never move, so that no key is held twice.
    struct KeyHash {
        size_t operator()(const Key* key) const { return Hash()(*key); }
    };
    struct KeyEqual {
        bool operator()(const Key* left, const Key* right) const { return *left == *right; }
    };
    using Index = std::unordered_map<const Key*, iterator, KeyHash, KeyEqual>;

    /// Up to this size a scan beats hashing.
    static constexpr size_t SCAN_LIMIT = 8;

    void IndexLast()
    {
        if (m_index) {
            m_index->emplace(&m_entries.back().first, std::prev(end()));
        } else if (size() > SCAN_LIMIT) {
            m_index = new Index();
            for (auto entry = begin(); entry != end(); ++entry)
                m_index->emplace(&entry->first, entry);
        }
    }

    List m_entries;
    Index* m_index = nullptr; // Owned. A unique_ptr would add 11 ms of compile time for every map a header declares.
};

} // namespace Engine

#pragma once

#include "engine/base/Error.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <list>
#include <memory>
#include <new>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {

/// A hash map that iterates in the order of insertion. Entries never move, so references and iterators last until
/// their entry is erased. The value type may be incomplete where the map is declared; an empty map allocates nothing.
template <class Key, class Value, class Hash = std::hash<Key>>
class OrderedMap {
    /// The entries are linked in their order; the map's own link ends the chain both ways.
    struct Link {
        Link* previous;
        Link* next;
    };
    struct Node;

public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<const Key, Value>;
    using size_type = size_t;

    template <bool IsConst>
    class EntryIterator {
    public:
        using iterator_category = std::bidirectional_iterator_tag;
        using value_type = OrderedMap::value_type;
        using difference_type = std::ptrdiff_t;
        using pointer = std::conditional_t<IsConst, const value_type*, value_type*>;
        using reference = std::conditional_t<IsConst, const value_type&, value_type&>;

        EntryIterator() = default;
        template <bool OtherConst>
            requires(IsConst && !OtherConst)
        EntryIterator(const EntryIterator<OtherConst>& other)
            : m_link(other.m_link)
        {
        }

        reference operator*() const { return static_cast<Node*>(m_link)->entry; }
        pointer operator->() const { return &**this; }

        EntryIterator& operator++()
        {
            m_link = m_link->next;
            return *this;
        }
        EntryIterator operator++(int)
        {
            EntryIterator before = *this;
            ++*this;
            return before;
        }
        EntryIterator& operator--()
        {
            m_link = m_link->previous;
            return *this;
        }
        EntryIterator operator--(int)
        {
            EntryIterator before = *this;
            --*this;
            return before;
        }

        friend bool operator==(const EntryIterator& left, const EntryIterator& right)
        {
            return left.m_link == right.m_link;
        }

    private:
        friend class OrderedMap;
        template <bool>
        friend class EntryIterator;
        explicit EntryIterator(const Link* link)
            : m_link(const_cast<Link*>(link))
        {
        }

        Link* m_link = nullptr;
    };

    using iterator = EntryIterator<false>;
    using const_iterator = EntryIterator<true>;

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
    /// The entries go last first, as members and locals do, so that memory is handed back in the reverse of the
    /// order it was taken.
    ~OrderedMap()
    {
        for (Link* link = m_head.previous; link != &m_head;) {
            Node* const node = static_cast<Node*>(link);
            link = link->previous;
            std::destroy_at(&node->entry);
        }
        while (m_blocks)
            FreeBlock(std::exchange(m_blocks, m_blocks->next));
        delete[] m_slots;
    }

    OrderedMap& operator=(OrderedMap other) noexcept
    {
        swap(other);
        return *this;
    }

    iterator begin() { return iterator(m_head.next); }
    iterator end() { return iterator(&m_head); }
    const_iterator begin() const { return const_iterator(m_head.next); }
    const_iterator end() const { return const_iterator(&m_head); }
    auto rbegin() const { return std::reverse_iterator(end()); }
    auto rend() const { return std::reverse_iterator(begin()); }
    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }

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
        size_t hash = m_slots ? HashOf(key) : 0;
        if (const auto entry = Find(key, hash); entry != end())
            return {entry, false};
        // The index grows before the entry is made, so that running out of memory there leaves the map as it was.
        if (m_size >= (m_slots ? Capacity() / 2 : SCAN_LIMIT)) {
            if (!m_slots)
                hash = HashOf(key);
            Rehash(m_size + 1);
        }
        Node* const node = TakeNode();
        try {
            std::construct_at(&node->entry, std::piecewise_construct, std::forward_as_tuple(key),
                              std::forward_as_tuple(std::forward<Args>(args)...));
        } catch (...) {
            GiveBack(node);
            throw;
        }
        node->previous = m_head.previous;
        node->next = &m_head;
        m_head.previous->next = node;
        m_head.previous = node;
        ++m_size;
        if (m_slots)
            Place(iterator(node), hash);
        return {iterator(node), true};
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
        Link* const link = entry.m_link;
        const iterator next(link->next);
        link->previous->next = link->next;
        link->next->previous = link->previous;
        --m_size;
        Node* const node = static_cast<Node*>(link);
        std::destroy_at(&node->entry);
        GiveBack(node);
        return next;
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
        std::swap(m_head, other.m_head);
        std::swap(m_size, other.m_size);
        Relink();
        other.Relink();
        std::swap(m_blocks, other.m_blocks);
        std::swap(m_spare, other.m_spare);
        std::swap(m_slots, other.m_slots);
        std::swap(m_mask, other.m_mask);
    }

    std::vector<Key> Keys() const
    {
        std::vector<Key> keys;
        keys.reserve(size());
        for (const auto& entry : *this)
            keys.push_back(entry.first);
        return keys;
    }

    std::vector<Value> Values() const
    {
        std::vector<Value> values;
        values.reserve(size());
        for (const auto& entry : *this)
            values.push_back(entry.second);
        return values;
    }

    /// Order does not count.
    bool operator==(const OrderedMap& other) const
    {
        if (size() != other.size())
            return false;
        for (const auto& entry : *this) {
            const Value* value = other.TryGet(entry.first);
            if (!value || !(*value == entry.second))
                return false;
        }
        return true;
    }

private:
    struct Node : Link {
        Node() {}
        ~Node() {}
        union {
            value_type entry; ///< Alive while the node is linked.
        };
    };

    /// Nodes are carved from blocks that grow with the map, so that a large map costs few allocations and its
    /// entries lie together in their order. Those of erased entries are kept for the next ones.
    struct Block {
        Block* next;
        size_t used;
        size_t capacity;
    };

    static constexpr size_t MAX_BLOCK_NODES = 256;

    /// Where a block's nodes start, and how many bytes it spans.
    static constexpr size_t NodesOffset()
    {
        return (sizeof(Block) + alignof(Node) - 1) / alignof(Node) * alignof(Node);
    }
    static constexpr size_t BlockBytes(size_t capacity) { return NodesOffset() + capacity * sizeof(Node); }

    static Node* NodesOf(Block* block)
    {
        return reinterpret_cast<Node*>(reinterpret_cast<char*>(block) + NodesOffset());
    }

    static void FreeBlock(Block* block)
    {
        ::operator delete(block, BlockBytes(block->capacity), std::align_val_t(alignof(Node)));
    }

    Node* TakeNode()
    {
        if (m_spare)
            return static_cast<Node*>(std::exchange(m_spare, m_spare->next));
        if (!m_blocks || m_blocks->used == m_blocks->capacity) {
            const size_t capacity = std::min(std::max<size_t>(m_size, 1), MAX_BLOCK_NODES);
            void* const memory = ::operator new(BlockBytes(capacity), std::align_val_t(alignof(Node)));
            m_blocks = ::new (memory) Block{m_blocks, 0, capacity};
        }
        return ::new (NodesOf(m_blocks) + m_blocks->used++) Node();
    }

    void GiveBack(Node* node)
    {
        node->next = m_spare;
        m_spare = node;
    }

    /// After the heads were swapped, points the ends of the chain back at this map's own head.
    void Relink()
    {
        if (m_size == 0) {
            m_head = {&m_head, &m_head};
        } else {
            m_head.next->previous = &m_head;
            m_head.previous->next = &m_head;
        }
    }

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
            return;
        }
        try {
            for (auto entry = begin(); entry != end(); ++entry)
                Place(entry, HashOf(entry->first));
        } catch (...) {
            // A hash that fails leaves the entries to be scanned, as they were.
            delete[] std::exchange(m_slots, nullptr);
            m_mask = 0;
            throw;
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

    Link m_head{&m_head, &m_head};
    size_t m_size = 0;
    Block* m_blocks = nullptr; // Owned, newest first, as is everything below.
    Link* m_spare = nullptr;   // Nodes of erased entries, chained by their next links.
    Slot* m_slots = nullptr;   // A unique_ptr would add 11 ms of compile time for every map a header declares.
    size_t m_mask = 0;
};

} // namespace Engine

/*
 * Stores items in a ring of fixed size, where m_oldest is the slot of the first item and m_count
 * says how many follow from there. Positions count from the oldest item and SlotOf maps them to
 * slots. Enqueue and Dequeue raise a version number, which iterators compare with their own when
 * they advance.
 */
#pragma once

#include "engine/base/Error.h"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

namespace Tarrow {

/// Keeps the most recent items, oldest first: adding to a full queue drops the oldest. It never reallocates.
template <class T>
class CircularQueue {
public:
    /// Throws if the queue has changed since the walk began.
    class Iterator {
    public:
        using value_type = T;
        using difference_type = ptrdiff_t;
        using iterator_category = std::forward_iterator_tag;

        Iterator() = default;
        Iterator(const CircularQueue& queue, int position)
            : m_queue(&queue)
            , m_position(position)
            , m_version(queue.m_version)
        {
        }

        const T& operator*() const { return m_queue->m_items[m_queue->SlotOf(m_position)]; }
        bool operator==(const Iterator& other) const { return m_position == other.m_position; }

        Iterator& operator++()
        {
            if (m_version != m_queue->m_version)
                throw InvalidOperationError("Collection was modified; enumeration operation may not execute.");
            ++m_position;
            return *this;
        }

        // The copy advances first, so if its version check throws, this iterator is unchanged.
        Iterator operator++(int) { return std::exchange(*this, ++Iterator(*this)); }

    private:
        const CircularQueue* m_queue = nullptr;
        int m_position = 0;
        uint64_t m_version = 0;
    };

    explicit CircularQueue(int size)
    {
        // At least one slot is needed, as SlotOf takes a remainder by the size.
        if (size < 1)
            throw OutOfRangeError("Cannot create a FixedSizeQueue with a size of '{}', size must be > 0", size);
        m_items.resize(static_cast<size_t>(size));
    }

    int FixedSize() const { return static_cast<int>(m_items.size()); }
    int Count() const { return m_count; }
    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, m_count}; }

    void Enqueue(T item)
    {
        // With 3 slots, all full and the oldest in slot 1, Dequeue moves m_oldest to 2 and leaves
        // 2 items; the new one goes to (2 + 2) % 3 = 1, the slot just freed.
        if (m_count == FixedSize())
            Dequeue();
        m_items[SlotOf(m_count++)] = std::move(item);
        ++m_version;
    }

    T Dequeue()
    {
        RequireItem();
        --m_count;
        ++m_version;
        // The inner exchange advances m_oldest and yields the old slot. The outer one leaves a
        // default value there, so the queue does not hold on to what was removed.
        return std::exchange(m_items[std::exchange(m_oldest, SlotOf(1))], T());
    }

    const T& Peek() const
    {
        RequireItem();
        return m_items[m_oldest];
    }

    void Clear()
    {
        // Dequeues one by one so that each slot is reset to a default value; zeroing the count
        // would leave the old items stored.
        while (m_count > 0)
            Dequeue();
    }

    bool Contains(const T& item) const { return std::ranges::find(*this, item) != end(); }

    void CopyTo(std::span<T> array, int index) const
    {
        // An index equal to the array's size passes, which lets an empty queue be copied to the
        // very end.
        if (index < 0 || index > std::ssize(array))
            throw OutOfRangeError("Index {} is outside an array of {}", index, array.size());
        if (std::ssize(array) - index < m_count)
            throw ArgumentError("{} items do not fit from index {} of an array of {}", m_count, index, array.size());
        std::ranges::copy(*this, array.begin() + index);
    }

private:
    size_t SlotOf(int position) const { return (m_oldest + static_cast<size_t>(position)) % m_items.size(); }

    void RequireItem() const
    {
        if (m_count == 0)
            throw InvalidOperationError("Queue empty.");
    }

    std::vector<T> m_items;
    size_t m_oldest = 0;
    int m_count = 0;
    uint64_t m_version = 0;
};

} // namespace Tarrow

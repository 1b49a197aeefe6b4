#pragma once

#include "engine/base/Error.h"

#include <utility>
#include <vector>

namespace Tarrow {

/// A heap of numbered slots, least value on top, in which the value of a queued slot can be changed.
template <class T>
class IndexedPriorityQueue {
public:
    explicit IndexedPriorityQueue(int maxSize = 1) { Resize(maxSize); }

    int Count() const { return m_count; }
    /// The slot's last value, whether or not it is queued.
    const T& operator[](int index) const { return At(m_objects, index); }

    void Insert(int index, T value)
    {
        if (IsQueued(index))
            throw InvalidOperationError("Slot {} is queued already", index);
        m_objects[index] = std::move(value);
        m_heapInverse[index] = ++m_count;
        m_heap[m_count] = index;
        SortHeapUpward(m_count);
    }

    /// These two give a default value when the queue is empty.
    T Top() const { return m_count == 0 ? T() : ValueAt(1); }

    T Pop()
    {
        if (m_count == 0)
            return T();
        Swap(1, m_count--);
        SortHeapDownward(1);
        return ValueAt(m_count + 1);
    }

    void Set(int index, T newValue)
    {
        if ((*this)[index] < newValue)
            IncreaseValueAtIndex(index, std::move(newValue));
        else
            DecreaseValueAtIndex(index, std::move(newValue));
    }

    void DecreaseValueAtIndex(int index, T decreasedValue) { SortHeapUpward(Store(index, std::move(decreasedValue))); }
    void IncreaseValueAtIndex(int index, T increasedValue)
    {
        SortHeapDownward(Store(index, std::move(increasedValue)));
    }

    void Clear() { m_count = 0; }

    /// Empties the queue and all slots.
    void Resize(int maxSize)
    {
        if (maxSize < 0)
            throw OutOfRangeError("A queue cannot have {} slots", maxSize);
        const auto size = static_cast<size_t>(maxSize);
        m_objects.assign(size, T());
        m_heap.assign(size + 1, 0);
        m_heapInverse.assign(size, 0);
        m_count = 0;
    }

private:
    const T& ValueAt(int position) const { return m_objects[m_heap[position]]; }

    bool IsQueued(int index) const
    {
        const int position = At(m_heapInverse, index);
        return position >= 1 && position <= m_count && m_heap[position] == index;
    }

    /// Tells the slot's position in the heap.
    int Store(int index, T value)
    {
        if (!IsQueued(index))
            throw InvalidOperationError("Slot {} is not queued", index);
        m_objects[index] = std::move(value);
        return m_heapInverse[index];
    }

    void Swap(int i, int j)
    {
        std::swap(m_heap[i], m_heap[j]);
        m_heapInverse[m_heap[i]] = i;
        m_heapInverse[m_heap[j]] = j;
    }

    void SortHeapUpward(int position)
    {
        for (; position > 1 && ValueAt(position) < ValueAt(position / 2); position /= 2)
            Swap(position, position / 2);
    }

    void SortHeapDownward(int position)
    {
        for (int child = 2 * position; child <= m_count; child = 2 * position) {
            if (child < m_count && ValueAt(child + 1) < ValueAt(child))
                ++child;
            if (!(ValueAt(child) < ValueAt(position)))
                return;
            Swap(child, position);
            position = child;
        }
    }

    int m_count = 0;
    std::vector<T> m_objects;
    std::vector<int> m_heap;        ///< Slot numbers by position, counted from 1.
    std::vector<int> m_heapInverse; ///< Positions by slot number.
};

} // namespace Tarrow

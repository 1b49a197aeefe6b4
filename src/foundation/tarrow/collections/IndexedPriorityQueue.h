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

    /// Writing to a queued slot moves it to its new place, as Set does.
    class SlotValue {
    public:
        operator const T&() const { return std::as_const(m_queue)[m_index]; }
        SlotValue& operator=(T value)
        {
            m_queue.Set(m_index, std::move(value));
            return *this;
        }

    private:
        friend IndexedPriorityQueue;
        SlotValue(IndexedPriorityQueue& queue, int index)
            : m_queue(queue)
            , m_index(index)
        {
        }

        IndexedPriorityQueue& m_queue;
        int m_index;
    };
    SlotValue operator[](int index) { return {*this, index}; }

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

    static int Parent(int position) { return position / 2; }
    static int FirstChild(int position) { return 2 * position; }
    static int SecondChild(int position) { return 2 * position + 1; }

    void SortHeapUpward(int position)
    {
        for (; position > 1 && ValueAt(position) < ValueAt(Parent(position)); position = Parent(position))
            Swap(position, Parent(position));
    }

    void SortHeapDownward(int position)
    {
        for (int child = FirstChild(position); child <= m_count; child = FirstChild(position)) {
            if (child < m_count && ValueAt(SecondChild(position)) < ValueAt(child))
                child = SecondChild(position);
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

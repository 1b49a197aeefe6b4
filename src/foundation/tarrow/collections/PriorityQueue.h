#pragma once

#include "engine/base/Namespaces.h"

#include <functional>
#include <vector>

namespace Tarrow {

/// A heap with the least item on top, which is not ordered until it is first read. Equal items leave in an
/// order that players can see, and that the standard heap functions would not keep from platform to platform.
template <class T>
class PriorityQueue {
public:
    /// Negative when the first comes out before the second.
    using Comparer = std::function<int(const T&, const T&)>;

    static constexpr int DefaultCapacity = 6;

    PriorityQueue(int capacity, Comparer comparer)
        : m_comparer(std::move(comparer))
    {
        m_heap.reserve(static_cast<size_t>(capacity < 1 ? DefaultCapacity : capacity));
    }

    int Count() const { return static_cast<int>(m_heap.size()); }

    /// A default value when the queue is empty.
    T Top()
    {
        Heapify();
        return m_heap.empty() ? T() : m_heap.front();
    }

    void Push(T value)
    {
        m_heap.push_back(std::move(value));
        if (m_isHeap)
            SiftUp(m_heap.size() - 1, std::move(m_heap.back()), 0);
    }

    void Pop()
    {
        Heapify();
        if (m_heap.empty())
            return;
        T last = std::move(m_heap.back());
        m_heap.pop_back();
        if (!m_heap.empty())
            SiftUp(SiftDown(0), std::move(last), 0);
    }

private:
    static size_t HeapParent(size_t index) { return (index - 1) / 2; }
    static size_t HeapLeftChild(size_t index) { return 2 * index + 1; }
    static size_t HeapRightFromLeft(size_t left) { return left + 1; }

    /// Lets a hole fall to a leaf along the lesser children, and tells where it ends.
    size_t SiftDown(size_t hole)
    {
        for (size_t child = HeapLeftChild(hole); child < m_heap.size(); child = HeapLeftChild(hole)) {
            if (const size_t right = HeapRightFromLeft(child);
                right < m_heap.size() && m_comparer(m_heap[right], m_heap[child]) < 0)
                child = right;
            m_heap[hole] = std::move(m_heap[child]);
            hole = child;
        }
        return hole;
    }

    void SiftUp(size_t hole, T item, size_t boundary)
    {
        for (; hole > boundary && m_comparer(m_heap[HeapParent(hole)], item) > 0; hole = HeapParent(hole))
            m_heap[hole] = std::move(m_heap[HeapParent(hole)]);
        m_heap[hole] = std::move(item);
    }

    void Heapify()
    {
        if (m_isHeap)
            return;
        for (size_t i = m_heap.size() / 2; i-- > 0;) {
            T item = std::move(m_heap[i]);
            SiftUp(SiftDown(i), std::move(item), i);
        }
        m_isHeap = true;
    }

    std::vector<T> m_heap;
    Comparer m_comparer;
    bool m_isHeap = false;
};

} // namespace Tarrow

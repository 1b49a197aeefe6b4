#pragma once

#include "engine/base/Log.h"

#include <array>
#include <deque>

namespace Tavro {

enum class QueuePriority : int32_t { High, Medium, Low };

/// Three first-in, first-out queues, of which the highest that holds anything is served first.
template <class T>
class PriorityQueue {
public:
    /// An item of an unknown priority is dropped with an error. The other operations throw for one.
    void Enqueue(T item, QueuePriority priority)
    {
        if (static_cast<size_t>(priority) >= m_priorityQueue.size()) {
            LogError("Index is out of bounds, please ensure QueuePriority is valid");
            return;
        }
        QueueOf(priority).push_back(std::move(item));
    }

    T& Peek(QueuePriority priority)
    {
        if (Count(priority) == 0)
            throw InvalidOperationError("Queue empty.");
        return QueueOf(priority).front();
    }

    T Dequeue(QueuePriority priority)
    {
        T item = std::move(Peek(priority));
        QueueOf(priority).pop_front();
        return item;
    }

    /// T's default when all are empty.
    T DequeueNext()
    {
        for (const QueuePriority priority : {QueuePriority::High, QueuePriority::Medium, QueuePriority::Low}) {
            if (Count(priority) > 0)
                return Dequeue(priority);
        }
        return T();
    }

    void Clear(QueuePriority priority) { QueueOf(priority).clear(); }
    void ClearAll() { m_priorityQueue = {}; }
    int Count(QueuePriority priority) const
    {
        return static_cast<int>(At(m_priorityQueue, static_cast<int>(priority)).size());
    }
    int CountTotal() const
    {
        return Count(QueuePriority::High) + Count(QueuePriority::Medium) + Count(QueuePriority::Low);
    }

private:
    std::deque<T>& QueueOf(QueuePriority priority) { return At(m_priorityQueue, static_cast<int>(priority)); }

    std::array<std::deque<T>, 3> m_priorityQueue;
};

} // namespace Tavro

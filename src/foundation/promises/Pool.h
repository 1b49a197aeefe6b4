#pragma once

#include "engine/base/Error.h"
#include "engine/base/ProcessWide.h"

#include <memory>
#include <vector>

namespace Veltrix::Platform::Promises {

/// How many objects are handed out and not yet back in their pools. For diagnostics.
namespace PromisePoolUsageTracker {
int PromiseActiveCount();
int FutureActiveCount();
int ReceiptActiveCount();
} // namespace PromisePoolUsageTracker

namespace Internal {

/// A queue that keeps its storage, so that steady use allocates nothing.
template <class T>
class Fifo {
public:
    bool IsEmpty() const { return m_head == m_items.size(); }

    void Push(T item)
    {
        if (m_head > 0 && m_head * 2 >= m_items.size()) {
            m_items.erase(m_items.begin(), m_items.begin() + static_cast<ptrdiff_t>(m_head));
            m_head = 0;
        }
        m_items.push_back(std::move(item));
    }

    T Pop() { return std::move(m_items[m_head++]); }

    void Clear()
    {
        while (!IsEmpty())
            Pop();
    }

private:
    std::vector<T> m_items;
    size_t m_head = 0;
};

enum class PoolKind { Promise, Future, Receipt };

/// The state behind a handle. Each return to the pool begins a new generation.
class Pooled {
public:
    using Pool = Fifo<std::shared_ptr<Pooled>>;

    virtual ~Pooled() = default;

    uint64_t Generation() const { return m_generation; }

    /// From the pool of exactly this class.
    template <class State>
    static std::shared_ptr<State> Spawn()
    {
        static ProcessWide<Pool> pool;
        auto state = pool->IsEmpty() ? std::make_shared<State>() : std::static_pointer_cast<State>(pool->Pop());
        state->OnSpawned(state, pool, State::KIND);
        return state;
    }

protected:
    void Despawn();

    template <class State>
    std::shared_ptr<State> Shared() const
    {
        return std::static_pointer_cast<State>(m_self.lock());
    }

private:
    void OnSpawned(const std::shared_ptr<Pooled>& self, ProcessWide<Pool>& pool, PoolKind kind);

    std::weak_ptr<Pooled> m_self;
    ProcessWide<Pool>* m_pool = nullptr;
    uint64_t m_generation = 0;
    PoolKind m_kind = PoolKind::Promise;
};

/// One use of a pooled state. It goes stale when the state returns to its pool, and never reaches the next user.
template <class State>
class Lease {
public:
    Lease() = default;
    Lease(std::shared_ptr<State> state)
        : m_state(std::move(state))
        , m_generation(m_state->Generation())
    {
    }

    explicit operator bool() const { return m_state != nullptr; }
    bool operator==(const Lease&) const = default;

    /// Null once stale. The result keeps the state alive, whatever a handler does to the handle.
    template <class Derived = State>
    std::shared_ptr<Derived> Lock() const
    {
        if (!m_state)
            throw NullReferenceError("An empty promise, future or receipt was used");
        return m_state->Generation() == m_generation ? std::static_pointer_cast<Derived>(m_state) : nullptr;
    }

private:
    std::shared_ptr<State> m_state;
    uint64_t m_generation = 0;
};

/// Holds a flag up until the scope ends, also by an exception.
class RaisedFlag {
public:
    explicit RaisedFlag(bool& flag)
        : m_flag(flag)
    {
        m_flag = true;
    }
    RaisedFlag(const RaisedFlag&) = delete;
    ~RaisedFlag() { m_flag = false; }

private:
    bool& m_flag;
};

} // namespace Internal
} // namespace Veltrix::Platform::Promises

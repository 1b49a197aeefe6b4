#pragma once

#include "engine/base/Namespaces.h"

#include <atomic>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

template <class T>
class TypeBuilder;

namespace Detail {
class Fiber;
}

/// Tells whether an object still lives, and outlasts it. May be copied and tested on any thread.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime& other) noexcept
        : m_block(other.m_block)
    {
        if (m_block)
            m_block->holders.fetch_add(1, std::memory_order_relaxed);
    }
    Lifetime(Lifetime&& other) noexcept
        : m_block(std::exchange(other.m_block, nullptr))
    {
    }
    Lifetime& operator=(Lifetime other) noexcept
    {
        std::swap(m_block, other.m_block);
        return *this;
    }
    ~Lifetime()
    {
        if (m_block)
            Release();
    }

    bool IsAlive() const { return m_block && m_block->isAlive.load(std::memory_order_relaxed); }
    /// True for the lifetime of an object that is gone, false for that of no object.
    bool HasEnded() const { return m_block && !m_block->isAlive.load(std::memory_order_relaxed); }
    /// The same for all lifetimes of one object, also after its end.
    const void* Identity() const { return m_block; }

private:
    friend class Object;
    friend class Detail::Fiber;

    struct Block {
        std::atomic<bool> isAlive{true};
        std::atomic<int> holders{1};
        std::vector<std::weak_ptr<Detail::Fiber>> fibers; ///< Coroutines that end with the object.
    };

    void Release() noexcept;

    Block* m_block = nullptr;
};

/// Whatever a Ref can point to, a callback can belong to, or a coroutine can end with.
/// Always derive virtually, interfaces too: `class IInventory : public virtual Object`.
class Object {
public:
    Object();
    /// A copy is another object, with a lifetime of its own.
    Object(const Object&);
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    const Lifetime& GetLifetime() const { return m_lifetime; }

    /// For owners: from now on references test false, callbacks are skipped, and coroutines are dropped.
    void EndLifetime();
    /// Whether any Ref or callback points here.
    bool IsReferenced() const;

private:
    Lifetime m_lifetime;
};

/// Ends the object's lifetime now and frees it at the end of the frame, so a running method may finish.
void Retire(std::unique_ptr<Object> object);

namespace Detail {
void FreeRetired();
}

} // namespace Engine

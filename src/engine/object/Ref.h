#pragma once

#include "engine/object/Object.h"

#include <concepts>
#include <cstddef>
#include <functional>
#include <typeinfo>

namespace Engine {

namespace Detail {
[[noreturn]] void ThrowNullReference(const std::type_info& pointerType, bool wasDestroyed);
}

/// Holds an Object without owning it. Tests false once the target is destroyed; using an empty or dead
/// one throws NullReferenceError. Copy it on any thread; a forward declaration of T is enough to hold one.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target)
        : m_target(target)
        , m_lifetime(target ? target->GetLifetime() : Lifetime())
    {
    }

    template <class U>
        requires requires(U& u) { u.GetLifetime(); } && std::convertible_to<U*, T*>
    Ref(U& target)
        : Ref(&target)
    {
    }

    template <class U>
        requires(!std::same_as<U, T>) && std::convertible_to<U*, T*>
    Ref(const Ref<U>& other)
        : m_target(other.Get())
        , m_lifetime(other.TargetLifetime())
    {
    }

    explicit operator bool() const { return m_lifetime.IsAlive(); }

    /// The target, or null when there is none or it is gone.
    T* Get() const { return m_lifetime.IsAlive() ? m_target : nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const
    {
        if (!m_lifetime.IsAlive()) [[unlikely]]
            Detail::ThrowNullReference(typeid(T*), m_lifetime.HasEnded());
        return m_target;
    }

    /// The target as another class or interface; empty if it is none.
    template <class U>
    Ref<U> As() const
    {
        return dynamic_cast<U*>(Get());
    }

    const Lifetime& TargetLifetime() const { return m_lifetime; }

    /// References are equal when they were made from one object, also after its end: they make stable keys.
    template <class U>
    bool operator==(const Ref<U>& other) const
    {
        return m_lifetime.Identity() == other.TargetLifetime().Identity();
    }
    bool operator==(const Object* other) const
    {
        return other ? m_lifetime.Identity() == other->GetLifetime().Identity() : !m_lifetime.IsAlive();
    }

private:
    T* m_target = nullptr;
    Lifetime m_lifetime;
};

template <class T>
Ref(T*) -> Ref<T>;

} // namespace Engine

template <class T>
struct std::hash<Engine::Ref<T>> {
    size_t operator()(const Engine::Ref<T>& ref) const noexcept
    {
        return std::hash<const void*>()(ref.TargetLifetime().Identity());
    }
};

#pragma once

#include "engine/object/Ref.h"

#include <array>
#include <cstring>
#include <memory>
#include <type_traits>

namespace Engine {

/// Lets a capturing lambda become a Callback with no owner: the caller vouches for what it captures.
template <class Function>
struct Unowned {
    Function function;
};

template <class Function>
Unowned(Function) -> Unowned<Function>;

template <class Signature = void()>
class Callback;

/// The one callback type. Calling it does nothing, and gives a default result, when it is empty or its
/// owner is gone. It may be replaced or destroyed while it runs.
///
///     {this, &Shop::OnReply}               a method; equal to every other made from the same two
///     {this, [this, id] { Open(id); }}     a lambda, skipped once its owner is gone
///     Unowned([&count] { ++count; })       a lambda with no owner
///     [] { ... }                           nothing captured, so nothing to outlive
template <class Result, class... Args>
class Callback<Result(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Owner, class Class, class Method>
        requires std::is_invocable_r_v<Result, Method Class::*, Owner*, Args...>
    Callback(Owner* owner, Method Class::* method)
    {
        if (!owner)
            return;
        m_owner = owner->GetLifetime();
        Store(Bound<Class, Method>{const_cast<Class*>(static_cast<const Class*>(owner)), method});
    }

    template <class Function>
        requires std::is_invocable_r_v<Result, Function&, Args...> && (!std::is_member_pointer_v<Function>)
    Callback(const Object* owner, Function function)
    {
        if (!owner)
            return;
        m_owner = owner->GetLifetime();
        Store(std::move(function));
    }

    template <class Owner, class Function>
        requires std::is_constructible_v<Callback, Owner*, Function>
    Callback(const Ref<Owner>& owner, Function function)
        : Callback(owner.Get(), std::move(function))
    {
    }

    template <class Function>
        requires std::is_invocable_r_v<Result, Function&, Args...>
    Callback(Unowned<Function> unowned)
    {
        Store(std::move(unowned.function));
    }

    template <class Function>
        requires(std::is_empty_v<Function> || std::is_pointer_v<Function>)
                && std::is_invocable_r_v<Result, Function&, Args...>
    Callback(Function function)
    {
        Store(function);
    }

    Callback(const Callback&) = default;
    Callback& operator=(const Callback&) = default;
    Callback(Callback&& other) noexcept { *this = std::move(other); }
    Callback& operator=(Callback&& other) noexcept
    {
        m_invoke = std::exchange(other.m_invoke, nullptr);
        m_inline = other.m_inline;
        m_owner = std::move(other.m_owner);
        m_shared = std::move(other.m_shared);
        return *this;
    }

    /// Whether a call would reach anything.
    explicit operator bool() const { return m_invoke && !m_owner.HasEnded(); }

    Result operator()(Args... args) const
    {
        if (!*this)
            return Result();
        return m_invoke(*this, std::forward<Args>(args)...);
    }

    bool BelongsTo(const Object& owner) const { return m_owner.Identity() == owner.GetLifetime().Identity(); }

    bool operator==(const Callback& other) const
    {
        return m_invoke == other.m_invoke && m_owner.Identity() == other.m_owner.Identity()
               && m_inline == other.m_inline && m_shared == other.m_shared;
    }

private:
    using Storage = std::array<void*, 3>;

    template <class Class, class Method>
    struct Bound {
        Class* target;
        Method Class::* method;
        decltype(auto) operator()(Args... args) const { return (target->*method)(std::forward<Args>(args)...); }
    };

    /// Methods and small lambdas are kept in place; the rest is shared between copies.
    template <class Function>
    void Store(Function function)
    {
        if constexpr (sizeof(Function) <= sizeof(Storage) && alignof(Function) <= alignof(Storage)
                      && std::is_trivially_copyable_v<Function> && std::is_invocable_v<const Function&, Args...>) {
            if constexpr (!std::is_empty_v<Function>)
                std::memcpy(m_inline.data(), &function, sizeof(Function));
            m_invoke = [](const Callback& self, Args&&... args) {
                const Function copy = *reinterpret_cast<const Function*>(self.m_inline.data());
                return static_cast<Result>(copy(std::forward<Args>(args)...));
            };
        } else {
            m_shared = std::shared_ptr<void>(
                static_cast<void*>(new Function(std::move(function))),
                +[](void* stored) { delete static_cast<Function*>(stored); });
            m_invoke = [](const Callback& self, Args&&... args) {
                const std::shared_ptr<void> pinned = self.m_shared;
                return static_cast<Result>((*static_cast<Function*>(pinned.get()))(std::forward<Args>(args)...));
            };
        }
    }

    Result (*m_invoke)(const Callback&, Args&&...) = nullptr;
    Storage m_inline{};
    Lifetime m_owner;
    std::shared_ptr<void> m_shared;
};

} // namespace Engine

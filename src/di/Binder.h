#pragma once

#include "di/Container.h"

namespace Di {

/// The rest of an installer's row: `container.Bind<Clock>().WithInterfaces().Eager();`.
/// Unless the row says otherwise, there is one T for the container, and it answers to T alone.
template <class T>
class Binder {
public:
    Binder(Container& container, Binding& binding)
        : m_container(container)
        , m_binding(binding)
    {
    }

    // What it answers to. An interface is a base whose name is an I and then another capital.

    Binder& WithInterfaces() { return Set(m_binding.withInterfaces, true); }

    Binder& InterfacesOnly()
    {
        m_binding.contracts.clear();
        return WithInterfaces();
    }

    /// These types in place of T.
    template <class... Contracts>
        requires(std::derived_from<T, Contracts> && ...)
    Binder& As()
    {
        return Set(m_binding.contracts, {&TypeOf<Contracts>()...});
    }

    /// The exact class of the instance or template in place of T.
    Binder& AsOwnClass()
    {
        if (m_binding.ownClass)
            m_binding.type = m_binding.ownClass;
        return Set(m_binding.contracts, {m_binding.type});
    }

    Binder& WithId(std::string id) { return Set(m_binding.id, std::move(id)); }

    /// Answers only objects of these classes or interfaces, and for those wins over a binding for all.
    template <class... Consumers>
    Binder& OnlyFor()
    {
        (m_binding.consumers.push_back(&TypeOf<Consumers>()), ...);
        return *this;
    }

    // When it is made.

    /// When the container is built, although nobody asks for it.
    Binder& Eager() { return Set(m_binding.isEager, true); }
    /// Anew for each consumer.
    Binder& Transient() { return Set(m_binding.isSingle, false); }
    /// Once in each sub-container too.
    Binder& CopiedIntoSubContainers() { return Set(m_binding.isCopied, true); }

    /// The instance is itself injected. The components of a context are anyway; this is for assets.
    Binder& Queued()
    {
        m_container.QueueForInjection(m_binding.instance);
        return *this;
    }

    // Where it comes from.

    /// What `make(Container&)` gives. A unique_ptr is taken over and injected; a Ref, a pointer, a reference
    /// or a value is passed on as it is.
    template <class Make>
    Binder& From(Make make)
    {
        m_binding.source = [make = std::move(make)](Container& container, Binding& binding) {
            return Supply(make(container), container, binding);
        };
        return *this;
    }

    /// What a member of another bound object gives, read anew each time.
    template <class Member, class Owner>
    Binder& FromGetter(Member Owner::* getter)
    {
        return FromGetter<Owner>(std::mem_fn(getter));
    }

    /// The same with any function of the other object: `FromGetter<Avatar>(&Avatar::GetTransform)`.
    template <class Owner, class Getter>
    Binder& FromGetter(Getter getter)
    {
        From([getter](Container& container) -> decltype(auto) {
            return std::invoke(getter, *container.Resolve<Owner>());
        });
        return Transient();
    }

private:
    template <class Member>
    Binder& Set(Member& member, std::type_identity_t<Member> value)
    {
        member = std::move(value);
        return *this;
    }

    template <class Made>
    static Supplied Supply(Made&& made, Container& container, Binding& binding)
    {
        if constexpr (!std::is_base_of_v<Object, T>)
            return {.value = T(std::forward<Made>(made))};
        else if constexpr (std::is_convertible_v<Made, std::unique_ptr<T>>)
            return container.Adopt(std::forward<Made>(made), &binding);
        else
            return {.object = const_cast<T*>(Ref<const T>(made).Get())};
    }

    Container& m_container;
    Binding& m_binding;
};

template <class T, class... Args>
Binder<T> Container::Bind(Args... args)
{
    Binder<T> binder(*this, AddBinding(TypeOf<T>()));
    if constexpr (!std::is_base_of_v<Object, T>)
        static_assert(sizeof...(Args) == 0, "What is no Object is bound with BindValue, From or FromGetter");
    else if constexpr (sizeof...(Args) > 0 || std::is_default_constructible_v<T>)
        binder.From([... args = std::move(args)](Container&) { return std::make_unique<T>(args...); });
    return binder;
}

template <class T>
Binder<T> Container::BindInstance(const Ref<T>& instance)
{
    Binding& binding = AddBinding(TypeOf<T>());
    binding.isInstance = true;
    binding.instance = instance;
    binding.ownClass = instance ? &TypeOf(*binding.instance) : nullptr;
    return {*this, binding};
}

template <class T>
Binder<T> Container::BindCopyOf(const Ref<T>& original, const Ref<Transform>& parent)
{
    Binding& binding = AddBinding(TypeOf<T>());
    binding.ownClass = original ? &TypeOf(*Ref<Object>(original)) : nullptr;
    binding.source = [original = Ref<Object>(original), parent](Container& container, Binding& own) {
        return container.CopyTemplate(original, parent, own);
    };
    return {*this, binding};
}

template <class T>
Binder<T> Container::BindValue(T value)
{
    static_assert(!std::is_base_of_v<Object, T> && !requires { value.TargetLifetime(); }, "Use BindInstance");
    return Bind<T>().From([value = std::move(value)](Container&) { return value; });
}

} // namespace Di

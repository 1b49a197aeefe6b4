#pragma once

#include "engine/reflect/Fields.h"
#include "engine/reflect/MemberName.h"

#include <bit>

namespace Engine {

/// A field that content may leave unset, or a service that need not be bound.
inline constexpr struct OptionalTag {
} Optional;

/// Asks for the binding with this id.
struct InjectId {
    std::string_view id;
};

/// Makes a class known to content and to the container. Using a TypeBuilder does this by itself, except in
/// a class template, whose Describe nothing would instantiate: there, call this from the constructor.
template <class T>
const Type& RegisterType()
{
    return Detail::REGISTRATION<T>;
}

namespace Detail {

template <class M>
constexpr FieldOps MakeFieldOps()
{
    FieldOps ops;
    ops.read = [](const Json& json, void* field, FieldReader& reader) {
        ReadValue(json, *static_cast<M*>(field), reader);
    };
    ops.write = [](const void* field) { return WriteValue(*static_cast<const M*>(field)); };
    ops.copy = [](const void* from, void* to, const Remapper& remapper) {
        if (from != to)
            *static_cast<M*>(to) = *static_cast<const M*>(from);
        RemapValue(*static_cast<M*>(to), remapper);
    };
    if constexpr (IS<M, Ref>) {
        ops.targetType = &TypeOf<Pointee<M>>;
        ops.getTarget = [](const void* field) {
            return Ref<Object>(const_cast<std::remove_const_t<Pointee<M>>*>(static_cast<const M*>(field)->Get()));
        };
        ops.setTarget = [](void* field, const Ref<Object>& target) {
            *static_cast<M*>(field) = target.As<Pointee<M>>();
        };
    } else if constexpr (requires { &M::Describe; }) {
        ops.recordType = &RegisterType<M>;
    }
    return ops;
}

template <class M>
inline constexpr FieldOps FIELD_OPS = MakeFieldOps<M>();

/// One supplied thing as a Ref<T> or as a value.
template <class M>
M Take(const Supplied& supplied)
{
    if constexpr (IS<M, Ref>)
        return supplied.object.As<Pointee<M>>();
    else
        return std::any_cast<M>(supplied.value);
}

template <class M>
InjectionInfo MakeInjection()
{
    InjectionInfo info;
    if constexpr (IS<M, std::vector>) {
        info = MakeInjection<typename M::value_type>();
        info.isList = true;
        info.assign = [](void* field, std::span<const Supplied> supplied) {
            static_cast<M*>(field)->clear();
            for (const Supplied& item : supplied)
                static_cast<M*>(field)->push_back(Take<typename M::value_type>(item));
        };
    } else {
        if constexpr (IS<M, Ref>)
            info.contract = &TypeOf<Pointee<M>>();
        else
            info.contract = &TypeOf<M>();
        info.assign = [](void* field, std::span<const Supplied> supplied) {
            if (!supplied.empty())
                *static_cast<M*>(field) = Take<M>(supplied.front());
        };
    }
    return info;
}

// clang-format off
inline void Apply(InjectionInfo& info, OptionalTag) { info.isOptional = true; }
inline void Apply(InjectionInfo& info, InjectSource source) { info.source = source; }
inline void Apply(InjectionInfo& info, InjectId id) { info.id = id.id; }
// clang-format on

} // namespace Detail

/// With this a class says, once, what content sets, what the container supplies and what content may call.
/// It names only its own members; those of its bases come with them. Include this header in the .cpp.
/// Content names a field or method as its member is named, unless a key is given.
///
///     void PassCounterView::Describe(TypeBuilder<PassCounterView>& type)
///     {
///         type.Field<&PassCounterView::m_countText>()
///             .Field<&PassCounterView::m_shopButton>(Optional)
///             .Field<&PassCounterView::m_passesLeft>("PassCount") // content calls it otherwise
///             .Inject(&PassCounterView::m_inventory)
///             .Method<&PassCounterView::OnShopTapped>();
///     }
///
/// In a class template the builder's type depends on the arguments, so C++ wants `type.template Field<...>()`.
/// An overloaded method is picked with a cast: `Method<static_cast<void (View::*)()>(&View::Dismiss)>()`.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(Description& description)
        : m_description(description)
    {
    }

    /// An authored field; it is also what a copy of a template keeps. See Fields.h for the types it may have.
    template <auto Member, std::same_as<OptionalTag>... Options>
    TypeBuilder& Field(Options... options)
    {
        return AddField(MemberName<Member>(), Member, sizeof...(options) > 0);
    }

    /// A field that content calls by another key than its member's name.
    template <auto Member, std::same_as<OptionalTag>... Options>
    TypeBuilder& Field(std::string_view key, Options... options)
    {
        return AddField(key, Member, sizeof...(options) > 0);
    }

    /// A Ref, a value, or a vector of either. Options: Optional, an InjectSource, an InjectId.
    template <class M, class Class, class... Options>
    TypeBuilder& Inject(M Class::* member, Options... options)
    {
        InjectionInfo& info = m_description.injections.emplace_back(Detail::MakeInjection<M>());
        info.offset = OffsetOf(member);
        (Detail::Apply(info, options), ...);
        return Self();
    }

    /// A method that buttons, clip events and timeline markers may call by name: its own, unless a key is given.
    template <auto Callable>
    TypeBuilder& Method(std::string_view key = MemberName<Callable>())
    {
        return AddMethod(key, Callable);
    }

    /// Runs once the authored fields have been read, or copied from a template.
    TypeBuilder& AfterLoad(void (T::*step)()) { return Add(m_description.afterLoad, step); }
    /// Runs once the injected fields are filled. Services that are part of a cycle may not have theirs yet.
    TypeBuilder& AfterInject(void (T::*step)()) { return Add(m_description.afterInject, step); }

    /// For a class that content names although it has nothing of its own to describe.
    TypeBuilder& NoMembers() { return Self(); }

private:
    TypeBuilder& Self()
    {
        (void)&Detail::REGISTRATION<T>;
        return *this;
    }

    // Shared by all members of one type, so that a member costs the compiler only its name.
    template <class M, class Class>
    TypeBuilder& AddField(std::string_view key, M Class::* member, bool isOptional)
    {
        m_description.fields.push_back({std::string(key), OffsetOf(member), &Detail::FIELD_OPS<M>, isOptional});
        return Self();
    }

    template <class Result, class Class, class... Argument>
    TypeBuilder& AddMethod(std::string_view key, Result (Class::*method)(Argument...))
    {
        static_assert(sizeof...(Argument) <= 1, "Content passes at most one argument");
        m_description.methods.push_back({std::string(key), [method](void* part, [[maybe_unused]] const Json& argument) {
                                             (static_cast<T*>(part)->*method)(
                                                 Read<std::decay_t<Argument>>(argument)...);
                                         }});
        return Self();
    }

    /// The C++ ABI represents a pointer to a data member as the member's offset.
    template <class M, class Class>
    static ptrdiff_t OffsetOf(M Class::* member)
    {
        return std::bit_cast<ptrdiff_t>(static_cast<M T::*>(member));
    }

    template <class Argument>
    static Argument Read(const Json& json)
    {
        Argument argument{};
        FieldReader reader;
        if (!json.IsNull())
            ReadValue(json, argument, reader);
        return argument;
    }

    TypeBuilder& Add(std::vector<std::function<void(void*)>>& steps, void (T::*step)())
    {
        steps.push_back([step](void* part) { (static_cast<T*>(part)->*step)(); });
        return Self();
    }

    Description& m_description;
};

template <class T>
void Detail::DescribeInto(Description& description)
{
    TypeBuilder<T> builder(description);
    T::Describe(builder);
}

} // namespace Engine

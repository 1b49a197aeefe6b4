#pragma once

#include "engine/object/Ref.h"

#include <any>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Engine {

class FieldReader;
class Json;
class Remapper;
class Type;

/// What can be done with a field of one C++ type; see Fields.h.
struct FieldOps {
    void (*read)(const Json&, void* field, FieldReader&) = nullptr;
    Json (*write)(const void* field) = nullptr;
    void (*copy)(const void* from, void* to, const Remapper&) = nullptr;

    const Type& (*recordType)() = nullptr; ///< Set for a record held by value.
    const Type& (*targetType)() = nullptr; ///< Set for a Ref, as are the next two.
    Ref<Object> (*getTarget)(const void* field) = nullptr;
    void (*setTarget)(void* field, const Ref<Object>&) = nullptr;
};

/// An authored field.
struct FieldInfo {
    std::string name;
    ptrdiff_t offset = 0;
    const FieldOps* ops = nullptr;
    bool isOptional = false;

    void* In(void* part) const { return static_cast<char*>(part) + offset; }
};

/// Which containers may answer an injection.
enum class InjectSource { Any, Local, Parent };

/// What a container hands to an injected field: an object, or else a value.
struct Supplied {
    Ref<Object> object;
    std::any value;
};

/// A field that a container fills.
struct InjectionInfo {
    const Type* contract = nullptr; ///< T, for a Ref<T>, a T, or a vector of either.
    ptrdiff_t offset = 0;
    void (*assign)(void* field, std::span<const Supplied>) = nullptr;
    bool isList = false;
    bool isOptional = false;
    InjectSource source = InjectSource::Any;
    std::string id;

    void* In(void* part) const { return static_cast<char*>(part) + offset; }
};

/// A method that content may call by name. It takes at most one argument.
struct MethodInfo {
    std::string name;
    std::function<void(void* part, const Json& argument)> call;
};

/// What one class says of itself in its Describe function; its bases say theirs.
struct Description {
    std::vector<FieldInfo> fields;
    std::vector<InjectionInfo> injections;
    std::vector<MethodInfo> methods;
    std::vector<std::function<void(void* part)>> afterLoad;
    std::vector<std::function<void(void* part)>> afterInject;
};

/// A C++ type at run time. There is one for each type, so compare addresses. Bases and interfaces are read
/// from the compiler's own type information: the base list is the only place that names them.
class Type {
public:
    /// One class within a complete object: the object's own, a base or an interface.
    struct Part {
        const Type* type;
        ptrdiff_t offset;

        void* In(void* complete) const { return static_cast<char*>(complete) + offset; }
    };

    explicit Type(const std::type_info& info);
    ~Type();

    /// "UIButton"; a nested class gives only its own name.
    const std::string& Name() const;
    /// "Tavro.UIButton".
    const std::string& FullName() const;
    const std::type_info& Info() const;

    /// All public bases and interfaces, each once and after its own bases; the type itself comes last.
    std::span<const Type* const> Lineage() const;
    bool IsA(const Type& base) const;
    /// Where the classes of the lineage lie in an object of exactly this type.
    std::span<const Part> Parts(const void* complete) const;

    const Description& Describe() const;
    /// Searches the bases too; the most derived class wins.
    const MethodInfo* FindMethod(std::string_view name) const;

    /// True for a registered Object class with a default constructor.
    bool CanCreate() const;
    std::unique_ptr<Object> Create() const;

    /// Called by RegisterType.
    void Register(void (*describe)(Description&), Object* (*create)()) const;

private:
    struct Data;
    std::unique_ptr<Data> m_data;
};

const Type& TypeOf(const std::type_info& info);

template <class T>
const Type& TypeOf()
{
    static const Type& type = TypeOf(typeid(T));
    return type;
}

/// The object's exact class.
inline const Type& TypeOf(const Object& object)
{
    return TypeOf(typeid(object));
}

/// The registered type with this full name, or with a full name that ends in it after a point; null if
/// there is none. Throws ArgumentError if several match.
const Type* FindType(std::string_view name);
/// By full name.
std::vector<const Type*> RegisteredTypes();

/// The address of the complete object, as Type::Parts wants it.
inline void* CompleteObject(const Object& object)
{
    return const_cast<void*>(dynamic_cast<const void*>(&object));
}

/// The address of the object's base or interface of that type; null if it has none.
void* CastTo(const Object& object, const Type& type);

/// Calls a method that the object's class offers to content; false if there is none of that name.
bool CallMethod(Object& object, std::string_view name, const Json& argument);

namespace Detail {

template <class T>
concept Described = requires(TypeBuilder<T>& builder) { T::Describe(builder); };

template <class T>
void DescribeInto(Description& description); // In TypeBuilder.h.

template <class T>
const Type& Registered()
{
    void (*describe)(Description&) = nullptr;
    Object* (*create)() = nullptr;
    if constexpr (Described<T>)
        describe = &DescribeInto<T>;
    if constexpr (std::is_base_of_v<Object, T> && std::is_default_constructible_v<T>)
        create = []() -> Object* { return new T(); };
    TypeOf<T>().Register(describe, create);
    return TypeOf<T>();
}

/// Naming this variable anywhere registers T before main.
template <class T>
inline const Type& REGISTRATION = Registered<T>();

} // namespace Detail

} // namespace Engine

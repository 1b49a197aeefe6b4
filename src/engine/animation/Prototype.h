#pragma once

#include "engine/reflect/Type.h"

namespace Engine {

namespace Detail {
std::shared_ptr<Object> ReadPrototype(const Json& json, const Type& base, FieldReader& reader);
std::unique_ptr<Object> CopyObject(const Object& original, const Remapper* remapper = nullptr);
} // namespace Detail

/// An authored object of any class derived from T, from which each user makes a copy of its own:
/// {"type": "ClassName", <its fields>}, or only the name.
template <class T>
struct Prototype {
    explicit operator bool() const { return original != nullptr; }

    std::unique_ptr<T> Make() const
    {
        return std::unique_ptr<T>(dynamic_cast<T*>(Detail::CopyObject(*original).release()));
    }

    std::shared_ptr<const Object> original;
};

template <class T>
void ReadField(const Json& json, Prototype<T>& prototype, FieldReader& reader)
{
    prototype.original = Detail::ReadPrototype(json, TypeOf<T>(), reader);
}

template <class T>
void RemapField(Prototype<T>& prototype, const Remapper& remapper)
{
    if (prototype)
        prototype.original = Detail::CopyObject(*prototype.original, &remapper);
}

} // namespace Engine

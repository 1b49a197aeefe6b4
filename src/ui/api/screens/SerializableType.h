#pragma once

#include "engine/reflect/Type.h"

namespace Tavro {

/// A class as the key of an archive. Content writes it as the class's name; a name that no class has any more
/// gives no type.
class SerializableType {
public:
    SerializableType() = default;
    SerializableType(const Type& type)
        : m_type(&type)
    {
    }

    /// May be null.
    const Type* GetType() const { return m_type; }
    void SetType(const Type* type) { m_type = type; }

    /// The short name, or nothing.
    std::string ToString() const { return m_type ? m_type->Name() : ""; }
    size_t Hash() const { return m_type ? m_type->Info().hash_code() : 0; }
    bool operator==(const SerializableType&) const = default;

private:
    const Type* m_type = nullptr;
};

/// Whether a screen is asked for by an interface that its feature's face declares (a name that is an I and then
/// another capital), which the templates' classes implement, rather than by its own class.
inline bool IsScreenInterface(const Type& type)
{
    const std::string& name = type.Name();
    return !type.CanCreate() && name.size() > 1 && name[0] == 'I' && name[1] >= 'A' && name[1] <= 'Z';
}

void ReadField(const Json& json, SerializableType& value, FieldReader& reader);
/// The full name.
Json WriteField(const SerializableType& value);

} // namespace Tavro

template <>
struct std::hash<Tavro::SerializableType> {
    size_t operator()(const Tavro::SerializableType& type) const { return type.Hash(); }
};

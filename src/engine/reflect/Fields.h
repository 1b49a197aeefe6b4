#pragma once

#include "engine/base/Bytes.h"
#include "engine/base/Enum.h"
#include "engine/base/Error.h"
#include "engine/base/Json.h"
#include "engine/reflect/Type.h"

#include <optional>
#include <unordered_map>

// How described fields are read from JSON, written to it, and copied with a template. A field may be a
// bool, number, string, enumeration, Bytes, maths or time value, `const Type*`, Ref, or a record with a
// Describe function; or an optional, shared_ptr, list, set or map of those. Any other type joins in by
// declaring ReadField and WriteField beside itself, and RemapField if it holds references.

namespace Engine {

/// Knows where in a document a read is, and what a reference there means.
class FieldReader {
public:
    virtual ~FieldReader() = default;

    /// What a reference names, as an object of the wanted type. The plain reader refuses references.
    virtual Ref<Object> Resolve(const Json& reference, const Type& wanted);
    /// A member that the type does not describe. The plain reader passes over it.
    virtual void OnUnknownField(const Type& type, std::string_view name);

    /// Steps into a member or item, and out. A read that throws stays at the place of the fault.
    void Enter(std::string_view member);
    void Enter(size_t index);
    void Leave();
    /// Such as "m_scenes[2].Path".
    std::string Place() const;

private:
    std::vector<std::string> m_steps;
};

/// Pairs the objects of a template with those of its copy.
class Remapper {
public:
    void Add(const Object& original, Object& copy) { m_copies[original.GetLifetime().Identity()] = &copy; }
    /// Null for an object outside the template.
    Object* CopyOf(const Lifetime& original) const;

private:
    std::unordered_map<const void*, Object*> m_copies;
};

/// These take the complete object and its exact type, and cover the fields of its bases too.
void ReadFields(const Json& json, const Type& type, void* complete, FieldReader& reader);
Json WriteFields(const Type& type, const void* complete);
void CopyFields(const Type& type, const void* from, void* to, const Remapper& remapper);
/// ReadFields does this itself; after CopyFields it is the caller's, once all copies are made.
void RunAfterLoad(const Type& type, void* complete);

struct Color;
struct Curve;
class DateTime;
class Duration;
struct Gradient;
struct Quaternion;
struct Rect;
struct Vector2;
struct Vector2Int;
struct Vector3;
struct Vector4;

void ReadField(const Json&, bool&, FieldReader&);
void ReadField(const Json&, std::string&, FieldReader&);
void ReadField(const Json&, Json&, FieldReader&);
void ReadField(const Json&, Bytes&, FieldReader&);       ///< Base64.
void ReadField(const Json&, const Type*&, FieldReader&); ///< A class name.
void ReadField(const Json&, Vector2&, FieldReader&);     ///< [x, y]; the next three likewise.
void ReadField(const Json&, Vector2Int&, FieldReader&);
void ReadField(const Json&, Vector3&, FieldReader&);
void ReadField(const Json&, Vector4&, FieldReader&);
void ReadField(const Json&, Quaternion&, FieldReader&); ///< Three Euler angles, or [x, y, z, w].
void ReadField(const Json&, Rect&, FieldReader&);       ///< [x, y, width, height].
void ReadField(const Json&, Color&, FieldReader&);      ///< "#rrggbb", "#rrggbbaa" or [r, g, b, a].
void ReadField(const Json&, Curve&, FieldReader&);      ///< [[time, value, in tangent, out tangent], ...].
void ReadField(const Json&, Gradient&, FieldReader&);   ///< [[time, colour], ...].
void ReadField(const Json&, DateTime&, FieldReader&);   ///< ISO 8601.
void ReadField(const Json&, Duration&, FieldReader&);   ///< Seconds.

Json WriteField(const Bytes&);
Json WriteField(const Type* const&);
Json WriteField(const Vector2&);
Json WriteField(const Vector2Int&);
Json WriteField(const Vector3&);
Json WriteField(const Vector4&);
Json WriteField(const Quaternion&);
Json WriteField(const Rect&);
Json WriteField(const Color&);
Json WriteField(const Curve&);
Json WriteField(const Gradient&);
Json WriteField(const DateTime&);
Json WriteField(const Duration&);

namespace Detail {

template <class T, template <class...> class Template>
inline constexpr bool IS = false;
template <template <class...> class Template, class... Args>
inline constexpr bool IS<Template<Args...>, Template> = true;

template <class T>
concept MapLike = requires { typename T::mapped_type; };
template <class T>
concept ListLike =
    !MapLike<T> && !std::is_same_v<T, std::string> && requires(T list) { list.insert(list.end(), *list.begin()); };
template <class T>
concept Nullable = IS<T, std::optional> || IS<T, std::shared_ptr>;
template <class T>
using Pointee = std::remove_reference_t<decltype(*std::declval<T&>())>;

/// A name, a number, or for flags a list of those.
int64_t ReadEnum(const Json& json, std::span<const EnumEntry> entries, const std::type_info& type);
int64_t ReadInteger(const Json& json, int64_t min, int64_t max);
double ReadNumber(const Json& json, double max);
/// Keys that are not text stand in a document as their digits or names.
Json KeyValue(const std::string& key, bool isNumber);

} // namespace Detail

template <class T>
void ReadValue(const Json& json, T& value, FieldReader& reader)
{
    using namespace Detail;
    if constexpr (requires { ReadField(json, value, reader); }) {
        ReadField(json, value, reader);
    } else if constexpr (ScopedEnum<T>) {
        value = static_cast<T>(ReadEnum(json, EnumEntries<T>(), typeid(T)));
    } else if constexpr (std::is_same_v<T, uint64_t>) {
        value = json.AsUnsigned();
    } else if constexpr (std::is_integral_v<T>) {
        value = static_cast<T>(ReadInteger(json, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else if constexpr (std::is_floating_point_v<T>) {
        value = static_cast<T>(ReadNumber(json, std::numeric_limits<T>::max()));
    } else if constexpr (IS<T, Ref>) {
        value = json.IsNull() ? T() : reader.Resolve(json, TypeOf<Pointee<T>>()).template As<Pointee<T>>();
    } else if constexpr (Nullable<T>) {
        value = {};
        if (json.IsNull())
            return;
        if constexpr (IS<T, std::optional>)
            value = Pointee<T>();
        else
            value = std::make_shared<Pointee<T>>();
        ReadValue(json, *value, reader);
    } else if constexpr (MapLike<T>) {
        value.clear();
        for (const auto& [name, member] : json.AsObject()) {
            reader.Enter(name);
            typename T::key_type key{};
            ReadValue(KeyValue(name, std::is_arithmetic_v<decltype(key)>), key, reader);
            ReadValue(member, value[key], reader);
            reader.Leave();
        }
    } else if constexpr (ListLike<T>) {
        value.clear();
        for (size_t index = 0; const Json& entry : json.AsArray()) {
            reader.Enter(index++);
            typename T::value_type item{};
            ReadValue(entry, item, reader);
            value.insert(value.end(), std::move(item));
            reader.Leave();
        }
    } else {
        static_assert(std::is_class_v<T> && requires { &T::Describe; }, "A record needs a Describe function");
        ReadFields(json, REGISTRATION<T>, &value, reader);
    }
}

/// Enumerations are written as numbers, references as null.
template <class T>
Json WriteValue(const T& value)
{
    using namespace Detail;
    if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string> || std::is_same_v<T, Json>) {
        return Json(value);
    } else if constexpr (ScopedEnum<T>) {
        return static_cast<int64_t>(value);
    } else if constexpr (requires { WriteField(value); }) {
        return WriteField(value);
    } else if constexpr (Nullable<T>) {
        return value ? WriteValue(*value) : Json();
    } else if constexpr (MapLike<T>) {
        Json::Members members;
        for (const auto& [key, member] : value) {
            const Json name = WriteValue(key);
            members.emplace_back(name.IsString() ? name.AsString() : name.Dump(), WriteValue(member));
        }
        return members;
    } else if constexpr (ListLike<T>) {
        Json::Array items;
        for (const typename T::value_type& item : value)
            items.push_back(WriteValue(item));
        return items;
    } else if constexpr (requires { &T::Describe; }) {
        return WriteFields(REGISTRATION<T>, &value);
    } else {
        return {};
    }
}

/// Finishes a value that was copied from a template: references into the template now point into the copy.
template <class T>
void RemapValue(T& value, const Remapper& remapper)
{
    using namespace Detail;
    if constexpr (requires { RemapField(value, remapper); }) {
        RemapField(value, remapper);
    } else if constexpr (IS<T, Ref>) {
        if (Object* copy = remapper.CopyOf(value.TargetLifetime()))
            value = dynamic_cast<Pointee<T>*>(copy);
    } else if constexpr (Nullable<T>) {
        if constexpr (IS<T, std::shared_ptr>)
            value = value ? std::make_shared<Pointee<T>>(*value) : nullptr;
        if (value)
            RemapValue(*value, remapper);
    } else if constexpr (MapLike<T>) {
        for (auto& entry : value)
            RemapValue(entry.second, remapper);
    } else if constexpr (ListLike<T>) {
        if constexpr (std::is_same_v<decltype(*value.begin()), typename T::value_type&>) {
            for (auto& item : value)
                RemapValue(item, remapper);
        }
    } else if constexpr (requires { &T::Describe; }) {
        CopyFields(REGISTRATION<T>, &value, &value, remapper);
    }
}

/// A stored record as JSON text, and back. Unknown members are passed over, absent ones keep their values;
/// anything else that is wrong throws FormatError.
template <class T>
std::string ToJson(const T& record, int indent = -1)
{
    return WriteValue(record).Dump(indent);
}

template <class T>
T FromJson(std::string_view text)
{
    const Json json = Json::Parse(text);
    FieldReader reader;
    T record{};
    try {
        ReadValue(json, record, reader);
    } catch (const Error& error) {
        throw FormatError("{}: {}", reader.Place(), error.what());
    }
    return record;
}

} // namespace Engine

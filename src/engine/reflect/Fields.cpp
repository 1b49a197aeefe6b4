/*
 * Reads, writes and copies objects field by field, guided by their described types. ReadFields
 * walks the members of a JSON object and looks up a field for each, while WriteFields and
 * CopyFields walk the described fields. Records nested in a value come back here through
 * ReadValue, WriteValue and RemapValue. A FieldReader tracks the place of a read for error
 * messages, and a Remapper tells a copy which object stands in for which. The rest sets the JSON
 * forms of single value types, where a write must give what the read accepts.
 */
#include "engine/reflect/Fields.h"

#include "engine/base/DateTime.h"
#include "engine/base/Encoding.h"
#include "engine/math/Curve.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

float ReadFloat(const Json& json)
{
    // The range is checked as a double first: 1e39 throws here, where a bare cast to float would
    // be undefined.
    return static_cast<float>(Detail::ReadNumber(json, std::numeric_limits<float>::max()));
}

/// Fills the targets from a list; those after the first `required` may be left out.
void ReadFloats(const Json& json, std::initializer_list<float*> targets, size_t required = SIZE_MAX)
{
    const Json::Array& items = json.AsArray();
    // With four targets and three required, lists of three or four numbers pass. The default for
    // `required` is cut down to the number of targets, so then the count must match exactly.
    if (items.size() > targets.size() || items.size() < std::min(required, targets.size()))
        throw FormatError("expected {} numbers, found {}", targets.size(), items.size());
    for (size_t i = 0; i < items.size(); ++i)
        *targets.begin()[i] = ReadFloat(items[i]);
}

template <class T>
T Required(std::optional<T> parsed, const Json& json, std::string_view expected)
{
    // The message quotes at most 40 characters of the JSON, so that a large value doesn't flood
    // it.
    if (!parsed)
        throw FormatError("expected {}, found {:.40}", expected, json.Dump());
    return *std::move(parsed);
}

bool ReadMember(const std::string& name, const Json& json, std::span<const Type::Part> parts, void* complete,
                FieldReader& reader)
{
    // Parts are searched from last to first, so where two of them describe a field of the same
    // name, the later part gets the value.
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
        for (const FieldInfo& field : part->type->Describe().fields) {
            if (field.name == name) {
                field.ops->read(json, field.In(part->In(complete)), reader);
                return true;
            }
        }
    }
    return false;
}

} // namespace

Ref<Object> FieldReader::Resolve(const Json&, const Type& wanted)
{
    throw FormatError("a reference to {} cannot stand here", wanted.Name());
}

void FieldReader::OnUnknownField(const Type&, std::string_view) {}

void FieldReader::Enter(std::string_view member)
{
    // The dot is stored with the step, so Place only has to join them: "m_scenes", "[2]" and
    // ".Path". The first step has none.
    m_steps.push_back((m_steps.empty() ? "" : ".") + std::string(member));
}

void FieldReader::Enter(size_t index)
{
    m_steps.push_back(fmt::format("[{}]", index));
}

void FieldReader::Leave()
{
    m_steps.pop_back();
}

std::string FieldReader::Place() const
{
    return m_steps.empty() ? "the top" : fmt::format("{}", fmt::join(m_steps, ""));
}

Object* Remapper::CopyOf(const Lifetime& original) const
{
    const auto found = m_copies.find(original.Identity());
    return found != m_copies.end() ? found->second : nullptr;
}

void ReadFields(const Json& json, const Type& type, void* complete, FieldReader& reader)
{
    for (const auto& [name, member] : json.AsObject()) {
        reader.Enter(name);
        if (!ReadMember(name, member, type.Parts(complete), complete, reader))
            reader.OnUnknownField(type, name);
        reader.Leave();
    }
    // Runs once the members are read, so a step sees the object filled in. A nested record has run
    // its own steps by then, as part of reading its field.
    RunAfterLoad(type, complete);
}

Json WriteFields(const Type& type, const void* complete)
{
    Json::Members members;
    // The fields of all parts go side by side into one object, with no level for a base.
    // ReadMember finds them again by name alone.
    for (const Type::Part& part : type.Parts(complete)) {
        for (const FieldInfo& field : part.type->Describe().fields)
            members.emplace_back(field.name, field.ops->write(field.In(part.In(const_cast<void*>(complete)))));
    }
    return members;
}

void CopyFields(const Type& type, const void* from, void* to, const Remapper& remapper)
{
    // The parts found in the source are applied to the target as well, so both must be of the same
    // exact type. RemapValue passes one object as both, to remap a record in place, so a field's
    // copy must cope with being its own source.
    for (const Type::Part& part : type.Parts(from)) {
        for (const FieldInfo& field : part.type->Describe().fields)
            field.ops->copy(field.In(part.In(const_cast<void*>(from))), field.In(part.In(to)), remapper);
    }
}

void RunAfterLoad(const Type& type, void* complete)
{
    for (const Type::Part& part : type.Parts(complete)) {
        // A step gets the address of its own part, which need not be that of the complete object.
        for (const auto& step : part.type->Describe().afterLoad)
            step(part.In(complete));
    }
}

int64_t Detail::ReadEnum(const Json& json, std::span<const EnumEntry> entries, const std::type_info& type)
{
    if (json.IsString())
        // Digits too: an unnamed value is written as its number.
        return Required(EnumValue(entries, json.AsString(), false, true), json, "a value of " + TypeOf(type).Name());
    // A plain number is taken as it is, without a check against the named entries.
    if (!json.IsArray())
        return json.AsInteger();
    int64_t flags = 0;
    // Flags are joined bit by bit: [1, 4] gives 5, and an empty list gives 0.
    for (const Json& flag : json.AsArray())
        flags |= ReadEnum(flag, entries, type);
    return flags;
}

int64_t Detail::ReadInteger(const Json& json, int64_t min, int64_t max)
{
    const int64_t value = json.AsInteger();
    // Checked at 64 bits, before the caller narrows the value. For a field of 0 to 255, 300 throws
    // instead of wrapping to 44. ReadValue takes uint64_t another way, as its upper half doesn't
    // fit here.
    if (value < min || value > max)
        throw FormatError("{} is outside {} to {}", value, min, max);
    return value;
}

double Detail::ReadNumber(const Json& json, double max)
{
    const double value = json.AsNumber();
    if (std::abs(value) > max)
        throw FormatError("{} is too large", value);
    return value;
}

Json Detail::KeyValue(const std::string& key, bool isNumber)
{
    // A JSON object's keys are text, so a numeric key is parsed back: "12" becomes 12 and then
    // passes the same range check as any number.
    return isNumber ? Json::Parse(key) : Json(key);
}

// clang-format off
void ReadField(const Json& json, bool& value, FieldReader&) { value = json.AsBool(); }
// Null reads as empty text, not as an error.
void ReadField(const Json& json, std::string& value, FieldReader&) { value = json.IsNull() ? "" : json.AsString(); }
void ReadField(const Json& json, Json& value, FieldReader&) { value = json; }
void ReadField(const Json& json, Vector2& v, FieldReader&) { ReadFloats(json, {&v.x, &v.y}); }
void ReadField(const Json& json, Vector3& v, FieldReader&) { ReadFloats(json, {&v.x, &v.y, &v.z}); }
void ReadField(const Json& json, Vector4& v, FieldReader&) { ReadFloats(json, {&v.x, &v.y, &v.z, &v.w}); }
void ReadField(const Json& json, Rect& r, FieldReader&) { ReadFloats(json, {&r.x, &r.y, &r.width, &r.height}); }
void ReadField(const Json& json, Duration& value, FieldReader&) { value = Duration::FromSeconds(json.AsNumber()); }

Json WriteField(const Bytes& value) { return Encoding::ToBase64(value); }
Json WriteField(const Type* const& value) { return value ? Json(value->FullName()) : Json(); }
Json WriteField(const Vector2& v) { return Json::Array{v.x, v.y}; }
Json WriteField(const Vector2Int& v) { return Json::Array{v.x, v.y}; }
Json WriteField(const Vector3& v) { return Json::Array{v.x, v.y, v.z}; }
Json WriteField(const Vector4& v) { return Json::Array{v.x, v.y, v.z, v.w}; }
Json WriteField(const Quaternion& q) { return Json::Array{q.x, q.y, q.z, q.w}; }
Json WriteField(const Rect& r) { return Json::Array{r.x, r.y, r.width, r.height}; }
Json WriteField(const Color& c) { return Json::Array{c.r, c.g, c.b, c.a}; }
// Seven decimals of a second, so steps of 100 nanoseconds.
Json WriteField(const DateTime& value) { return value.ToString("yyyy-MM-dd'T'HH:mm:ss.fffffff'Z'"); }
Json WriteField(const Duration& value) { return value.TotalSeconds(); }
// clang-format on

void ReadField(const Json& json, Bytes& value, FieldReader&)
{
    // Null gives no bytes, while text that can't be decoded throws.
    value = json.IsNull() ? Bytes() : Required(Encoding::FromBase64(json.AsString()), json, "base64");
}

void ReadField(const Json& json, const Type*& value, FieldReader&)
{
    value = json.IsNull() ? nullptr : FindType(json.AsString());
    // A null value alone could also mean an authored null, which is allowed, so the JSON is asked
    // again.
    if (!value && !json.IsNull())
        throw FormatError("unknown type '{}'", json.AsString());
}

void ReadField(const Json& json, Vector2Int& value, FieldReader& reader)
{
    if (json.AsArray().size() != 2)
        throw FormatError("expected 2 numbers, found {}", json.AsArray().size());
    // Read by the type of each member and not through ReadFloats, since a float can't hold every
    // large whole number.
    ReadValue(json.AsArray()[0], value.x, reader);
    ReadValue(json.AsArray()[1], value.y, reader);
}

void ReadField(const Json& json, Quaternion& value, FieldReader&)
{
    // Three numbers are angles, held in x, y and z only until the conversion below replaces the
    // whole value: [0, 90, 0] is a turn, [0, 0, 0, 1] a quaternion as it stands.
    ReadFloats(json, {&value.x, &value.y, &value.z, &value.w}, 3);
    if (json.AsArray().size() == 3)
        value = Quaternion::Euler(value.x, value.y, value.z);
}

void ReadField(const Json& json, Color& value, FieldReader&)
{
    if (json.IsString()) {
        value = Required(Color::ParseHex(json.AsString()), json, "a colour");
        return;
    }
    // Set before the read, because three numbers leave it alone: [1, 0, 0] is then opaque whatever
    // alpha the field held.
    value.a = 1;
    ReadFloats(json, {&value.r, &value.g, &value.b, &value.a}, 3);
}

void ReadField(const Json& json, Curve& value, FieldReader&)
{
    value.keys.clear();
    for (const Json& entry : json.AsArray()) {
        Keyframe key;
        // Time and value are a must. An entry such as [1, 5] keeps the tangents of a new Keyframe.
        ReadFloats(entry, {&key.time, &key.value, &key.inTangent, &key.outTangent}, 2);
        value.AddKey(key);
    }
}

Json WriteField(const Curve& value)
{
    Json::Array keys;
    // All four numbers are written, so reading them back doesn't lean on the default tangents.
    for (const Keyframe& key : value.keys)
        keys.emplace_back(Json::Array{key.time, key.value, key.inTangent, key.outTangent});
    return keys;
}

void ReadField(const Json& json, Gradient& value, FieldReader& reader)
{
    value.keys.clear();
    for (const Json& entry : json.AsArray()) {
        GradientKey& key = value.keys.emplace_back(ReadFloat(At(entry.AsArray(), 0)));
        ReadField(At(entry.AsArray(), 1), key.color, reader);
    }
    // Stable, so keys with the same time keep the document's order; swapping them would reverse a
    // hard edge between two colours.
    std::ranges::stable_sort(value.keys, {}, &GradientKey::time);
}

Json WriteField(const Gradient& value)
{
    Json::Array keys;
    for (const GradientKey& key : value.keys)
        keys.emplace_back(Json::Array{key.time, WriteField(key.color)});
    return keys;
}

void ReadField(const Json& json, DateTime& value, FieldReader&)
{
    value = Required(DateTime::Parse(json.AsString()), json, "a date");
}

} // namespace Engine

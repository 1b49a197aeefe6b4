/*
 * Reads authored objects from JSON by their reflected type, and makes further instances by copying
 * fields from an original rather than parsing again.
 */
#include "engine/animation/Prototype.h"

#include "engine/reflect/Fields.h"

namespace Engine {

std::shared_ptr<Object> Detail::ReadPrototype(const Json& json, const Type& base, FieldReader& reader)
{
    const Json& name = json.IsString() ? json : json["type"];
    const Type* type = name.IsNull() ? &base : FindType(name.AsString());
    if (!type || !type->IsA(base) || !type->CanCreate())
        throw FormatError("expected a kind of {}, found {}", base.Name(), name.Dump());

    Json::Members fields = json.IsString() ? Json::Members() : json.AsObject();
    // "type" picks the class and is no field of it, so ReadFields must not see it.
    std::erase_if(fields, [](const auto& field) { return field.first == "type"; });
    std::shared_ptr<Object> object = type->Create();
    ReadFields(std::move(fields), *type, CompleteObject(*object), reader);
    return object;
}

std::unique_ptr<Object> Detail::CopyObject(const Object& original, const Remapper* remapper)
{
    const Type& type = TypeOf(original);
    std::unique_ptr<Object> copy = type.Create();
    const Remapper none;
    CopyFields(type, CompleteObject(original), CompleteObject(*copy), remapper ? *remapper : none);
    // Runs last because a hook may build on copied fields, as TimelineTrack does for its clip
    // assets.
    RunAfterLoad(type, CompleteObject(*copy));
    return copy;
}

} // namespace Engine

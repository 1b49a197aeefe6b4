/*
 * Stores a class reference as its full name, and no type as an empty string, which reads back as
 * null.
 */
#include "ui/api/screens/SerializableType.h"

#include "engine/base/Json.h"

namespace Tavro {

void ReadField(const Json& json, SerializableType& value, FieldReader&)
{
    value.SetType(json.AsString().empty() ? nullptr : FindType(json.AsString()));
}

Json WriteField(const SerializableType& value)
{
    return Json(value.GetType() ? value.GetType()->FullName() : std::string());
}

} // namespace Tavro

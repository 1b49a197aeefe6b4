#pragma once

#include "engine/base/Guid.h"
#include "engine/base/Json.h"

namespace Engine {
class FieldReader;
}

namespace Tarrow {

/// An identifier that can be an authored field. It is random until one is given or loaded.
struct GUID {
    GUID();
    GUID(Guid value)
        : Value(value)
    {
    }

    static GUID NewGUID() { return {}; }

    operator Guid() const { return Value; }
    bool operator==(const GUID&) const = default;
    int GetHashCode() const;

    Guid Value;
};

/// {"m_serialiedGUID": <16 bytes in Base64>}. Any other length leaves the value as it was.
void ReadField(const Json& json, GUID& guid, FieldReader& reader);
Json WriteField(const GUID& guid);

} // namespace Tarrow

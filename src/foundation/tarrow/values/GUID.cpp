#include "foundation/tarrow/values/GUID.h"

#include "engine/base/ProcessWide.h"
#include "engine/base/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "foundation/tarrow/values/HashCode.h"

namespace Tarrow {
namespace {

/// A source of its own, so that each new effect does not move the game's draws on.
struct Source {
    Random random{SharedRandom().NextUInt64()};
};

ProcessWide<Source> s_source;

struct StoredGUID {
    static void Describe(TypeBuilder<StoredGUID>& type) { type.Field<&StoredGUID::bytes>("m_serialiedGUID"); }

    Bytes bytes;
};

/// The first three groups are stored little-endian.
void SwapByteOrder(Bytes& bytes)
{
    for (const auto& [first, end] : {std::pair(0, 4), std::pair(4, 6), std::pair(6, 8)})
        std::reverse(bytes.begin() + first, bytes.begin() + end);
}

} // namespace

GUID::GUID()
    : Value(Guid::New(s_source->random))
{
}

int GUID::GetHashCode() const
{
    return HashCode::Of(Value);
}

void ReadField(const Json& json, GUID& guid, FieldReader& reader)
{
    StoredGUID stored;
    ReadValue(json, stored, reader);
    if (stored.bytes.size() != guid.Value.bytes.size())
        return;
    SwapByteOrder(stored.bytes);
    std::ranges::copy(stored.bytes, guid.Value.bytes.begin());
}

Json WriteField(const GUID& guid)
{
    StoredGUID stored{Bytes(guid.Value.bytes.begin(), guid.Value.bytes.end())};
    SwapByteOrder(stored.bytes);
    return WriteValue(stored);
}

} // namespace Tarrow

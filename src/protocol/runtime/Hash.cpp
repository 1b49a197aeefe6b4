/*
 * Computes a message's 32-bit hash by walking its type's field table. GetHashCode mixes in every
 * container and every field that is set. HashOf reduces one value to 32 bits and calls back into
 * GetHashCode for a sub-message, while HashOfContainer combines the hashes of a list's or map's
 * elements.
 */
#include "protocol/runtime/FieldAccess.h"

namespace Protocol {

using namespace Detail;

namespace {

uint32_t Fold(uint64_t bits)
{
    // The shift binds tighter than the xor, so the high half is folded into the low one:
    // 0x100000002 gives 2 ^ 1 = 3.
    return static_cast<uint32_t>(bits ^ bits >> 32);
}

uint32_t HashOf(const Value& value)
{
    return WithStorage(value.kind, [&]<class T>(const T&) -> uint32_t {
        if constexpr (std::is_same_v<T, AnyMessage>) {
            return static_cast<uint32_t>(value.AsMessage().GetHashCode());
        } else if constexpr (std::is_same_v<T, Engine::Bytes>) {
            return Fold(std::hash<std::string_view>{}(Engine::AsText(value.Load<T>())));
        } else if constexpr (std::is_same_v<T, std::string>) {
            return Fold(std::hash<std::string_view>{}(value.Load<T>()));
        } else {
            using Bits =
                std::conditional_t<sizeof(T) == 8, uint64_t, std::conditional_t<sizeof(T) == 4, uint32_t, bool>>;
            // Negative zero equals zero, so it must hash like it.
            return value.Load<T>() == T{} ? 0 : Fold(value.Load<Bits>());
        }
    });
}

uint32_t HashOfContainer(const void* message, const FieldInfo& field)
{
    uint32_t hash = 0;
    ForEachElement(message, field, [&](Value key, Value value) {
        // Map entries are joined by xor, so their iteration order does not matter. List order
        // does: the integers 1, 2 give 33 and 2, 1 give 63.
        hash = field.shape == Shape::Map ? hash ^ (HashOf(key) * 31 + HashOf(value)) : hash * 31 + HashOf(value);
    });
    return hash;
}

} // namespace

int32_t MessageView::GetHashCode() const
{
    uint32_t hash = 1;
    // A oneof member also mixes in its field number, so that the same value held by two different
    // members hashes differently.
    for (const FieldInfo& field : m_type->fields) {
        if (IsContainer(field))
            hash ^= HashOfContainer(m_message, field);
        else if (IsSet(m_message, field))
            hash ^= HashOf(ValueOf(m_message, field)) ^ (field.shape == Shape::OneofMember ? field.number : 0);
    }
    return static_cast<int32_t>(hash);
}

} // namespace Protocol

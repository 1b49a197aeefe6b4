/*
 * Merges one message into another by walking the source's field table. Merge takes a copy of the
 * source and passes it to MergeFields, which leaves containers to their own merge function and
 * hands each set field to MergeValue. For a sub-message MergeValue comes back to MergeFields, one
 * level down.
 */
#include "protocol/runtime/FieldAccess.h"

namespace Protocol::Detail {
namespace {

void MergeValue(void* target, const Value& value, bool replaceMessage)
{
    WithStorage(value.kind, [&]<class T>(const T&) {
        T& member = MutableMember<T>(target, value.field);
        if constexpr (std::is_arithmetic_v<T>)
            std::memcpy(&member, value.address, sizeof member);
        else if constexpr (!std::is_same_v<T, AnyMessage>)
            member = value.Load<T>();
        else if (replaceMessage)
            member = AnyMessage(value.AsMessage());
        else
            MergeFields(member.Mutable(*value.field.messageType), value.AsMessage());
    });
}

} // namespace

void MergeFields(void* target, MessageView source)
{
    const void* from = source.Address();
    // A source field that is not set leaves the target's value as it was, so a merge cannot clear
    // a field.
    for (const FieldInfo& field : source.Type().fields) {
        if (IsContainer(field)) {
            field.container->merge(&MemberAt<std::byte>(target, field), &MemberAt<std::byte>(from, field));
        } else if (IsSet(from, field)) {
            // Only matters for message members: a replaced one loses all it held, a merged one
            // keeps the fields that the source leaves unset.
            const bool replace = field.shape == Shape::OneofMember && source.Type().mergeReplacesOneof;
            MergeValue(target, ValueOf(from, field), replace);
        }
    }
}

void Merge(void* target, MessageView source)
{
    // The source may be the target itself or a part of it, and would change while it is read.
    const AnyMessage copy(source);
    MergeFields(target, copy.View());
}

} // namespace Protocol::Detail

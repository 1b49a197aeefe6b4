/*
 * Lets callers inspect and build messages without knowing their classes. Reading walks the type's
 * field table and turns each field into a variant; wrapping searches the same kind of table for a
 * field that can hold the given message.
 */
#include "protocol/runtime/Fields.h"

#include "protocol/runtime/FieldAccess.h"

namespace Protocol {

using namespace Detail;

namespace {

decltype(Field::Value) ReadField(const void* message, const FieldInfo& field)
{
    using Result = decltype(Field::Value);
    // Must come before the typed read below, which would take a container's memory for a single
    // element and return an enumerator as its number.
    if (IsContainer(field) || field.kind == Kind::Enum)
        return FieldText(message, field);

    const Value value = ValueOf(message, field);
    return WithStorage(field.kind, [&]<class T>(const T&) -> Result {
        if constexpr (std::is_same_v<T, AnyMessage>)
            return value.address ? Result(value.AsMessage()) : Result();
        else if constexpr (std::is_same_v<T, Engine::Bytes>)
            return FieldText(message, field);
        else
            return value.Load<T>();
    });
}

bool HoldsOneMessage(const FieldInfo& field)
{
    // A list's kind is that of its elements, so the shape must be checked too.
    return field.kind == Kind::Message && !IsContainer(field);
}

} // namespace

std::vector<Field> FieldsOf(MessageView message)
{
    std::vector<Field> fields;
    // Names and sub-messages refer to the table and the source, so the message must outlive the
    // result.
    for (const FieldInfo& field : message.Type().fields)
        fields.push_back({field.name, ReadField(message.Address(), field)});
    return fields;
}

std::vector<const MessageType*> MemberTypesOf(const MessageType& type)
{
    std::vector<const MessageType*> types;
    for (const FieldInfo& field : type.fields) {
        if (HoldsOneMessage(field))
            types.push_back(field.messageType);
    }
    return types;
}

AnyMessage Wrap(const MessageType& wrapper, MessageView member)
{
    for (const FieldInfo& field : wrapper.fields) {
        if (!HoldsOneMessage(field) || field.messageType != &member.Type())
            continue;
        AnyMessage wrapped;
        // Stores a deep copy of the member, and in a oneof also makes this field the one that is
        // set.
        MutableMember<AnyMessage>(wrapped.Mutable(wrapper), field) = AnyMessage(member);
        return wrapped;
    }
    throw Engine::ArgumentError("{} has no field of type {}", wrapper.Name, member.Type().Name);
}

} // namespace Protocol

/*
 * Reads fields of any message class through its tables: the offset finds the memory, the kind
 * selects the storage type, and the shape tells oneof members and containers from single fields.
 */
#include "protocol/runtime/FieldAccess.h"

namespace Protocol::Detail {

Value ValueOf(const void* message, const FieldInfo& field)
{
    const void* address = WithStorage(field.kind, [&]<class T>(const T&) -> const void* {
        if (field.shape == Shape::OneofMember)
            return &MemberAt<Oneof>(message, field).Get<T>(field.number);
        return &MemberAt<T>(message, field);
    });
    // The member is an AnyMessage holder; the value is the message inside it, or null when absent.
    if (field.kind == Kind::Message)
        address = static_cast<const AnyMessage*>(address)->Address();
    return {field, field.kind, address};
}

bool IsSet(const void* message, const FieldInfo& field)
{
    // The case alone decides, so a oneof int32 set to 0 counts as set, while a single int32 of 0
    // does not.
    if (field.shape == Shape::OneofMember)
        return MemberAt<Oneof>(message, field).Case() == field.number;

    const Value value = ValueOf(message, field);
    if (field.kind == Kind::Message)
        return value.address != nullptr;
    return WithStorage(field.kind, [&]<class T>(const T& unset) { return value.Load<T>() != unset; });
}

void ForEachElement(const void* message, const FieldInfo& field, const std::function<void(Value, Value)>& action)
{
    struct Visitor final : ElementVisitor {
        void Visit(const void* key, const void* value) override
        {
            (*action)({*field, field->keyKind, key}, {*field, field->kind, value});
        }

        const FieldInfo* field;
        const std::function<void(Value, Value)>* action;
    } visitor;
    visitor.field = &field;
    visitor.action = &action;
    // Only the container's own functions know its type, so they get the raw address.
    field.container->forEach(&MemberAt<std::byte>(message, field), visitor);
}

} // namespace Protocol::Detail

/*
 * Renders messages as readable text. MessageView::ToString walks the field table and joins "name:
 * value" items in braces, taking each value from FieldText. That formats single values through
 * TextOf and containers element by element, and TextOf returns to ToString for sub-messages.
 */
#include "protocol/runtime/FieldAccess.h"

namespace Protocol {

using namespace Detail;

namespace {

std::string Quoted(std::string_view text)
{
    std::string quoted = "\"";
    for (const char letter : text) {
        if (letter == '"' || letter == '\\')
            quoted += '\\';
        // The cast keeps bytes from 0x80 up, as in UTF-8, from counting as negative and being
        // escaped. A newline becomes \x0a.
        if (static_cast<uint8_t>(letter) < ' ')
            quoted += fmt::format("\\x{:02x}", static_cast<int>(letter));
        else
            quoted += letter;
    }
    return quoted + '"';
}

std::string TextOf(const Value& value)
{
    // Must come before the storage dispatch, whose last branch would print an enumeration's number
    // instead of its name.
    if (value.kind == Kind::Enum)
        return Engine::Detail::EnumName(value.field.enumEntries(), value.Load<int32_t>());

    return WithStorage(value.kind, [&]<class T>(const T&) -> std::string {
        if constexpr (std::is_same_v<T, AnyMessage>)
            return value.AsMessage().ToString();
        else if constexpr (std::is_same_v<T, Engine::Bytes>)
            return fmt::format("<{} bytes>", value.Load<T>().size());
        else if constexpr (std::is_same_v<T, std::string>)
            return Quoted(value.Load<T>());
        else
            return fmt::to_string(value.Load<T>());
    });
}

void AppendItem(std::string& list, const std::string& item)
{
    list += list.empty() ? item : ", " + item;
}

bool IsShown(const void* message, const FieldInfo& field)
{
    if (!IsContainer(field))
        return IsSet(message, field);
    bool any = false;
    // A container counts as shown once it has at least one element, so empty lists and maps are
    // left out of the text.
    ForEachElement(message, field, [&](Value, Value) { any = true; });
    return any;
}

} // namespace

std::string Detail::FieldText(const void* message, const FieldInfo& field)
{
    if (!IsContainer(field))
        return TextOf(ValueOf(message, field));

    std::string items;
    ForEachElement(message, field, [&](Value key, Value value) {
        // A key without an address marks a list element. A map from 1 to "a" gives {1: "a"}, and a
        // list of 1 and 2 gives [1, 2].
        AppendItem(items, key.address ? TextOf(key) + ": " + TextOf(value) : TextOf(value));
    });
    return field.shape == Shape::Map ? '{' + items + '}' : '[' + items + ']';
}

std::string MessageView::ToString() const
{
    std::string items;
    for (const FieldInfo& field : m_type->fields) {
        if (IsShown(m_message, field))
            AppendItem(items, fmt::format("{}: {}", field.name, FieldText(m_message, field)));
    }
    return '{' + items + '}';
}

} // namespace Protocol

/*
 * Fills a message through protobuf reflection, so it works for a message type it was not compiled
 * against. Fill walks the descriptor and decides which fields get a value, FillField draws one
 * value for the field's C++ type, and the two call each other to go down into sub-messages until
 * the depth runs out. The draws all come from m_random in a fixed order, so one seed repeats the
 * same content, and an added or moved draw changes what follows it.
 */
#include "tests/protocol/RandomFiller.h"

#include <google/protobuf/text_format.h>

#include <set>

namespace Testing {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

namespace {

/// Reflection shows a map as a list of entries, and lets it hold a key twice.
bool LastKeyRepeats(const Message& message, const FieldDescriptor& map)
{
    const auto& access = *message.GetReflection();
    std::set<std::string> keys;
    for (int i = 0; i < access.FieldSize(message, &map); ++i) {
        std::string key;
        // Printing gives keys of different types one form that a set can compare; -1 is the index
        // for a field that is not repeated.
        google::protobuf::TextFormat::PrintFieldValueToString(access.GetRepeatedMessage(message, &map, i),
                                                              map.message_type()->map_key(), -1, &key);
        if (!keys.insert(key).second)
            return true;
    }
    return false;
}

} // namespace

void RandomFiller::Fill(Message& message, int depth)
{
    const auto& type = *message.GetDescriptor();
    for (int i = 0; i < type.field_count(); ++i) {
        const FieldDescriptor& field = *type.field(i);
        if (field.containing_oneof() || (field.message_type() && depth <= 0))
            continue;
        for (int count = field.is_repeated() ? Below(4) : Below(8) > 0; count > 0; --count)
            FillField(message, field, depth);
    }
    // Depth 0 leaves oneofs unset, scalar members too, since the member drawn may be a message and
    // would add a level.
    for (int i = 0; i < type.oneof_decl_count() && depth > 0; ++i) {
        const auto& oneof = *type.oneof_decl(i);
        FillField(message, *oneof.field(Below(oneof.field_count())), depth);
    }
}

void RandomFiller::FillField(Message& message, const FieldDescriptor& field, int depth)
{
    const auto& access = *message.GetReflection();
    const auto put = [&](auto set, auto add, auto value) {
        (access.*(field.is_repeated() ? add : set))(&message, &field, value);
    };

    using R = google::protobuf::Reflection;
    switch (field.cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
        return put(&R::SetInt32, &R::AddInt32, static_cast<int32_t>(Number()));
    case FieldDescriptor::CPPTYPE_INT64:
        return put(&R::SetInt64, &R::AddInt64, Number());
    case FieldDescriptor::CPPTYPE_UINT32:
        return put(&R::SetUInt32, &R::AddUInt32, static_cast<uint32_t>(Number()));
    case FieldDescriptor::CPPTYPE_UINT64:
        return put(&R::SetUInt64, &R::AddUInt64, static_cast<uint64_t>(Number()));
    case FieldDescriptor::CPPTYPE_DOUBLE:
        return put(&R::SetDouble, &R::AddDouble, static_cast<double>(Number()) / 7);
    case FieldDescriptor::CPPTYPE_FLOAT:
        return put(&R::SetFloat, &R::AddFloat, static_cast<float>(Number()) / 7);
    case FieldDescriptor::CPPTYPE_BOOL:
        return put(&R::SetBool, &R::AddBool, Below(4) > 0);
    case FieldDescriptor::CPPTYPE_ENUM:
        return put(&R::SetEnum, &R::AddEnum, field.enum_type()->value(Below(field.enum_type()->value_count())));
    case FieldDescriptor::CPPTYPE_STRING:
        return put(&R::SetString, &R::AddString, Text());
    case FieldDescriptor::CPPTYPE_MESSAGE:
        if (!field.is_repeated())
            return Fill(*access.MutableMessage(&message, &field), depth - 1);
        // A map entry is itself a message, so it keeps the depth and its value takes the step
        // down: at depth 1 the value is filled at depth 0, as a plain sub-message would be.
        Fill(*access.AddMessage(&message, &field), field.is_map() ? depth : depth - 1);
        // Checked after each append, so the repeat is the entry just added.
        if (field.is_map() && LastKeyRepeats(message, field))
            access.RemoveLast(&message, &field);
    }
}

int64_t RandomFiller::Number()
{
    // Three draws in four shift by 48 to 63 and keep 16 bits down to 1; the others shift by 0 to
    // 63 and reach the large values.
    const int shift = Below(4) == 0 ? Below(64) : 48 + Below(16);
    const uint64_t bits = m_random() >> shift;
    // The complement brings in negatives: 5 becomes -6.
    return static_cast<int64_t>(Below(16) == 0 ? ~bits : bits);
}

std::string RandomFiller::Text()
{
    std::string text(Below(32), ' ');
    for (char& letter : text)
        letter = static_cast<char>('a' + Below(26));
    return text;
}

} // namespace Testing

/*
 * Answers what a schema's parts are called in C++, which types they take and in which order they
 * are written. Names build on one another: a type's qualified name joins NamespaceOf and NameOf,
 * and the field type functions build on that, so a declaration and its uses agree. Custom options
 * are read from the unknown fields of a descriptor's options. The functions keep no state and
 * return strings or pointers to descriptors that protobuf owns.
 */
#include "tools/messagegen/Schema.h"

#include <fmt/format.h>
#include <google/protobuf/descriptor.pb.h>

#include <cctype>
#include <set>

namespace MessageGen {
namespace {

// The numbers of src/protocol/Options.proto. The generator does not link that schema, so they arrive unparsed.
constexpr int CPP_NAME = 50001;
constexpr int CPP_VALUE_NAME = 50002;
constexpr int MERGE_REPLACES_ONEOF = 50003;
constexpr int REQUEST_IDS = 50004;
constexpr int REQUEST = 50005;
constexpr int REPLY = 50006;

// Returns null if the part does not carry the option. The caller must read the field by its wire
// type: varint for MERGE_REPLACES_ONEOF and REQUEST_IDS, length-delimited for the names.
template <class Part>
const google::protobuf::UnknownField* FindOption(const Part& part, int number)
{
    const auto& options = part.options().unknown_fields();
    for (int i = 0; i < options.field_count(); ++i) {
        if (options.field(i).number() == number)
            return &options.field(i);
    }
    return nullptr;
}

// Raises the first letter of each word and leaves the others as they are: "loot_items" gives
// "LootItems" and "itemID" gives "ItemID".
std::string PascalCase(std::string_view snakeCase)
{
    std::string name;
    bool startsWord = true;
    for (const char letter : snakeCase) {
        if (letter != '_')
            name += startsWord ? static_cast<char>(std::toupper(letter)) : letter;
        startsWord = letter == '_';
    }
    return name;
}

/// The library's own `Any` and `Empty` get classes beside the run time, clear of the library's namespace.
bool IsWellKnown(const FileDescriptor& file)
{
    return file.package() == "google.protobuf";
}

// Calls itself through NameOf for the containing message, so Inner within Middle within Outer
// becomes Outer_Middle_Inner.
template <class Type>
std::string FlatName(const Type& type)
{
    return type.containing_type() ? NameOf(*type.containing_type()) + "_" + type.name() : type.name();
}

// Descriptors offer a count and an accessor by index; this turns the two into a vector for range
// loops, in the order of the schema.
template <class Parent, class Child>
std::vector<const Child*> Children(const Parent& parent, int count, const Child* (Parent::*at)(int) const)
{
    std::vector<const Child*> children;
    for (int i = 0; i < count; ++i)
        children.push_back((parent.*at)(i));
    return children;
}

// Walks depth first: the messages that the fields hold, then the message itself, then nested ones
// not yet reached.
void AddInOrder(const Descriptor& message, std::set<const Descriptor*>& seen, std::vector<const Descriptor*>& ordered)
{
    // Marked before the descent, which ends cycles. If A and B hold each other, a walk from A goes
    // to B, finds A already seen, and so writes B before A.
    if (!seen.insert(&message).second)
        return;
    for (const FieldDescriptor* field : FieldsOf(message)) {
        // Messages of other files arrive by include. A map field leads to its entry message, whose
        // value field is followed in turn.
        if (IsMessage(*field) && field->message_type()->file() == message.file())
            AddInOrder(*field->message_type(), seen, ordered);
    }
    // Map entries are walked for the sake of their value type but get no class.
    if (!message.options().map_entry())
        ordered.push_back(&message);
    for (int i = 0; i < message.nested_type_count(); ++i)
        AddInOrder(*message.nested_type(i), seen, ordered);
}

} // namespace

std::string StemOf(const FileDescriptor& file)
{
    const std::string stem = file.name().substr(0, file.name().rfind('.'));
    // "google/protobuf/any.proto" becomes "protocol/Any". Without a slash, rfind gives npos, and
    // adding 1 wraps to 0, which keeps the whole stem.
    return IsWellKnown(file) ? "protocol/" + PascalCase(stem.substr(stem.rfind('/') + 1)) : stem;
}

std::string NamespaceOf(const FileDescriptor& file)
{
    // Has to go together with the path that StemOf gives these files.
    if (IsWellKnown(file))
        return "Protocol";
    std::string name;
    for (const char letter : file.package())
        name += letter == '.' ? "::" : std::string(1, letter);
    return name;
}

bool MergeReplacesOneof(const FileDescriptor& file)
{
    const auto* option = FindOption(file, MERGE_REPLACES_ONEOF);
    // A missing option and one set to false mean the same.
    return option && option->varint() != 0;
}

bool HoldsRequestIds(const EnumDescriptor& type)
{
    const auto* option = FindOption(type, REQUEST_IDS);
    return option && option->varint() != 0;
}

std::optional<std::string> RequestOptionOf(const EnumValueDescriptor& id)
{
    const auto* option = FindOption(id, REQUEST);
    // Absence stays distinct from an empty name, as PairByOptions treats an id with just one of
    // the options as an error.
    return option ? std::optional(option->length_delimited()) : std::nullopt;
}

std::optional<std::string> ReplyOptionOf(const EnumValueDescriptor& id)
{
    const auto* option = FindOption(id, REPLY);
    return option ? std::optional(option->length_delimited()) : std::nullopt;
}

std::string NameOf(const Descriptor& message)
{
    return FlatName(message);
}

std::string NameOf(const EnumDescriptor& type)
{
    return FlatName(type);
}

std::string NameOf(const EnumValueDescriptor& value)
{
    const auto* option = FindOption(value, CPP_VALUE_NAME);
    // Without the option the schema's spelling is kept unchanged, unlike for fields, which go
    // through PascalCase.
    return option ? option->length_delimited() : value.name();
}

std::string NameOf(const FieldDescriptor& field)
{
    const auto* option = FindOption(field, CPP_NAME);
    return option ? option->length_delimited() : PascalCase(field.name());
}

std::string NameOf(const OneofDescriptor& oneof)
{
    return PascalCase(oneof.name());
}

std::string MemberOf(const FieldDescriptor& field)
{
    // Fields of one oneof all give the same member.
    return field.containing_oneof() ? MemberOf(*field.containing_oneof()) : NameOf(field);
}

std::string MemberOf(const OneofDescriptor& oneof)
{
    std::string name = NameOf(oneof);
    // Lowers the first letter alone: "loot_kind" becomes "LootKind" and then "m_lootKind".
    name[0] = static_cast<char>(std::tolower(name[0]));
    return "m_" + name;
}

// Ignores repetition. For a map field it would name the entry message, which has no class, so
// callers handle maps first or ask about the entry's key and value.
std::string ValueTypeOf(const FieldDescriptor& field)
{
    switch (field.cpp_type()) {
    case FieldDescriptor::CPPTYPE_MESSAGE:
        return QualifiedNameOf(*field.message_type());
    case FieldDescriptor::CPPTYPE_ENUM:
        return QualifiedNameOf(*field.enum_type());
    case FieldDescriptor::CPPTYPE_STRING:
        // Protobuf gives text and bytes the same C++ type, so the schema type has to tell them
        // apart.
        return field.type() == FieldDescriptor::TYPE_BYTES ? "::Engine::Bytes" : "std::string";
    case FieldDescriptor::CPPTYPE_BOOL:
    case FieldDescriptor::CPPTYPE_FLOAT:
    case FieldDescriptor::CPPTYPE_DOUBLE:
        return field.cpp_type_name();
    default:
        // What remains are the integers, whose protobuf names lack the ending: "uint64" gives
        // "uint64_t".
        return fmt::format("{}_t", field.cpp_type_name());
    }
}

std::string MemberTypeOf(const FieldDescriptor& field)
{
    // Must be tested before is_repeated, which is true of maps as well. A map from string to int32
    // gives ::Engine::OrderedMap<std::string, int32_t>.
    if (field.is_map()) {
        const Descriptor& entry = *field.message_type();
        return fmt::format("::Engine::OrderedMap<{}, {}>", ValueTypeOf(*entry.map_key()),
                           ValueTypeOf(*entry.map_value()));
    }
    if (field.is_repeated())
        return fmt::format("std::vector<{}>", ValueTypeOf(field));
    // A single message can be absent, hence the Optional; a single scalar or string is held
    // directly.
    return IsMessage(field) ? fmt::format("::Protocol::Optional<{}>", ValueTypeOf(field)) : ValueTypeOf(field);
}

std::string GetterTypeOf(const FieldDescriptor& field)
{
    if (IsMessage(field))
        return fmt::format("::Protocol::OptionalView<{}>", ValueTypeOf(field));
    // Scalars are returned by value, strings and bytes by reference to avoid a copy.
    return IsScalar(field) ? ValueTypeOf(field) : fmt::format("const {}&", ValueTypeOf(field));
}

std::vector<const Descriptor*> MessagesOf(const FileDescriptor& file)
{
    std::set<const Descriptor*> seen;
    std::vector<const Descriptor*> ordered;
    for (int i = 0; i < file.message_type_count(); ++i)
        AddInOrder(*file.message_type(i), seen, ordered);
    return ordered;
}

std::vector<const EnumDescriptor*> EnumsOf(const FileDescriptor& file)
{
    // Top-level enumerations come first, then those nested in messages at any depth, since
    // MessagesOf lists nested messages too.
    auto enums = Children(file, file.enum_type_count(), &FileDescriptor::enum_type);
    for (const Descriptor* message : MessagesOf(file)) {
        for (int i = 0; i < message->enum_type_count(); ++i)
            enums.push_back(message->enum_type(i));
    }
    return enums;
}

// Includes the fields of oneofs; WriteMessage sorts them out by containing_oneof.
std::vector<const FieldDescriptor*> FieldsOf(const Descriptor& message)
{
    return Children(message, message.field_count(), &Descriptor::field);
}

std::vector<const FieldDescriptor*> FieldsOf(const OneofDescriptor& oneof)
{
    return Children(oneof, oneof.field_count(), &OneofDescriptor::field);
}

std::vector<const OneofDescriptor*> OneofsOf(const Descriptor& message)
{
    return Children(message, message.oneof_decl_count(), &Descriptor::oneof_decl);
}

} // namespace MessageGen

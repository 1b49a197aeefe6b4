/*
 * Writes two headers for a schema: a forward header with declarations and action traits, and a
 * full header that includes it and defines the types. The Write functions append to one Code in
 * the order of the output, so the order of calls is the order of declarations. Names and types
 * come from the functions of Schema.h, which keeps both headers in agreement. The texts are fmt
 * formats, where a doubled brace stands for a single one.
 */
#include "tools/messagegen/Actions.h"
#include "tools/messagegen/Code.h"
#include "tools/messagegen/Output.h"

#include <set>

namespace MessageGen {
namespace {

/// Only what the fields need, whatever else the schema imports.
std::set<std::string> IncludesOf(const FileDescriptor& file)
{
    const auto messages = MessagesOf(file);
    // Stems go in without an ending; HeaderText adds it. The set drops repeats and sorts, so the
    // output does not depend on the order of the fields.
    std::set<std::string> includes{messages.empty() ? "engine/base/Enum" : "protocol/runtime/Message"};
    for (const Descriptor* message : messages) {
        for (const FieldDescriptor* field : FieldsOf(*message)) {
            if (field->is_map()) {
                includes.insert("engine/base/OrderedMap");
                // The generated entry message has no class, so the checks below look at the map's
                // value instead. A key needs no include, as protobuf allows neither messages nor
                // enumerations there.
                field = field->message_type()->map_value();
            }
            if (field->message_type())
                includes.insert(StemOf(*field->message_type()->file()));
            if (field->enum_type())
                includes.insert(StemOf(*field->enum_type()->file()));
        }
    }
    // Fields whose types live in this same file added its own stem, and the header must not
    // include itself.
    includes.erase(StemOf(file));
    return includes;
}

void WriteEnum(Code& code, const EnumDescriptor& type)
{
    // The underlying type has to match the declaration in the forward header, or the two would not
    // compile together.
    code.Line("\nenum class {} : int32_t {{", NameOf(type));
    for (int i = 0; i < type.value_count(); ++i)
        code.Line("    {} = {},", NameOf(*type.value(i)), type.value(i)->number());
    code.Line("}};");
    code.Line("std::span<const ::Engine::EnumEntry> EnumTable({});", NameOf(type));
}

// Nested types are written beside their message under flat names, and these aliases keep the
// nested spelling usable: for Loot with a nested Item in package A, Loot::Types::Item stands for
// ::A::Loot_Item.
void WriteNestedTypes(Code& code, const Descriptor& message)
{
    std::vector<std::string> aliases;
    const auto add = [&](const auto& type) { aliases.push_back(type.name() + " = " + QualifiedNameOf(type)); };
    for (int i = 0; i < message.enum_type_count(); ++i)
        add(*message.enum_type(i));
    for (int i = 0; i < message.nested_type_count(); ++i) {
        // Only the entry messages that protobuf makes for map fields have a map key; they get no
        // class that an alias could name.
        if (!message.nested_type(i)->map_key())
            add(*message.nested_type(i));
    }
    if (aliases.empty())
        return;

    code.Line("    struct Types {{");
    for (const std::string& alias : aliases)
        code.Line("        using {};", alias);
    code.Line("    }};\n");
}

// The fields of a oneof share one data member and are reached through methods. A oneof loot_kind
// gives the enumeration LootKindOneofCase, the methods LootKindCase and ClearLootKind, and the
// member m_lootKind.
void WriteOneof(Code& code, const OneofDescriptor& oneof)
{
    const std::string name = NameOf(oneof);
    code.Line("\n    enum class {}OneofCase : int32_t {{", name);
    // Field numbers start at 1, so 0 is free for the unset state and Case() can be cast without a
    // table.
    code.Line("        None = 0,");
    for (const FieldDescriptor* field : FieldsOf(oneof))
        code.Line("        {} = {},", NameOf(*field), field->number());
    code.Line("    }};");
    // The enumeration is a member of the struct, so a friend declaration is what lets
    // argument-dependent lookup find its table.
    code.Line("    friend std::span<const ::Engine::EnumEntry> EnumTable({}OneofCase);", name);
    code.Line("    {0}OneofCase {0}Case() const {{ return {0}OneofCase({1}.Case()); }}", name, MemberOf(oneof));
    code.Line("    void Clear{}() {{ {}.Clear(); }}", name, MemberOf(oneof));

    for (const FieldDescriptor* field : FieldsOf(oneof)) {
        code.Line("    {} {}() const;", GetterTypeOf(*field), NameOf(*field));
        code.Line("    void Set{}({} value);", NameOf(*field), ValueTypeOf(*field));
        if (IsMessage(*field))
            code.Line("    {}& Mutable{}();", ValueTypeOf(*field), NameOf(*field));
    }
    code.Line("    ::Protocol::Detail::Oneof {}; // Public only so that the message is an aggregate.", MemberOf(oneof));
}

void WriteMessage(Code& code, const Descriptor& message)
{
    code.Line("\nstruct {0} final : ::Protocol::MessageBase<{0}> {{", NameOf(message));
    WriteNestedTypes(code, message);
    for (const FieldDescriptor* field : FieldsOf(message)) {
        // Scalars would otherwise be left indeterminate by default initialization. A single int32
        // field item_count becomes "int32_t ItemCount{};", while a repeated one becomes a
        // std::vector, which starts empty by itself.
        const bool needsZero = IsScalar(*field) && !field->is_repeated();
        if (!field->containing_oneof())
            code.Line("    {} {}{};", MemberTypeOf(*field), NameOf(*field), needsZero ? "{}" : "");
    }
    for (const OneofDescriptor* oneof : OneofsOf(message))
        WriteOneof(code, *oneof);

    code.Line("");
    // Covers the members of oneofs too, although they have no data member of their own.
    for (const FieldDescriptor* field : FieldsOf(message))
        code.Line("    static constexpr int {}FieldNumber = {};", NameOf(*field), field->number());
    code.Line("    static const ::Protocol::MessageType TYPE;");
    code.Line("    bool operator==(const {}& other) const;", QualifiedNameOf(message));
    code.Line("}};");
}

/// Declares what the traits name from other files, so that the header includes nothing but the traits' template.
void WriteForeignDeclarations(Code& code, const FileDescriptor& file, const std::vector<ActionPair>& actions)
{
    // A set, because many ids share one enumeration and several may share a reply.
    std::set<std::string> lines;
    const auto declare = [&](const FileDescriptor& owner, const std::string& declaration) {
        const std::string space = NamespaceOf(owner);
        // Types of this file were already declared by ForwardHeaderText.
        if (&owner != &file)
            lines.insert(space.empty() ? declaration : fmt::format("namespace {} {{ {} }}", space, declaration));
    };
    // The request needs no declaration here: PairActions groups the pairs by the request's file,
    // so it is one of this file's own messages.
    for (const ActionPair& action : actions) {
        declare(*action.id->file(), fmt::format("enum class {} : int32_t;", NameOf(*action.id->type())));
        declare(*action.reply->file(), fmt::format("struct {};", NameOf(*action.reply)));
    }
    if (!lines.empty())
        code.Line("");
    for (const std::string& line : lines)
        code.Line("{}", line);
}

void WriteActions(Code& code, const FileDescriptor& file, const std::vector<ActionPair>& actions)
{
    if (actions.empty())
        return;
    // Must come before the Protocol namespace is opened, since these lines open namespaces of
    // their own.
    WriteForeignDeclarations(code, file, actions);
    code.OpenNamespace("Protocol");
    for (const ActionPair& action : actions) {
        code.Line("\ntemplate <>");
        // The id is written as a cast from its number, as in ActionTraits<::A::Ids(12)>, because a
        // mere declaration of the enumeration does not make its enumerators known. The name
        // follows as a comment for readers.
        code.Line("struct ActionTraits<{}({})> {{ // {}", QualifiedNameOf(*action.id->type()), action.id->number(),
                  action.id->name());
        code.Line("    using Request = {};", QualifiedNameOf(*action.request));
        code.Line("    using Reply = {};", QualifiedNameOf(*action.reply));
        code.Line("}};");
    }
    code.CloseNamespace("Protocol");
}

} // namespace

std::string ForwardHeaderText(const FileDescriptor& file, const std::vector<ActionPair>& actions)
{
    Code code(file.name());
    code.Line("#pragma once\n");
    // Tests the same condition as WriteActions, so the template is included exactly when
    // specializations follow.
    if (!actions.empty())
        code.Line("#include \"protocol/runtime/ActionTraits.h\"\n");
    code.Line("#include <cstdint>");
    const auto enums = EnumsOf(file);
    // Each enumeration's name table is declared with it, so that a file that sees only the declaration still names
    // the values, and every file finds them the same way (Engine::EnumEntries would otherwise differ between files).
    if (!enums.empty())
        code.Line("#include <span>\n\nnamespace Engine {{\nstruct EnumEntry;\n}}");

    code.OpenNamespace(NamespaceOf(file));
    code.Line("");
    for (const EnumDescriptor* type : enums) {
        code.Line("enum class {} : int32_t;", NameOf(*type));
        code.Line("std::span<const ::Engine::EnumEntry> EnumTable({});", NameOf(*type));
    }
    for (const Descriptor* message : MessagesOf(file))
        code.Line("struct {};", NameOf(*message));
    code.CloseNamespace(NamespaceOf(file));
    // Comes after the file's namespace is closed, as the traits are specialized in Protocol, and
    // after the declarations above, which they refer to.
    WriteActions(code, file, actions);
    return code.Text();
}

std::string HeaderText(const FileDescriptor& file)
{
    Code code(file.name());
    code.Line("#pragma once\n");
    // Declares all of the file's messages up front, so a definition may name one that is written
    // later, as happens with cycles and aliases.
    code.Line("#include \"{}\"", ForwardHeaderOf(file));
    for (const std::string& stem : IncludesOf(file))
        code.Line("#include \"{}.h\"", stem);

    code.OpenNamespace(NamespaceOf(file));
    for (const EnumDescriptor* type : EnumsOf(file))
        WriteEnum(code, *type);
    // MessagesOf puts a message after those it holds where it can, and the order must be kept for
    // members that need a complete type.
    for (const Descriptor* message : MessagesOf(file))
        WriteMessage(code, *message);
    code.CloseNamespace(NamespaceOf(file));
    return code.Text();
}

} // namespace MessageGen

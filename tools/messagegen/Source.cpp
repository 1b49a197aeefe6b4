#include "tools/messagegen/Code.h"
#include "tools/messagegen/Output.h"

#include <google/protobuf/wire_format.h>

#include <algorithm>
#include <cctype>

namespace MessageGen {
namespace {

using google::protobuf::internal::WireFormat;
using google::protobuf::internal::WireFormatLite;

uint32_t ValueTag(const FieldDescriptor& field)
{
    return WireFormatLite::MakeTag(field.number(), WireFormat::WireTypeForFieldType(field.type()));
}

uint32_t PackedTag(const FieldDescriptor& field)
{
    return WireFormatLite::MakeTag(field.number(), WireFormatLite::WIRETYPE_LENGTH_DELIMITED);
}

std::string EncodingOf(const FieldDescriptor& field)
{
    if (field.is_map())
        return EncodingOf(*field.message_type()->map_key()) + ", " + EncodingOf(*field.message_type()->map_value());
    const std::string_view type = field.type_name();
    if (type.starts_with("sint"))
        return "Encoding::ZigZag";
    return type.find("fixed") != std::string_view::npos ? "Encoding::Fixed" : "Encoding::Plain";
}

/// The name of a function of Wire.h, with the template arguments that this field needs.
std::string Call(std::string_view function, const FieldDescriptor& field)
{
    const std::string encoding = EncodingOf(field);
    return encoding == "Encoding::Plain" ? std::string(function) : fmt::format("{}<{}>", function, encoding);
}

std::string KindOf(const FieldDescriptor& field)
{
    // By FieldDescriptor::CppType.
    static constexpr const char* KINDS[] = {"",      "Int32", "Int64", "UInt32", "UInt64", "Double",
                                            "Float", "Bool",  "Enum",  "String", "Message"};
    return field.type() == FieldDescriptor::TYPE_BYTES ? "Bytes" : KINDS[field.cpp_type()];
}

/// "m_type.Get<int32_t>(3)"
std::string OneofAccess(std::string_view operation, const FieldDescriptor& field)
{
    const std::string stored = IsMessage(field)    ? "::Protocol::AnyMessage"
                               : field.enum_type() ? "int32_t"
                                                   : ValueTypeOf(field);
    return fmt::format("{}.{}<{}>({})", MemberOf(field), operation, stored, field.number());
}

std::string IndexNameOf(const FileDescriptor& file)
{
    std::string name = "TypesOf_" + StemOf(file);
    std::ranges::replace_if(name, [](char letter) { return !std::isalnum(letter); }, '_');
    return name;
}

using EnumRows = std::vector<std::pair<int, std::string>>;

void WriteEnumTable(Code& code, const std::string& type, const EnumRows& rows)
{
    code.Line("\nstd::span<const ::Engine::EnumEntry> EnumTable({})\n{{", type);
    code.Line("    static constexpr ::Engine::EnumEntry ENTRIES[] = {{");
    for (const auto& [number, name] : rows)
        code.Line("        {{{}, \"{}\"}},", number, name);
    code.Line("    }};\n    return ENTRIES;\n}}");
}

void WriteEnum(Code& code, const EnumDescriptor& type)
{
    EnumRows rows;
    for (int i = 0; i < type.value_count(); ++i)
        rows.emplace_back(type.value(i)->number(), NameOf(*type.value(i)));
    WriteEnumTable(code, NameOf(type), rows);
}

void WriteAccessors(Code& code, const FieldDescriptor& field)
{
    const std::string owner = NameOf(*field.containing_type());
    const std::string name = NameOf(field);
    const std::string type = ValueTypeOf(field);
    std::string read = OneofAccess("Get", field);
    std::string written = "std::move(value)";
    if (IsMessage(field)) {
        read = fmt::format("{}({}.Address())", GetterTypeOf(field), read);
        code.Line("auto {0}::Mutable{1}() -> {2}& {{ return *static_cast<{2}*>({3}.Mutable({2}::TYPE)); }}", owner,
                  name, type, OneofAccess("Mutable", field));
    } else if (field.enum_type()) {
        read = fmt::format("{}({})", type, read);
        written = "int32_t(value)";
    }
    code.Line("auto {}::{}() const -> {} {{ return {}; }}", owner, name, GetterTypeOf(field), read);
    code.Line("void {}::Set{}({} value) {{ {} = {}; }}", owner, name, type, OneofAccess("Mutable", field), written);
}

void WriteOneof(Code& code, const OneofDescriptor& oneof)
{
    EnumRows rows{{0, "None"}};
    for (const FieldDescriptor* field : FieldsOf(oneof))
        rows.emplace_back(field->number(), NameOf(*field));
    WriteEnumTable(code, fmt::format("{}::{}OneofCase", NameOf(*oneof.containing_type()), NameOf(oneof)), rows);
    for (const FieldDescriptor* field : FieldsOf(oneof))
        WriteAccessors(code, *field);
}

void WriteEquality(Code& code, const Descriptor& message)
{
    code.Line("\nbool {}::operator==([[maybe_unused]] const {}& other) const\n{{", NameOf(message),
              QualifiedNameOf(message));
    // A message equals itself even when it holds a NaN.
    code.Line("    return this == &other || (true");
    for (const FieldDescriptor* field : FieldsOf(message)) {
        if (!field->containing_oneof() || field->index_in_oneof() == 0)
            code.Line("        && {0} == other.{0}", MemberOf(*field));
    }
    code.Line("    );\n}}");
}

std::string ReadStatement(const FieldDescriptor& field)
{
    if (field.is_repeated())
        return fmt::format("{}(in, m.{})", Call(field.is_map() ? "ReadEntry" : "ReadElement", field), NameOf(field));

    const std::string member = field.containing_oneof() ? OneofAccess("Mutable", field)
                                                        : NameOf(field) + (IsMessage(field) ? ".Erased()" : "");
    if (IsMessage(field))
        return fmt::format("in.Nested({}::TYPE, m.{})", ValueTypeOf(field), member);
    return fmt::format("{}(in, m.{})", Call("Read", field), member);
}

void WriteDecode(Code& code, const Descriptor& message)
{
    code.Line("\nvoid Decode{}(void* message, Reader& in)\n{{", NameOf(message));
    code.Line("    [[maybe_unused]] auto& m = *static_cast<{}*>(message);", QualifiedNameOf(message));
    code.Line("    while (const uint32_t tag = in.NextTag()) {{");
    code.Line("        switch (tag) {{");
    for (const FieldDescriptor* field : FieldsOf(message)) {
        code.Line("        case {}: {}; break;", ValueTag(*field), ReadStatement(*field));
        if (field->is_packable()) {
            code.Line("        case {}: {}(in, m.{}); break;", PackedTag(*field), Call("ReadPacked", *field),
                      NameOf(*field));
        }
    }
    code.Line("        default: in.Skip(tag);\n        }}\n    }}\n}}");
}

std::string PutStatement(const FieldDescriptor& field)
{
    const auto put = [&](std::string_view function, uint32_t tag, const std::string& member) {
        return fmt::format("{}(out, {}, m.{})", Call(function, field), tag, member);
    };
    if (field.containing_oneof())
        return put("Put", ValueTag(field), OneofAccess("Get", field));
    if (field.is_packed())
        return put("PutPacked", PackedTag(field), NameOf(field));
    if (field.is_repeated())
        return put(field.is_map() ? "PutEntries" : "PutEach", ValueTag(field), NameOf(field));
    return put("PutIfSet", ValueTag(field), NameOf(field) + (IsMessage(field) ? ".Erased()" : ""));
}

void WriteEncode(Code& code, const Descriptor& message)
{
    code.Line("\ntemplate <class Out>");
    code.Line("void Encode{}(const void* message, [[maybe_unused]] Out& out)\n{{", NameOf(message));
    code.Line("    [[maybe_unused]] const auto& m = *static_cast<const {}*>(message);", QualifiedNameOf(message));

    auto fields = FieldsOf(message);
    std::ranges::sort(fields, {}, &FieldDescriptor::number);
    for (auto next = fields.begin(); next != fields.end();) {
        const OneofDescriptor* oneof = (*next)->containing_oneof();
        if (!oneof) {
            code.Line("    {};", PutStatement(**next++));
            continue;
        }
        // One switch for each run of members that no other field interrupts keeps the order of numbers.
        code.Line("    switch (m.{}.Case()) {{", MemberOf(*oneof));
        for (; next != fields.end() && (*next)->containing_oneof() == oneof; ++next)
            code.Line("    case {}: {}; break;", (*next)->number(), PutStatement(**next));
        code.Line("    }}");
    }
    code.Line("}}");
}

std::string FieldRow(const FieldDescriptor& field)
{
    const FieldDescriptor& key = field.is_map() ? *field.message_type()->map_key() : field;
    const FieldDescriptor& value = field.is_map() ? *field.message_type()->map_value() : field;

    std::string shape = field.containing_oneof() ? "OneofMember" : "Single";
    std::string container = "nullptr";
    if (field.is_map()) {
        shape = "Map";
        container = fmt::format("&MapOps<{}>::OPS", MemberTypeOf(field));
    } else if (field.is_repeated()) {
        shape = "List";
        container = fmt::format("&ListOps<{}>::OPS", ValueTypeOf(field));
    }
    return fmt::format("{{\"{}\", {}, offsetof({}, {}), Shape::{}, Kind::{}, Kind::{}, {}, {}, {}}}", NameOf(field),
                       field.number(), QualifiedNameOf(*field.containing_type()), MemberOf(field), shape, KindOf(value),
                       KindOf(key), IsMessage(value) ? fmt::format("&{}::TYPE", ValueTypeOf(value)) : "nullptr",
                       value.enum_type() ? fmt::format("::Engine::EnumEntries<{}>", ValueTypeOf(value)) : "nullptr",
                       container);
}

void WriteFieldTable(Code& code, const Descriptor& message)
{
    if (message.field_count() == 0)
        return;
    code.Line("\nconstexpr FieldInfo FieldsOf{}[] = {{", NameOf(message));
    for (const FieldDescriptor* field : FieldsOf(message))
        code.Line("    {},", FieldRow(*field));
    code.Line("}};");
}

void WriteType(Code& code, const Descriptor& message)
{
    const std::string name = NameOf(message);
    const std::string detail = "::Protocol::Detail::";
    code.Line("\nconstinit const ::Protocol::MessageType {}::TYPE{{", name);
    code.Line("    \"{}\", \"{}\", {}, {},", message.name(), message.full_name(),
              message.field_count() > 0 ? detail + "FieldsOf" + name : "{}", MergeReplacesOneof(*message.file()));
    for (const char* operation : {"Create", "Clone", "Destroy", "Equals"})
        code.Line("    {}Lifetime<{}>::{},", detail, QualifiedNameOf(message), operation);
    code.Line("    {0}Decode{1}, {0}Encode{1}, {0}Encode{1},\n}};", detail, name);
}

void WriteIndexEntry(Code& code, const FileDescriptor& file)
{
    code.Line("\nstd::initializer_list<const MessageType*> {}()\n{{", IndexNameOf(file));
    code.Line("    static constexpr std::initializer_list<const MessageType*> TYPES = {{");
    for (const Descriptor* message : MessagesOf(file))
        code.Line("        &{}::TYPE,", QualifiedNameOf(*message));
    code.Line("    }};\n    return TYPES;\n}}");
}

} // namespace

std::string SourceText(const FileDescriptor& file)
{
    const auto messages = MessagesOf(file);
    Code code(file.name());
    code.Line("#include \"{}.h\"\n", StemOf(file));
    code.Line("#include \"protocol/runtime/FieldInfo.h\"");
    code.Line("#include \"protocol/runtime/Wire.h\"");

    code.OpenNamespace("Protocol::Detail");
    code.Line("namespace {{");
    for (const Descriptor* message : messages) {
        WriteDecode(code, *message);
        WriteEncode(code, *message);
        WriteFieldTable(code, *message);
    }
    code.Line("\n}} // namespace");
    WriteIndexEntry(code, file);
    code.CloseNamespace("Protocol::Detail");

    code.OpenNamespace(NamespaceOf(file));
    for (const EnumDescriptor* type : EnumsOf(file))
        WriteEnum(code, *type);
    for (const Descriptor* message : messages) {
        WriteType(code, *message);
        WriteEquality(code, *message);
        for (const OneofDescriptor* oneof : OneofsOf(*message))
            WriteOneof(code, *oneof);
    }
    code.CloseNamespace(NamespaceOf(file));
    return code.Text();
}

std::string IndexText(const std::vector<const FileDescriptor*>& files)
{
    Code code("all schemas");
    code.Line("#include \"protocol/runtime/MessageType.h\"\n\n#include <vector>");
    code.OpenNamespace("Protocol::Detail");
    for (const FileDescriptor* file : files)
        code.Line("std::initializer_list<const MessageType*> {}();", IndexNameOf(*file));
    code.CloseNamespace("Protocol::Detail");

    code.Line("\nstd::span<const Protocol::MessageType* const> Protocol::AllMessageTypes()\n{{");
    code.Line("    static const auto ALL = [] {{");
    code.Line("        std::vector<const MessageType*> all;");
    code.Line("        for (const auto typesOf : {{");
    for (const FileDescriptor* file : files)
        code.Line("            Detail::{},", IndexNameOf(*file));
    code.Line("        }})\n            all.insert(all.end(), typesOf());");
    code.Line("        return all;\n    }}();\n    return ALL;\n}}");
    return code.Text();
}

} // namespace MessageGen

#pragma once

// What a schema's parts are called in C++, and in which order they are written.

#include <google/protobuf/descriptor.h>

#include <optional>
#include <string>
#include <vector>

namespace MessageGen {

using google::protobuf::Descriptor;
using google::protobuf::EnumDescriptor;
using google::protobuf::EnumValueDescriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::FileDescriptor;
using google::protobuf::OneofDescriptor;

/// "protocol/common/Loot": the generated files' path without an ending.
std::string StemOf(const FileDescriptor& file);
/// "protocol/common/LootFwd.h"
inline std::string ForwardHeaderOf(const FileDescriptor& file)
{
    return StemOf(file) + "Fwd.h";
}
/// "A::B", or nothing for a file without a package.
std::string NamespaceOf(const FileDescriptor& file);
bool MergeReplacesOneof(const FileDescriptor& file);
/// Whether the enumeration's values are ids under which requests are sent.
bool HoldsRequestIds(const EnumDescriptor& type);
/// The class names that an id's options give its messages.
std::optional<std::string> RequestOptionOf(const EnumValueDescriptor& id);
std::optional<std::string> ReplyOptionOf(const EnumValueDescriptor& id);

/// The name within the namespace. Nested types stand beside their message as `Outer_Inner`.
std::string NameOf(const Descriptor& message);
std::string NameOf(const EnumDescriptor& type);
std::string NameOf(const EnumValueDescriptor& value);
std::string NameOf(const FieldDescriptor& field);
std::string NameOf(const OneofDescriptor& oneof);

template <class Type>
std::string QualifiedNameOf(const Type& type)
{
    const std::string space = NamespaceOf(*type.file());
    return (space.empty() ? "" : "::" + space) + "::" + NameOf(type);
}

/// The data member that holds the field: its own, or its oneof's.
std::string MemberOf(const FieldDescriptor& field);
std::string MemberOf(const OneofDescriptor& oneof);

/// The type of one value of the field.
std::string ValueTypeOf(const FieldDescriptor& field);
/// The type of its data member.
std::string MemberTypeOf(const FieldDescriptor& field);
/// What a oneof member's getter returns.
std::string GetterTypeOf(const FieldDescriptor& field);

inline bool IsMessage(const FieldDescriptor& field)
{
    return field.cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE;
}

inline bool IsScalar(const FieldDescriptor& field)
{
    return !IsMessage(field) && field.cpp_type() != FieldDescriptor::CPPTYPE_STRING;
}

/// The file's messages, nested ones included, each after those it holds where no cycle prevents that.
std::vector<const Descriptor*> MessagesOf(const FileDescriptor& file);
std::vector<const EnumDescriptor*> EnumsOf(const FileDescriptor& file);
std::vector<const FieldDescriptor*> FieldsOf(const Descriptor& message);
std::vector<const FieldDescriptor*> FieldsOf(const OneofDescriptor& oneof);
std::vector<const OneofDescriptor*> OneofsOf(const Descriptor& message);

} // namespace MessageGen

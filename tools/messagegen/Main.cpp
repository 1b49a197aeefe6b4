// The protoc plugin that turns schemas into the classes described in docs/protocol.md.

#include "tools/messagegen/Output.h"

#include <google/protobuf/compiler/code_generator.h>
#include <google/protobuf/compiler/plugin.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream.h>

#include <memory>

namespace MessageGen {
namespace {

using google::protobuf::compiler::GeneratorContext;

void Save(GeneratorContext& context, const std::string& path, const std::string& text)
{
    const std::unique_ptr<google::protobuf::io::ZeroCopyOutputStream> file(context.Open(path));
    google::protobuf::io::CodedOutputStream(file.get()).WriteString(text);
}

/// Writes a header, a forward-declaration header and a source for each schema; given a parameter, also the index of all
/// types under that path.
class Generator final : public google::protobuf::compiler::CodeGenerator {
public:
    bool Generate(const FileDescriptor* file, const std::string&, GeneratorContext* context,
                  std::string* error) const override
    {
        if (file->syntax() != FileDescriptor::SYNTAX_PROTO3) {
            *error = "only proto3 schemas are supported";
            return false;
        }
        Save(*context, StemOf(*file) + ".h", HeaderText(*file));
        Save(*context, ForwardHeaderOf(*file), ForwardHeaderText(*file));
        Save(*context, StemOf(*file) + ".cpp", SourceText(*file));
        return true;
    }

    bool GenerateAll(const std::vector<const FileDescriptor*>& files, const std::string& indexPath,
                     GeneratorContext* context, std::string* error) const override
    {
        if (!indexPath.empty())
            Save(*context, indexPath, IndexText(files));
        return CodeGenerator::GenerateAll(files, indexPath, context, error);
    }
};

} // namespace
} // namespace MessageGen

int main(int argc, char* argv[])
{
    const MessageGen::Generator generator;
    return google::protobuf::compiler::PluginMain(argc, argv, &generator);
}

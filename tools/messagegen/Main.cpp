// The protoc plugin that turns schemas into the classes described in docs/protocol.md.

#include "tools/messagegen/Output.h"

#include <google/protobuf/compiler/code_generator.h>
#include <google/protobuf/compiler/plugin.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream.h>

#include <memory>
#include <stdexcept>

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
    bool Generate(const FileDescriptor* file, const std::string& indexPath, GeneratorContext* context,
                  std::string* error) const override
    {
        return GenerateAll({file}, indexPath, context, error);
    }

    bool GenerateAll(const std::vector<const FileDescriptor*>& files, const std::string& indexPath,
                     GeneratorContext* context, std::string* error) const override
    {
        for (const FileDescriptor* file : files) {
            if (file->syntax() != FileDescriptor::SYNTAX_PROTO3) {
                *error = file->name() + ": only proto3 schemas are supported";
                return false;
            }
        }
        try {
            // Traits pair messages of any file with the ids, so they are found across all files at once.
            const auto actions = PairActions(files);
            for (const FileDescriptor* file : files) {
                const auto found = actions.find(file);
                Save(*context, StemOf(*file) + ".h", HeaderText(*file));
                Save(*context, ForwardHeaderOf(*file),
                     ForwardHeaderText(*file, found == actions.end() ? std::vector<ActionPair>() : found->second));
                Save(*context, StemOf(*file) + ".cpp", SourceText(*file));
            }
        } catch (const std::invalid_argument& fault) {
            *error = fault.what();
            return false;
        }
        if (!indexPath.empty())
            Save(*context, indexPath, IndexText(files));
        return true;
    }
};

} // namespace
} // namespace MessageGen

int main(int argc, char* argv[])
{
    const MessageGen::Generator generator;
    return google::protobuf::compiler::PluginMain(argc, argv, &generator);
}

#include "engine/base/Files.h"

#include <fmt/format.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

/// Feeds the chosen target one file, or every file of a folder.
int main(int argc, char** argv)
{
    using namespace Engine;
    const Files::Path path = argc == 2 ? argv[1] : "";
    const auto files = Files::Exists(path) && !Files::IsFolder(path) ? std::vector{path} : Files::ListRecursively(path);
    if (files.empty()) {
        fmt::print(stderr, "No inputs at \"{}\"; give one file or folder\n", path.string());
        return 2;
    }
    for (const Files::Path& file : files) {
        fmt::print(stderr, "{}\n", file.string());
        // With no spare capacity, a read past the end is caught.
        Bytes input = Files::Read(file);
        input.shrink_to_fit();
        LLVMFuzzerTestOneInput(input.data(), input.size());
    }
}

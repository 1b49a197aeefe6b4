// bundlepack <authored folder> <output folder> <manifest name>

#include "engine/base/Error.h"
#include "engine/content/bundles/BundlePacker.h"

int main(int count, char** arguments)
{
    using namespace Engine;
    if (count != 4) {
        fmt::print(stderr, "usage: bundlepack <authored folder> <output folder> <manifest name>\n");
        return 2;
    }
    try {
        BundlePacker::Write(arguments[2], arguments[3], BundlePacker::ReadFolders(arguments[1]));
    } catch (const Error& error) {
        fmt::print(stderr, "bundlepack: error: {}\n", error.what());
        return 1;
    }
    return 0;
}

// bundlepack <authored folder> <output folder> <manifest name> [<more authored folders>...]
//
// Folders after the first add content that the build made, such as compiled stories; a bundle may take files from
// several of them.

#include "engine/base/Error.h"
#include "engine/content/bundles/BundlePacker.h"

#include <filesystem>
#include <map>

int main(int count, char** arguments)
{
    using namespace Engine;
    if (count < 4) {
        fmt::print(stderr, "usage: bundlepack <authored folder> <output folder> <manifest name> [<more folders>...]\n");
        return 2;
    }
    try {
        std::map<std::string, BundleFile> merged;
        for (int i = 1; i < count; i = i == 1 ? 4 : i + 1) {
            if (i > 1 && !std::filesystem::exists(arguments[i]))
                continue;
            for (BundleFile& bundle : BundlePacker::ReadFolders(arguments[i])) {
                auto [entry, added] = merged.try_emplace(bundle.name, bundle);
                if (!added)
                    entry->second.files.insert(entry->second.files.end(), bundle.files.begin(), bundle.files.end());
            }
        }
        std::vector<BundleFile> bundles;
        for (auto& [name, bundle] : merged)
            bundles.push_back(std::move(bundle));
        BundlePacker::Write(arguments[2], arguments[3], bundles);
    } catch (const Error& error) {
        fmt::print(stderr, "bundlepack: error: {}\n", error.what());
        return 1;
    }
    return 0;
}

/*
 * Lists and serves the Android content bundles from memory. A server feature enters a listing
 * function in the asset catalogs and a GET handler for the bundle path, and both answer from one
 * shelf in the server's state. Stock can fill that shelf; otherwise the first request fills it
 * from the build's folder. The checksum and size that are listed come from the same bytes that a
 * download returns.
 */
#include "sandbox/server/assets/BundleShelf.h"

#include "engine/content/bundles/BundlePacker.h"
#include "engine/content/bundles/Hash128.h"
#include "sandbox/content/Authored.h"
#include "sandbox/server/assets/AssetCatalogs.h"

namespace Sandbox {

namespace {

using Protos::Asset::AssetUrlProto;

constexpr auto PLATFORM = Protos::Asset::Platform::PLATFORM_ANDROID;

struct Shelf {
    std::optional<std::map<std::string, Bytes>> files; ///< By bundle name; read when first asked for.
};

// The key is the path below the folder without its ending, with forward slashes, so that it can
// end an address: a bundle "maps/town" plus the ending is kept as "maps/town".
std::map<std::string, Bytes> ReadBundles(const Files::Path& folder)
{
    std::map<std::string, Bytes> files;
    for (const Files::Path& file : Files::ListRecursively(folder)) {
        if (file.extension() == BundlePacker::FILE_ENDING)
            files[file.lexically_relative(folder).replace_extension().generic_string()] = Files::Read(file);
    }
    return files;
}

Locked<Shelf> StockedShelf(Server& server)
{
    Locked<Shelf> shelf = server.State<Shelf>();
    // An absent map, not an empty one, means unread, so a folder without bundles is not read again
    // on each request.
    if (!shelf->files)
        shelf->files = ReadBundles(Authored::BundleFolder());
    return shelf;
}

std::vector<AssetUrlProto> ListBundles(Server& server)
{
    const Locked<Shelf> shelf = StockedShelf(server);
    std::vector<AssetUrlProto> entries;
    for (const auto& [name, bytes] : *shelf->files) {
        const std::string path = std::string(BundleShelf::PATH) + name;
        entries.push_back({.AssetName = name,
                           .Url = server.HttpsOrigin() + path,
                           .Checksum = Hash128::Of(bytes).ToString(),
                           .Size = static_cast<int32_t>(bytes.size()),
                           .AssetPath = path});
    }
    return entries;
}

HttpReply ServeBundle(Server& server, const HttpRequest& request)
{
    const Locked<Shelf> shelf = StockedShelf(server);
    // Leaves the bundle's name: "/bundles/android/maps/town" becomes "maps/town".
    const auto found = shelf->files->find(request.path.substr(BundleShelf::PATH.size()));
    return found != shelf->files->end() ? HttpReply::Of(found->second) : HttpReply::Status(404);
}

const Server::Feature BUNDLES([](Server& server) {
    server.State<AssetCatalogs>()->byPlatform[PLATFORM] = {&ListBundles, BundleShelf::DEFAULT_PAGE_SIZE};
    server.OnHttp("GET", std::string(BundleShelf::PATH), &ServeBundle);
});

} // namespace

void BundleShelf::Stock(Server& server, const Files::Path& folder, int pageSize)
{
    server.State<Shelf>()->files = ReadBundles(folder);
    // Sets the page size alone and keeps the listing function that the feature entered.
    server.State<AssetCatalogs>()->byPlatform[PLATFORM].pageSize = pageSize;
}

} // namespace Sandbox

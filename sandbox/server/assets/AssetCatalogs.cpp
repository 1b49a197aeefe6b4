/*
 * Answers two game methods from the catalog registered for the requested platform: a digest read
 * page by page, and the full entries, with their URLs, of named assets. Both call the catalog's
 * list function anew for each request, so a page offset keeps its meaning only while that list
 * keeps its order.
 */
#include "sandbox/server/assets/AssetCatalogs.h"

#include "protocol/asset/AssetRpc.h"
#include "protocol/core/Rpc.h"

#include <set>

namespace Sandbox {

namespace {

using namespace Protos::Asset;

// Gives a copy, so the hold on the state taken here ends on return, before the caller runs the
// catalog's list function.
std::optional<AssetCatalogs::Catalog> CatalogOf(Server& server, Protos::Asset::Platform platform)
{
    const auto catalogs = server.State<AssetCatalogs>();
    const auto found = catalogs->byPlatform.find(platform);
    return found != catalogs->byPlatform.end() ? std::optional(found->second) : std::nullopt;
}

GetAssetDigestOutProto GetAssetDigest(Call& call, const GetAssetDigestProto& request)
{
    using Status = GetAssetDigestOutProto::Types::Status;
    const auto catalog = CatalogOf(call.server, request.Platform);
    if (!catalog)
        return {.Status = Status::ERROR_INVALID_PLATFORM};
    const std::vector<AssetUrlProto> all = catalog->list(call.server);
    const int count = static_cast<int>(all.size());
    // An offset equal to the count is valid and gives an empty last page with SUCCESS.
    if (request.PageOffset < 0 || request.PageOffset > count)
        return {.Status = Status::ERROR_INVALID_PAGING_PARAMETERS};

    // With 250 assets and pages of 100, offsets 0 and 100 give PAGE with the next offsets 100 and
    // 200; offset 200 gives SUCCESS and 250.
    const int end = request.PageOffset + std::min(catalog->pageSize, count - request.PageOffset);
    GetAssetDigestOutProto reply{.Status = end < count ? Status::PAGE : Status::SUCCESS,
                                 .PageLastUpdateMs = call.server.Now().ToUnixMilliseconds(),
                                 .PageOffset = end};
    for (int i = request.PageOffset; i < end; ++i)
        reply.AssetDigestEntry.push_back(
            {.AssetName = all[i].AssetName, .Checksum = all[i].Checksum, .Size = all[i].Size});
    return reply;
}

GetAssetUrlsOutProto GetAssetUrls(Call& call, const GetAssetUrlsProto& request)
{
    using Status = GetAssetUrlsOutProto::Types::Status;
    const auto catalog = CatalogOf(call.server, request.Platform);
    if (!catalog)
        return {.Status = Status::ERROR_INVALID_PLATFORM};

    const std::set<std::string> wanted(request.AssetName.begin(), request.AssetName.end());
    GetAssetUrlsOutProto reply{.Status = Status::SUCCESS, .AssetUrl = catalog->list(call.server)};
    // Entries keep the catalog's order, not the request's. Names asked for twice appear no more
    // often, and unknown names are left out without an error.
    std::erase_if(reply.AssetUrl, [&](const AssetUrlProto& entry) { return !wanted.contains(entry.AssetName); });
    return reply;
}

const Server::Feature ASSET_CATALOGS([](Server& server) {
    server.On<Protos::Method::GET_ASSET_DIGEST>(&GetAssetDigest);
    server.On<Protos::Method::GET_ASSET_URLS>(&GetAssetUrls);
});

} // namespace

} // namespace Sandbox

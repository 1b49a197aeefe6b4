#pragma once

#include "protocol/Protos.h"
#include "protocol/asset/Asset.h"
#include "sandbox/server/Server.h"

namespace Sandbox {

/// What the server's digest and address requests answer from: one list of downloads for each platform.
/// Reach it with `server.State<AssetCatalogs>()`.
struct AssetCatalogs {
    struct Catalog {
        std::function<std::vector<Protos::Asset::AssetUrlProto>(Server&)> list;
        int pageSize = INT_MAX;
    };

    std::map<Protos::Asset::Platform, Catalog> byPlatform;
};

} // namespace Sandbox

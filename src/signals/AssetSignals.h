/*
 * Plain message structs for the stages of bundle delivery and context switching. The empty ones
 * say only that a stage was reached, so their type is the whole message; the others carry what a
 * listener needs to act on it.
 */
#pragma once

#include "assets/api/delivery/AssetBundleCacheData.h"
#include "core/api/state/GameState.h"
#include "engine/object/Ref.h"
#include "protocol/asset/Asset.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Signals about asset bundles and asset contexts.

namespace Engine {
class Type;
}

namespace Tavro {

// The names are enough here, because the structs below hold these classes only through pointers or
// references.
class AssetBundle;
class IAssetContext;

struct BaseAssetBundlesDidDownloadSignal {};
struct BaseAssetBundlesDidLoadSignal {};
struct BaseAssetBundlesWillDownloadSignal {};
struct DeferredAssetBundlesDidDownloadSignal {};
struct DeferredAssetBundlesWillDownloadSignal {};
struct FTUEAssetBundlesDidDownloadSignal {};
struct FTUEAssetBundlesDidLoadSignal {};
struct FTUEAssetBundlesWillDownloadSignal {};

// Carries the same payload as DeactivateSingleAssetContextSignal, so only the type tells a
// listener which way the change goes.
struct ActivateSingleAssetContextSignal {
    GameState CurrentScope{};
    Ref<IAssetContext> AssetContext;
};

struct AssetBundleDidDownloadSignal {
    AssetBundleCacheData CacheData;
};

struct AssetBundleDidLoadSignal {
    std::shared_ptr<AssetBundle> Bundle; ///< Null after a failed load.
};

struct AssetBundleDigestReceivedSignal {
    std::vector<Corvane::SharedProtos::Asset::AssetUrlProto> AssetUrls;
};

struct AssetContextsReadySignal {
    GameState PreviousState{};
    GameState CurrentState{};
};

struct AssetContextsSwitchingUpdateSignal {
    int32_t Iteration = 0;
    int32_t Count = 0;
    float CurrentProgressPct = 0;
};

// Holds the same pair of states as AssetContextsReadySignal, which lets a listener match the two.
struct AssetContextsWillSwitchSignal {
    GameState PreviousState{};
    GameState CurrentState{};
};

struct AssetLoadRequestedFromBundleSignal {
    std::string AssetBundleName;
    std::string AssetName;
    // A plain pointer that owns nothing, and null unless the sender sets it.
    const Type* AssetType = nullptr;
};

struct DeactivateSingleAssetContextSignal {
    GameState CurrentScope{};
    Ref<IAssetContext> AssetContext;
};

struct ReleaseAssetMemorySignal {
    bool Force = false;
};

} // namespace Tavro

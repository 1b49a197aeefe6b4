#pragma once

#include "engine/routine/Task.h"

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

// The small types that the bundle manager, the contexts and the archives share.

namespace Tavro {

class AssetBundle;

using BundleNames = std::vector<std::string>;
using BundleNameSet = std::unordered_set<std::string>;

/// Gets null when the bundle could not be opened.
using LoadedAssetBundleHandler = Callback<void(std::shared_ptr<AssetBundle> loadedAssetBundle)>;
using UnloadedAssetBundleHandler = Callback<void(const std::string& bundleName, bool bundleIsUnloaded)>;

/// An asset with those written inside it; empty when there is none.
template <class T = Object>
using AssetList = std::vector<Ref<T>>;

template <class T>
AssetList<T> CastAssets(const AssetList<>& assets)
{
    AssetList<T> typed;
    for (const Ref<Object>& asset : assets)
        typed.push_back(asset.As<T>());
    return typed;
}

template <class T>
Task<AssetList<T>> CastAssets(Task<AssetList<>> assets)
{
    co_return CastAssets<T>(co_await assets);
}

template <class T>
Task<Ref<T>> CastAsset(Task<Ref<Object>> asset)
{
    co_return (co_await asset).template As<T>();
}

} // namespace Tavro

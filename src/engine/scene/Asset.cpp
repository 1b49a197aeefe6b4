/*
 * Owns assets in a map keyed by their address, from Adopt until Release, UnloadUnused or
 * ReleaseAll takes them out and hands them to Retire.
 */
#include "engine/scene/Asset.h"

#include "engine/base/ProcessWide.h"

#include <unordered_map>

namespace Engine {

namespace {
ProcessWide<std::unordered_map<const Asset*, std::unique_ptr<Asset>>> s_assets;
}

Asset& Assets::Adopt(std::unique_ptr<Asset> asset)
{
    Asset& adopted = *asset;
    s_assets->emplace(&adopted, std::move(asset));
    return adopted;
}

void Assets::Release(Asset& asset)
{
    // An asset that is not in the map, or no longer, is left alone.
    if (auto node = s_assets->extract(&asset))
        Retire(std::move(node.mapped()));
}

int Assets::UnloadUnused()
{
    std::vector<Asset*> unused;
    for (const auto& [key, asset] : *s_assets) {
        if (!asset->IsReferenced())
            unused.push_back(asset.get());
    }
    // Released in a second pass, since Release changes the map.
    for (Asset* asset : unused)
        Release(*asset);
    return static_cast<int>(unused.size());
}

size_t Assets::Count()
{
    return s_assets->size();
}

void Assets::ReleaseAll()
{
    for (auto& [key, asset] : std::exchange(*s_assets, {}))
        Retire(std::move(asset));
}

} // namespace Engine

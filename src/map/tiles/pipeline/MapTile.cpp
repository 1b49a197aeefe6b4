#include "map/tiles/pipeline/MapTile.h"

#include "engine/base/Error.h"

namespace Veltrix::Platform::Maps {

using namespace Feature;

void TileDataStore::AddFeature(std::unique_ptr<const MapTileFeature> feature)
{
    const auto [entry, isNew] = m_listOfKind.try_emplace(feature->Kind, m_lists.size());
    if (isNew)
        m_lists.emplace_back();
    m_lists[entry->second].push_back(std::move(feature));
}

const TileDataStore::FeatureList* TileDataStore::TryGetValue(FeatureKind kind) const
{
    const auto entry = m_listOfKind.find(kind);
    return entry == m_listOfKind.end() ? nullptr : &m_lists[entry->second];
}

void MapTile::SetMapPosition(Vector3 origin, float size, int32_t level)
{
    m_origin = origin;
    m_size = size;
    m_level = level;
}

void MapTile::BeginReceiveData()
{
    if (m_receivingData)
        throw InvalidOperationError("MapTile is already receiving data");
    if (!m_allTileData.empty())
        throw InvalidOperationError("MapTile already received data");
    m_receivingData = true;
}

void MapTile::AddFeature(std::unique_ptr<const MapTileFeature> feature)
{
    if (!m_receivingData)
        throw InvalidOperationError("Can only AddFeature during ReceiveData");
    TileDataStore& store = m_allTileData[feature->Layer];
    store.AddFeature(std::move(feature));
}

void MapTile::EndReceiveData()
{
    if (!m_receivingData)
        throw InvalidOperationError("MapTile isn't receiving data");
    m_receivingData = false;
}

std::vector<const MapTileFeature*> MapTile::FindFeatures(FeatureKind kind, MapLayer layer) const
{
    if (m_receivingData)
        throw InvalidOperationError("Cannot GetTileData during ReceiveData");
    const auto store = m_allTileData.find(layer);
    if (store == m_allTileData.end())
        return {};

    std::vector<const MapTileFeature*> found;
    const auto append = [&](const TileDataStore::FeatureList& list) {
        for (const auto& feature : list)
            found.push_back(feature.get());
    };
    if (kind == FeatureKind::ANY)
        std::ranges::for_each(store->second.Values(), append);
    else if (const auto* list = store->second.TryGetValue(kind))
        append(*list);
    return found;
}

} // namespace Veltrix::Platform::Maps

/*
 * Collects a decoder's callbacks into one MapTile. OnCreateTile has to come first, because the
 * begin, end and feature callbacks reach the tile through Target(), which throws while there is
 * none. OnLayer then picks the layer that is attached to the features that follow it, until
 * another layer is accepted.
 */
#include "map/tiles/pipeline/MapTileBuilder.h"

#include "engine/base/Error.h"
#include "map/tiles/pipeline/MapTile.h"

namespace Veltrix::Platform::Maps::Internal {

MapTileBuilder::MapTileBuilder(std::shared_ptr<const SubscribedLayers> layers, std::optional<std::string> labelLanguage)
    : m_layers(std::move(layers))
    , m_labelLanguage(std::move(labelLanguage))
{
}

void MapTileBuilder::OnSetFeatureProviders(std::vector<std::string> featureProviders)
{
    m_featureProviders = std::move(featureProviders);
}

void MapTileBuilder::OnCreateTile(uint64_t id, double x, double y, double z, double size, int32_t level)
{
    // A later call puts a new tile in place. A caller that took the earlier one from GetBuiltTile
    // shares its ownership, so that one lives on.
    m_targetTile = std::make_shared<MapTile>(id);
    m_targetTile->SetMapPosition({float(x), float(y), float(z)}, float(size), level);
}

void MapTileBuilder::OnBeginTile(uint64_t)
{
    // The id parameter is ignored: begin and end apply to whichever tile was created last.
    Target().BeginReceiveData();
}

void MapTileBuilder::OnEndTile(uint64_t)
{
    Target().EndReceiveData();
}

bool MapTileBuilder::OnLayer(MapLayer layer)
{
    // A refused layer leaves m_targetLayer as it was, so the decoder must skip the layer's
    // features after a false; otherwise they would be filed under the layer accepted before.
    if (!m_layers->Contains(layer))
        return false;
    m_targetLayer = layer;
    return true;
}

void MapTileBuilder::OnLinear(FeatureKind kind, std::span<const Vector3> points, std::span<const int32_t> lineStrips)
{
    Target().AddFeature<Feature::LinearFeature>(kind, m_targetLayer, points, lineStrips);
}

void MapTileBuilder::OnGmmBuilding(FeatureKind kind, std::span<const Vector3> points, std::span<const int32_t> indices,
                                   std::span<const int32_t> exteriorEdges, float height, float baseHeight)
{
    Target().AddFeature<Feature::BuildingFeature>(kind, m_targetLayer, points, indices, exteriorEdges, height,
                                                  baseHeight);
}

void MapTileBuilder::OnArea(FeatureKind kind, std::span<const Vector3> points, std::span<const int32_t> indices,
                            std::span<const int32_t> exteriorEdges)
{
    Target().AddFeature<Feature::AreaFeature>(kind, m_targetLayer, points, indices, exteriorEdges);
}

void MapTileBuilder::OnLabel(FeatureKind kind, std::optional<std::string> name, int32_t priority, int32_t minZoom,
                             int32_t maxZoom, int32_t positionX, int32_t positionY)
{
    // AddFeature hands back the feature inside the tile, so the fields are filled in place and
    // nothing has to be added afterwards.
    auto& label = Target().AddFeature<Feature::LabelFeature>(kind, m_targetLayer);
    label.Name = std::move(name);
    label.Priority = priority;
    label.MinZoom = minZoom;
    label.MaxZoom = maxZoom;
    label.PositionX = positionX;
    label.PositionY = positionY;
}

MapTile& MapTileBuilder::Target() const
{
    if (!m_targetTile)
        throw NullReferenceError("The tile builder has no tile yet");
    return *m_targetTile;
}

} // namespace Veltrix::Platform::Maps::Internal

/*
 * Runs a tile decoder on bytes held in memory and inspects what comes out. Fetched wraps the bytes
 * as a download, DecodeTile processes them into a fresh builder, and FeaturesOf and IsSafeToMesh
 * read the finished tile.
 */
#pragma once

#include "map/tiles/decode/MapTileDecoderOsm.h"
#include "map/tiles/decode/MapTileDecoderV2.h"
#include "map/tiles/pipeline/MapTile.h"
#include "map/tiles/pipeline/MapTileBuilder.h"
#include "protocol/maps/MapCompositionRoot.h"
#include "sandbox/server/tiles/TileEncoding.h"

// What tests, fuzz targets and benchmarks need to run a decoder without the pipeline.

namespace Veltrix::Platform::Maps::Internal {

/// A builder as the pipeline hands it to a decoder.
inline MapTileBuilder MakeTileBuilder(const TileCoord& coord,
                                      const std::vector<MapLayer>& layers = EnumValues<MapLayer>(),
                                      std::optional<std::string> language = std::nullopt)
{
    // Only the listed layers are subscribed; by default that is every MapLayer value.
    const auto subscribed = std::make_shared<SubscribedLayers>();
    for (const MapLayer layer : layers)
        subscribed->Add(layer);
    MapTileBuilder builder(subscribed, std::move(language));
    builder.OnCreateTile(coord.Index(), 10, 0, 20, 0.5, coord.Zoom());
    return builder;
}

// The coordinate is given twice, to the wrapper and to the data inside it, and the two must agree.
inline MapTileData Fetched(const TileCoord& coord, Bytes features, Bytes labels = {})
{
    return {coord, 1, std::make_shared<Osm::TileData>(Osm::TileData{coord, 1, std::move(features), std::move(labels)})};
}

inline std::optional<ProcessedTile> DecodeTile(const IMapTileDecoder& decoder, const MapTileData& data)
{
    // Each call has its own builder, so no features carry over between tiles.
    MapTileBuilder builder = MakeTileBuilder(data.Coord);
    return decoder.Decode(data)->Process(builder);
}

inline Osm::MapTileDecoderOsm TownDecoder()
{
    Proto::TEMP::MapProvider provider;
    provider.SetGmmSettings(Sandbox::Tiles::TownLayerRules());
    return Osm::MapTileDecoderOsm(provider);
}

template <class T>
std::vector<const T*> FeaturesOf(const MapTile& tile, MapLayer layer, FeatureKind kind = FeatureKind::ANY)
{
    // The pointers refer to the tile's own features, so the tile must outlive this list.
    std::vector<const T*> features;
    for (const T& feature : tile.GetTileData<T>(kind, layer))
        features.push_back(&feature);
    return features;
}

/// Mesh builders index a feature's points by its other lists without looking.
inline bool IsSafeToMesh(const MapTile& tile)
{
    // A shape with 4 exterior edges needs 12 points and 12 indices; an empty one passes with
    // zeros.
    const auto isWhole = [](const auto* shape) {
        return shape->Points.size() == 3 * shape->ExteriorEdges.size() && shape->Indices.size() == shape->Points.size();
    };
    // The strips hold point counts: strips of 2 and 3 need exactly 5 points.
    const auto addsUp = [](const Feature::LinearFeature* line) {
        return std::reduce(line->LineStrips.begin(), line->LineStrips.end()) == std::ssize(line->Points);
    };
    // A layer without features passes, and the first bad shape ends the search.
    return std::ranges::all_of(EnumValues<MapLayer>(), [&](MapLayer layer) {
        return std::ranges::all_of(FeaturesOf<Feature::AreaFeature>(tile, layer), isWhole)
               && std::ranges::all_of(FeaturesOf<Feature::BuildingFeature>(tile, layer), isWhole)
               && std::ranges::all_of(FeaturesOf<Feature::LinearFeature>(tile, layer), addsUp);
    });
}

} // namespace Veltrix::Platform::Maps::Internal

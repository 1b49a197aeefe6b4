/*
 * Parses one tile's bytes into a tile builder and turns failures into an empty result. `Decode`
 * just pairs the tile's data with the shared provider settings; the parsing happens later, in
 * `Process`, where a `FeatureBuilder` carries the parser's records to the handler.
 */
#include "map/tiles/decode/MapTileDecoderOsm.h"

#include "map/tiles/Log.h"
#include "map/tiles/decode/FeatureBuilder.h"
#include "map/tiles/formats/TileParser.h"
#include "protocol/maps/MapCompositionRoot.h"

namespace Veltrix::Platform::Maps::Internal::Osm {

using Proto::TEMP::MapProvider;

namespace {

class TileDataOsm final : public MapTileDecoderData {
public:
    TileDataOsm(MapTileData tileData, std::shared_ptr<const MapProvider> mapProvider)
        : m_tileData(std::move(tileData))
        , m_mapProvider(std::move(mapProvider))
    {
    }

    std::optional<ProcessedTile> Process(IMapTileBuilder& handler) override
    {
        const TileCoord& coord = m_tileData.Coord;
        try {
            Parse::Builders::FeatureBuilder builder(handler, coord, m_mapProvider->GmmSettings().OrDefault());
            if (!Parse::TileParser(builder, m_mapProvider->HideAttribution).Parse(*m_tileData.Data))
                return std::nullopt;
            // Year and providers are read back after the parse, because the feature builder has
            // passed them to the handler by then.
            return ProcessedTile{handler.GetBuiltTile(), {handler.CopyrightYear(), handler.FeatureProviders()}};
        } catch (const std::exception& error) {
            Logging::Log::Error(
                fmt::format("Exception thrown in TileParsingProcessor.Process for tile '{}', Exception: '{}'",
                            coord.Index(), error.what()));
            Logging::Log::Error(fmt::format("Error processing tile data for tile '{}'", coord.ToString()));
            return std::nullopt;
        }
    }

private:
    MapTileData m_tileData;
    std::shared_ptr<const MapProvider> m_mapProvider;
};

} // namespace

// Copies the provider once; tile data shares that copy, so it can outlive both the argument and
// this decoder.
MapTileDecoderOsm::MapTileDecoderOsm(const MapProvider& mapProvider)
    : m_mapProvider(std::make_shared<MapProvider>(mapProvider))
{
}

std::unique_ptr<MapTileDecoderData> MapTileDecoderOsm::Decode(const MapTileData& tileData) const
{
    // Without data no work object is made, which lets `Process` dereference the data without a
    // test.
    return tileData.Data ? std::make_unique<TileDataOsm>(tileData, m_mapProvider) : nullptr;
}

} // namespace Veltrix::Platform::Maps::Internal::Osm

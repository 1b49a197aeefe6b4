/*
 * Passes a tile's header records on to the tile builder, naming the tile by the index taken from
 * its coordinate.
 */
#include "map/tiles/decode/FeatureBuilder.h"

namespace Veltrix::Platform::Maps::Internal::Osm::Parse::Builders {

FeatureBuilder::FeatureBuilder(IMapTileBuilder& handler, const TileCoord& coord,
                               const Proto::TEMP::GmmSettings& settings)
    : m_handler(handler)
    , m_tileIndex(coord.Index())
    , m_decodeState(coord, settings)
{
    m_handler.OnBeginTile(m_tileIndex);
}

void FeatureBuilder::SetCopyrightYear(int32_t yearMinus2K)
{
    // The record counts years from 2000, so 24 is passed on as 2024.
    m_handler.OnSetCopyrightYear(static_cast<uint16_t>(yearMinus2K + 2000));
}

void FeatureBuilder::SetFeatureProviders(std::vector<std::string> providers)
{
    m_handler.OnSetFeatureProviders(std::move(providers));
}

} // namespace Veltrix::Platform::Maps::Internal::Osm::Parse::Builders

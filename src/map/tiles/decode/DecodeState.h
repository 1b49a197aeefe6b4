#pragma once

#include "map/tiles/coordinates/TileCoord.h"
#include "map/tiles/decode/FeatureKind.h"
#include "map/tiles/formats/VectorTileRecords.h"

namespace Veltrix::Platform::Maps::Proto::TEMP {
struct GmmSettings;
}

namespace Veltrix::Platform::Maps::Internal::Osm::Parse::Builders {

/// What a layer rule says a record is. Undefined when no rule matches.
struct Classification {
    Feature::MapLayer Layer = Feature::MapLayer::UNDEFINED;
    Feature::FeatureKind Kind = Feature::FeatureKind::UNDEFINED;
};

/// What the builders of one tile share: its styles, its scale and the provider's layer rules.
class DecodeState {
public:
    /// `settings` must outlive the state.
    DecodeState(const TileCoord& coord, const Proto::TEMP::GmmSettings& settings);

    void SetStyles(std::vector<Style> styles) { m_styles = std::move(styles); }

    // A style index beyond the list leaves the record unclassified; a negative one throws.
    Classification ClassifyArea(int32_t styleIndex) const;
    Classification ClassifyRoad(int32_t styleIndex, int32_t priority, int32_t attributes) const;
    Classification ClassifyLineMesh(int32_t styleIndex) const;

    float MetersToTilePercent(int32_t meters) const;

private:
    template <class Matches>
    Classification Classify(int32_t styleIndex, Matches matches) const;

    const Proto::TEMP::GmmSettings& m_settings;
    double m_tileHeightMeters;
    std::vector<Style> m_styles;
};

} // namespace Veltrix::Platform::Maps::Internal::Osm::Parse::Builders

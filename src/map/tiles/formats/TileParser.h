#pragma once

#include "map/tiles/formats/IFeatureBuilder.h"
#include "map/tiles/pipeline/TileRecords.h"

namespace Veltrix::Platform::Maps::Internal::Osm::Parse {

class TileDataInput;

/// Walks one binary vector tile and its labels, and reports what it reads to a feature builder.
class TileParser {
public:
    TileParser(Builders::IFeatureBuilder& builder, bool hideAttribution);

    /// False for a tile that is empty, not the one asked for, or has a record that makes no sense.
    /// Throws for bytes that cannot be read at all.
    bool Parse(const TileData& tile);

private:
    bool BuildFeatures(const TileCoord& coord, ByteView bytes);
    void BuildLabels(const TileCoord& coord, ByteView bytes);

    bool ParseVectorTile(const TileCoord& coord, ByteView plain);
    void ParseHeader(TileDataInput& input);
    bool ParseFeature(TileDataInput& input);
    bool ParseUpdate(TileDataInput& input);

    Builders::IFeatureBuilder& m_builder;
    bool m_hideAttribution;
};

} // namespace Veltrix::Platform::Maps::Internal::Osm::Parse

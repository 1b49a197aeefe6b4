#pragma once

#include "protocol/maps/GmmSettings.h"
#include "protocol/maps/GmmTile.h"
#include "protocol/maps/TileBundle.h"
#include "sandbox/server/tiles/TownTile.h"

namespace Sandbox::Tiles {

namespace MapProto = Veltrix::Platform::Maps::Proto;

/// Deflates, enciphers and heads a payload for one tile or bundle.
Bytes Seal(const TileCoord& coord, int32_t epoch, ByteView plain);

/// The plain payload of a feature blob.
Bytes EncodeVectorTile(const TownTile& tile);
MapProto::TEMP::LabelTile EncodeLabelTile(const TownTile& tile);
/// The rules that turn the colours of `EncodeVectorTile` back into layers and kinds.
MapProto::TEMP::GmmSettings TownLayerRules();
MapProto::MapTile EncodeV2Tile(const TownTile& tile);

// The town, as each of the three providers answers.
MapProto::TEMP::MapTileDataProto SingleTile(const TileCoord& coord, int32_t epoch, DrawTile draw = &DrawTown);
MapProto::TEMP::MapTileBundle GmmBundle(const TileCoord& bundle, int32_t tileZoom, int32_t epoch,
                                        DrawTile draw = &DrawTown);
MapProto::TiledBlob V2Bundle(const TileCoord& bundle, int32_t tileZoom, int32_t epoch, DrawTile draw = &DrawTown);

} // namespace Sandbox::Tiles

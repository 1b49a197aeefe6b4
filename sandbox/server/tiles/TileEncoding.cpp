/*
 * Turns a drawn tile into the bytes that a tile provider answers with, in three forms: a single
 * tile, a bundle of separately sealed tiles, and a bundle sealed as one blob. Each form calls the
 * given drawer for a coordinate, encodes what it drew as messages, and passes their bytes through
 * Seal before they go into the answer. Nothing is kept between calls here, so a result rests on
 * the arguments and on what the drawer returns.
 */
#include "sandbox/server/tiles/TileEncoding.h"

#include "map/tiles/formats/BundleUtils.h"
#include "map/tiles/formats/TileCrypt.h"
#include "sandbox/server/tiles/DataOutput.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>

namespace Sandbox::Tiles {

namespace Format = Veltrix::Platform::Maps::Internal;
namespace Gmm = MapProto::TEMP;

namespace {

constexpr int32_t V2_FORMAT_VERSION = 2;
constexpr int32_t LABEL_MIN_ZOOM = 12;
constexpr int32_t LABEL_MAX_ZOOM = 20;
constexpr int32_t TILE_PIXELS = 256;

Bytes Deflate(ByteView plain)
{
    constexpr int MEMORY_LEVEL = 8;
    z_stream stream{.next_in = plain.data(), .avail_in = static_cast<uInt>(plain.size())};
    // The negative window bits ask zlib for raw deflate, without its header and checksum trailer,
    // so a reader has to inflate with negative window bits too.
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, MEMORY_LEVEL, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::bad_alloc();
    // The bound covers the worst case for this stream, so a single call with Z_FINISH can reach
    // Z_STREAM_END. It has to be asked after deflateInit2, because it depends on the stream's
    // settings.
    Bytes deflated(deflateBound(&stream, plain.size()));
    stream.next_out = deflated.data();
    stream.avail_out = static_cast<uInt>(deflated.size());
    const int result = deflate(&stream, Z_FINISH);
    deflated.resize(stream.total_out);
    // Released before the result is checked, so that the throw below leaves no zlib state behind.
    deflateEnd(&stream);
    if (result != Z_STREAM_END)
        throw Error("Cannot deflate a tile: {}", zError(result));
    return deflated;
}

// Lists the tiles under a bundle row by row, starting at the lowest X and Y. tileZoom must not be
// below the bundle's own zoom; where the two are equal, the list holds just the bundle's
// coordinate.
std::vector<TileCoord> TilesOf(const TileCoord& bundle, int32_t tileZoom)
{
    const int side = 1 << (tileZoom - bundle.Zoom());
    std::vector<TileCoord> tiles;
    // For a bundle at zoom 14, X 5, Y 7 and a tileZoom of 16, side is 4 and i runs from 0 to 15; i
    // = 6 is column 2 of row 1, which gives X 22, Y 29.
    for (int i = 0; i < side * side; ++i)
        tiles.emplace_back(tileZoom, bundle.X() * side + i % side, bundle.Y() * side + i / side);
    return tiles;
}

// One word to a point, with Y in the upper half and X in the lower: X 3, Y 2 becomes 2 * 65536 + 3
// = 131075. X has to lie in 0 to 65535, or its upper bits would mix into Y.
std::vector<uint32_t> ToWords(std::span<const TownTile::Point> points)
{
    std::vector<uint32_t> words;
    for (const TownTile::Point point : points)
        words.push_back(uint32_t(point.Y) << 16 | uint32_t(point.X));
    return words;
}

// A layer is created on first use, so each kind occurs once in a tile, in the order in which its
// first feature came. Callers finish the returned feature before they ask for another.
MapProto::Feature& AddFeature(MapProto::MapTile& tile, MapLayer layer, FeatureKind kind, const std::string& name = "")
{
    const auto layerKind = static_cast<MapProto::LayerKind>(layer);
    auto found = std::ranges::find(tile.Layers, layerKind, &MapProto::Layer::LayerKind);
    if (found == tile.Layers.end())
        found = tile.Layers.insert(found, {.LayerKind = layerKind});

    MapProto::Feature& feature = found->Features.emplace_back();
    feature.FeatureKind = static_cast<MapProto::FeatureKind>(kind);
    if (!name.empty())
        feature.Label =
            MapProto::Label{.MinZoom = LABEL_MIN_ZOOM, .MaxZoom = LABEL_MAX_ZOOM, .Localizations = {{.Name = name}}};
    return feature;
}

} // namespace

Bytes Seal(const TileCoord& coord, int32_t epoch, ByteView plain)
{
    using Format::BundleUtils::MAGIC;
    using Format::BundleUtils::VERSION;
    // Taken from the plain bytes, before they are deflated, so equal contents have equal keys. The
    // cipher needs the version, the epoch and this key, which all stand in the header, and also
    // the coordinate, which doesn't: a reader has to know that already.
    const auto tileKey = static_cast<int64_t>(crc32_z(0, plain.data(), plain.size()));
    const Bytes payload = Format::TileCrypt(coord, VERSION, epoch, tileKey).Transform(Deflate(plain));
    return DataOutput().Number(MAGIC).Number(VERSION).Number(epoch).Number(tileKey).Run(payload).Take();
}

Gmm::LabelTile EncodeLabelTile(const TownTile& tile)
{
    Gmm::LabelTile labels;
    for (const TownTile::Label& source : tile.Labels) {
        Gmm::Label& label = labels.Labels.emplace_back();
        // Scales tile units to pixels, so that half of EXTENT becomes pixel 128.
        const Gmm::PixelPointProto point{.PixelX = source.Position.X * TILE_PIXELS / TownTile::EXTENT,
                                         .PixelY = source.Position.Y * TILE_PIXELS / TownTile::EXTENT,
                                         .ZoomLevel = tile.Coord.Zoom()};
        label.Geometry = Gmm::LabelGeometry{.Point = point, .MinZoom = LABEL_MIN_ZOOM, .MaxZoom = LABEL_MAX_ZOOM};
        label.Content = Gmm::LabelContent{.Layer = static_cast<Gmm::MapLayer>(source.Layer),
                                          .FeatureKind = static_cast<Gmm::FeatureKind>(source.Kind),
                                          .Localizations = {{.Name = source.Name}}};
    }
    return labels;
}

MapProto::MapTile EncodeV2Tile(const TownTile& tile)
{
    MapProto::MapTile message{.Zoom = tile.Coord.Zoom(), .X = tile.Coord.X(), .Y = tile.Coord.Y()};
    for (const TownTile::Shape& shape : tile.Shapes) {
        MapProto::Feature& feature = AddFeature(message, shape.Layer, shape.Kind);
        feature.Geometry.Mutable().SetTriangles(
            {.Coords = ToWords(shape.Triangles), .ExteriorEdges = shape.ExteriorEdges});
        if (shape.Layer == MapLayer::BUILDINGS)
            feature.SetBuildingMetadata({.HeightMeters = shape.HeightMeters});
    }
    for (const TownTile::Line& line : tile.Lines) {
        MapProto::Feature& feature = AddFeature(message, line.Layer, line.Kind, line.Name);
        feature.Geometry.Mutable().SetPolylines({.Polylines = {{.Coords = ToWords(line.Points)}}});
    }
    for (const TownTile::Label& label : tile.Labels) {
        MapProto::Feature& feature = AddFeature(message, label.Layer, label.Kind, label.Name);
        feature.Geometry.Mutable().SetPoints({.Coords = ToWords({&label.Position, 1})});
    }
    return message;
}

Gmm::MapTileDataProto SingleTile(const TileCoord& coord, int32_t epoch, DrawTile draw)
{
    const TownTile tile = draw(coord);
    const Gmm::MapTileProto header{.TileType = Gmm::MapTileProto::Types::TileTypeEnum::VECTOR_ATLAS,
                                   .TileIndexX = coord.X(),
                                   .TileIndexY = coord.Y(),
                                   .ZoomLevel = coord.Zoom(),
                                   .PertileEpoch = epoch};
    // The tile is drawn once and feeds both blobs. Without labels, LabelData stays empty instead
    // of holding a sealed message with nothing in it.
    return {.MapTile = header,
            .TileData = Seal(coord, epoch, EncodeVectorTile(tile)),
            .LabelData = tile.Labels.empty() ? Bytes() : Seal(coord, epoch, EncodeLabelTile(tile).ToBytes())};
}

Gmm::MapTileBundle GmmBundle(const TileCoord& bundle, int32_t tileZoom, int32_t epoch, DrawTile draw)
{
    Gmm::MapTileBundle message;
    // Each tile is sealed with its own coordinate, so it can be deciphered apart from the rest of
    // the bundle.
    for (const TileCoord& coord : TilesOf(bundle, tileZoom))
        message.MapTile.push_back(SingleTile(coord, epoch, draw));
    return message;
}

MapProto::TiledBlob V2Bundle(const TileCoord& bundle, int32_t tileZoom, int32_t epoch, DrawTile draw)
{
    MapProto::MapTileBundle message{.FormatVersion = V2_FORMAT_VERSION,
                                    .TileZoom = tileZoom,
                                    .BundleZoom = bundle.Zoom(),
                                    .BundleX = bundle.X(),
                                    .BundleY = bundle.Y(),
                                    .Epoch = epoch};
    for (const TileCoord& coord : TilesOf(bundle, tileZoom))
        message.Tiles.push_back(EncodeV2Tile(draw(coord)));
    // The whole message is sealed once, with the coordinate of the bundle and not those of its
    // tiles.
    return {.FormatVersion = V2_FORMAT_VERSION,
            .Zoom = bundle.Zoom(),
            .X = bundle.X(),
            .Y = bundle.Y(),
            .Epoch = epoch,
            .EncodedData = Seal(bundle, epoch, message.ToBytes())};
}

} // namespace Sandbox::Tiles

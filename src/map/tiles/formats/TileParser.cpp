/*
 * Turns a tile's two envelopes into calls on an IFeatureBuilder. Parse opens the feature envelope,
 * and ParseVectorTile walks its plain bytes strictly in order: magic, coordinates, header lists,
 * features, then updates. Records carry no overall length, so even unwanted ones must be read
 * field by field to find the next. Malformed content makes a function return false, while data
 * that ends too early throws out of Parse. Labels come from the second envelope once the features
 * are done, since both are unpacked into the same per-thread buffers.
 */
#include "map/tiles/formats/TileParser.h"

#include "map/tiles/Log.h"
#include "map/tiles/formats/BundleUtils.h"
#include "map/tiles/formats/TileDataInput.h"
#include "protocol/maps/LabelTile.h"

namespace Veltrix::Platform::Maps::Internal::Osm::Parse {

using namespace Builders;

namespace {

// The values are the type numbers stored in the tile. One without an enumerator, such as 10, is
// rejected by ParseFeature.
enum class RecordType : int32_t {
    Empty = 1,
    Road = 2,
    Area = 3,
    Building = 4,
    LineMesh = 5,
    Raster = 6,
    Poi = 7,
    Line = 8,
    RoadTraffic = 9,
    OtherLine = 11,
};

/// The low bits of a record's attributes say which form of id follows.
constexpr int ID_FORM_BITS = 2;
// Tested against the unshifted attributes; for each bit that is set, one string follows the id, in
// this order.
constexpr int32_t POI_STRING_FLAGS[] = {0x20, 0x40, 0x80};
constexpr uint8_t UPDATE_ADDS_FEATURE = 1;
constexpr uint8_t UPDATE_HAS_POSITION = 2;

// Logs and returns false, so that a parse function can give up in one statement.
bool Reject(std::string_view reason)
{
    Logging::Log::Error(reason);
    return false;
}

std::vector<std::string> ReadStrings(DataInput& input)
{
    // The strings are copied, because ReadString returns a view into a buffer that the next
    // envelope overwrites.
    return ReadRecords(input, [](DataInput& from) { return std::string(from.ReadString()); });
}

template <class Record>
void SkipRecords(DataInput& input)
{
    for (size_t left = input.ReadCount(); left > 0; --left)
        Record::Read(input);
}

void SkipLabelGroups(DataInput& input)
{
    for (size_t left = input.ReadCount(); left > 0; --left)
        LabelGroup::Skip(input);
}

// In the functions below a null builder means that the record is read and dropped. The two that every kind of
// record ends with are templates, so that each kind calls its builder from call sites of its own, which the
// processor then predicts.

template <class Builder>
void ParseStyleIndices(TileDataInput& input, Builder* builder)
{
    // Both numbers are read before the builder is looked at, so that the input moves on equally
    // with and without one.
    const int32_t styleIndex = input.ReadVarInt32();
    const int32_t styleIdIndex = input.ReadVarInt32();
    if (!builder)
        return;
    builder->SetStyleIndex(styleIndex);
    builder->SetStyleIdIndex(styleIdIndex);
}

template <class Builder>
void ParseRecordEnd(TileDataInput& input, Builder* builder)
{
    const uint8_t rank = input.ReadByte();
    const auto attributes = input.Read<int32_t>();
    // The attributes must be read first, as they decide how the id is stored.
    const auto id = FeatureId::Read(input, attributes);
    const auto providerIndices = input.ReadVarInts();
    if (!builder)
        return;

    builder->SetRank(rank);
    // Attributes of 45 hold id form 1 in the low two bits, and the builder gets 11.
    builder->SetAttributes(attributes >> ID_FORM_BITS);
    if (id)
        builder->SetServerId(*id);
    if (builder->WantProviderIndices())
        builder->SetProviderIndices(providerIndices);
    // Comes last, when the record is complete. A record rejected earlier never gets here, though
    // its builder may already have received some values.
    builder->Build();
}

bool ParseRoadFeature(TileDataInput& input, IRoadBuilder* road)
{
    // The question comes before the read, so an unwanted line is stepped over without decoding its
    // numbers. Skipping checks the bounds just as reading does.
    if (road && road->WantCenterLine())
        road->SetCenterLine(input.ReadTuples(2));
    else
        input.SkipTuples(2);
    ParseStyleIndices(input, road);

    if (road && road->WantLabelGroups())
        road->SetLabelGroups(ReadRecords(input, LabelGroup::Read));
    else
        SkipLabelGroups(input);

    const int32_t priority = input.ReadVarInt32();
    if (road)
        road->SetPriority(priority);
    ParseRecordEnd(input, road);
    return true;
}

bool ParseAreaFeature(TileDataInput& input, IAreaBuilder* area)
{
    const bool wantTriangles = area && area->WantTriangles();
    // Read even when unwanted, because the vertex count gives the length of the edge list, which
    // has no count of its own. Six vertices are two triangles and so two edge bytes.
    const Coordinates triangles = input.ReadTuples(2);
    const size_t vertexCount = triangles.size() / 2;
    if (vertexCount % 3 != 0)
        return Reject(
            fmt::format("malformed triangle list in area, num_vertices ({}) not a multiple of 3", vertexCount));
    if (wantTriangles)
        area->SetTriangles(triangles);

    const bool wantEdges = area && area->WantExteriorEdges();
    const ByteView edges = input.ReadBytes(vertexCount / 3);
    if (wantEdges)
        area->SetExteriorEdges(edges);

    ParseStyleIndices(input, area);
    ParseRecordEnd(input, area);
    return true;
}

// Both geometry lists are present in the data for either kind of building, and the unused one is
// empty. Setters for geometry and edges are skipped when their list is empty.
bool ParseBuildingFeature(TileDataInput& input, IBuildingBuilder* building)
{
    const bool wantFootprint = building && building->WantFootprintTriangles();
    const Coordinates footprint = input.ReadTuples(2);
    const size_t vertexCount = footprint.size() / 2;
    if (vertexCount % 3 != 0)
        return Reject(fmt::format("Malformed footprint triangle list in building. Invalid numFootprintVertices ({})",
                                  vertexCount));
    // The footprint must be handed over before the solid is read: both use the same tuple buffer,
    // so ReadTuples(3) invalidates this span. After that only `vertexCount` may be used.
    if (wantFootprint && vertexCount > 0)
        building->SetFootprintTriangles(footprint);

    const bool wantSolid = building && building->WantBuildingTriangles();
    const Coordinates solid = input.ReadTuples(3);
    const auto solidIndices = input.ReadVarInts();
    if (vertexCount > 0 && !solid.empty())
        return Reject("malformed building has both 2D and 3D geometry.");
    if (wantSolid && !solid.empty())
        building->SetBuildingTriangles(solid, solidIndices);

    const bool wantEdges = building && building->WantExteriorEdges();
    // A solid has no footprint vertices, so it has no edge bytes either.
    const ByteView edges = input.ReadBytes(vertexCount / 3);
    if (wantEdges && !edges.empty())
        building->SetExteriorEdges(edges);

    const int32_t height = input.ReadVarInt32();
    const int32_t baseHeight = input.ReadVarInt32();
    if (building) {
        building->SetHeight(height);
        building->SetBaseHeight(baseHeight);
    }
    ParseStyleIndices(input, building);
    ParseRecordEnd(input, building);
    return true;
}

bool ParseLineMeshFeature(TileDataInput& input, ILineMeshBuilder* mesh)
{
    if (mesh && mesh->WantSegments())
        mesh->SetSegments(input.ReadTuples(2));
    else
        input.SkipTuples(2);
    ParseStyleIndices(input, mesh);
    ParseRecordEnd(input, mesh);
    return true;
}

bool ParseEmptyFeature(TileDataInput& input)
{
    input.SkipVarIntList();
    return true;
}

bool ParseRasterFeature(TileDataInput& input)
{
    input.SkipVarInts(1);
    const auto length = input.Read<int32_t>();
    // Converted to the unsigned count of ReadBytes, a negative length would become huge and throw;
    // here it ends the parse with false.
    if (length < 0)
        return false;
    input.ReadBytes(length);
    input.ReadByte();
    input.SkipVarIntList();
    return true;
}

// Nothing is reported for this type; the reads only find the end of the record. The attributes
// still matter, as they decide the form of the id and which strings follow.
bool ParsePoiFeature(TileDataInput& input)
{
    SkipRecords<AbsolutePosition>(input);
    input.SkipVarInts(2);
    LabelGroup::Skip(input);
    LabelGroup::Skip(input);
    // A byte list: first its length as a varint, then that many bytes.
    input.ReadBytes(input.ReadCount());
    input.ReadBytes(3);
    const auto attributes = input.Read<int32_t>();
    FeatureId::Read(input, attributes);
    for (const int32_t flag : POI_STRING_FLAGS) {
        if (attributes & flag)
            input.ReadString();
    }
    input.SkipVarIntList();
    return true;
}

bool ParseLineFeature(TileDataInput& input)
{
    input.SkipTuples(2);
    input.SkipVarInts(2);
    SkipLabelGroups(input);
    input.ReadByte();
    // The template argument is spelled out because nullptr gives nothing to deduce it from.
    ParseRecordEnd<IRecordBuilder>(input, nullptr);
    return true;
}

bool ParseRoadTrafficFeature(TileDataInput& input)
{
    // Width 1 means a plain list of 16-bit numbers.
    input.SkipTuples(1);
    input.SkipVarInts(2);
    input.Read<int32_t>();
    input.SkipVarIntList();
    return true;
}

/// What this thread's parses open their envelopes into. Kept for the next tile, unless a payload made them large.
BundleUtils::ExpandBuffers& ThreadBuffers()
{
    constexpr size_t MOST_KEPT = 2 << 20;
    thread_local BundleUtils::ExpandBuffers buffers;
    // Trimming happens on the next call, not after the parse: a buffer of 3 MiB stays until this
    // thread opens another envelope. The call may thus free memory that an earlier view points to,
    // so that view must be finished with. For the same reason a builder must not parse another
    // tile on this thread from within a callback.
    for (Bytes* buffer : {&buffers.deflated, &buffers.plain}) {
        if (buffer->size() > MOST_KEPT)
            *buffer = {};
    }
    return buffers;
}

} // namespace

TileParser::TileParser(IFeatureBuilder& builder, bool hideAttribution)
    : m_builder(builder)
    , m_hideAttribution(hideAttribution)
{
}

// Returns false for an empty or rejected tile, and then the builder's final Build is not called.
// The builder may hold part of the tile by that time, as records are reported while they are read.
bool TileParser::Parse(const TileData& tile)
{
    if (!BuildFeatures(tile.Coord, tile.TileDataBytes))
        return false;
    BuildLabels(tile.Coord, tile.CompressedLabelData);
    m_builder.Build();
    return true;
}

bool TileParser::BuildFeatures(const TileCoord& coord, ByteView bytes)
{
    return !bytes.empty() && ParseVectorTile(coord, BundleUtils::ExpandStream(coord, bytes, ThreadBuffers()));
}

void TileParser::BuildLabels(const TileCoord& coord, ByteView bytes)
{
    // Labels are optional: without them no label builder is created, and the parse still succeeds.
    if (bytes.empty())
        return;
    const auto labelTile = Proto::TEMP::LabelTile::Parse(BundleUtils::ExpandStream(coord, bytes, ThreadBuffers()));
    m_builder.CreateLabelBuilder().Build(labelTile);
}

bool TileParser::ParseVectorTile(const TileCoord& coord, ByteView plain)
{
    TileDataInput input(plain);
    BundleUtils::ReadMagic(input);
    // The payload repeats its coordinates. They are compared before anything is reported, so a
    // mismatch leaves the builder untouched.
    const int32_t zoom = input.ReadVarInt32();
    const int32_t x = input.ReadVarInt32();
    const int32_t y = input.ReadVarInt32();
    if (zoom != coord.Zoom() || x != coord.X() || y != coord.Y())
        return Reject("unexpected VectorTile returned, coordinate mismatch.");

    ParseHeader(input);
    for (size_t left = input.ReadCount(); left > 0; --left) {
        if (!ParseFeature(input))
            return false;
    }
    // Updates follow the features in the same input and may remove features or add more.
    for (size_t left = input.ReadCount(); left > 0; --left) {
        if (!ParseUpdate(input))
            return false;
    }
    return true;
}

// Each list is read whether wanted or not, since the next one starts where it ends.
// `m_hideAttribution` holds back the year and the providers, but their bytes are consumed all the
// same.
void TileParser::ParseHeader(TileDataInput& input)
{
    const uint8_t year = input.ReadByte();
    if (!m_hideAttribution)
        m_builder.SetCopyrightYear(year);

    const bool wantCopyrights = m_builder.WantLiteralCopyrights();
    if (auto copyrights = ReadStrings(input); wantCopyrights)
        m_builder.SetLiteralCopyrights(std::move(copyrights));

    const bool wantProviders = m_builder.WantFeatureProviders();
    if (auto providers = ReadStrings(input); wantProviders && !m_hideAttribution)
        m_builder.SetFeatureProviders(std::move(providers));

    const bool wantStyles = m_builder.WantStyles();
    if (auto styles = ReadRecords(input, Style::Read); wantStyles)
        m_builder.SetStyles(std::move(styles));

    const bool wantStyleIds = m_builder.WantStyleIds();
    if (auto styleIds = ReadStrings(input); wantStyleIds)
        m_builder.SetStyleIds(std::move(styleIds));
}

bool TileParser::ParseFeature(TileDataInput& input)
{
    // A builder is created only after its Want method agrees; otherwise the null pointer makes the
    // parse function read and drop the record.
    switch (static_cast<RecordType>(input.ReadVarInt32())) {
    case RecordType::Empty:
        return ParseEmptyFeature(input);
    case RecordType::Road:
        return ParseRoadFeature(input, m_builder.WantRoads() ? &m_builder.CreateRoadBuilder() : nullptr);
    case RecordType::Area:
        return ParseAreaFeature(input, m_builder.WantAreas() ? &m_builder.CreateAreaBuilder() : nullptr);
    case RecordType::Building:
        return ParseBuildingFeature(input, m_builder.WantBuildings() ? &m_builder.CreateBuildingBuilder() : nullptr);
    case RecordType::LineMesh:
        return ParseLineMeshFeature(input, m_builder.WantLineMeshes() ? &m_builder.CreateLineMeshBuilder() : nullptr);
    case RecordType::Raster:
        return ParseRasterFeature(input);
    case RecordType::Poi:
        return ParsePoiFeature(input);
    case RecordType::Line:
    case RecordType::OtherLine:
        return ParseLineFeature(input);
    case RecordType::RoadTraffic:
        return ParseRoadTrafficFeature(input);
    }
    // Without a known layout the end of the record cannot be found, so the whole tile is given up.
    return Reject("unknown feature type detected in VectorTile");
}

// Flags of 3 mean a full feature record followed by one varint, which is skipped. With the lowest
// bit clear the update is a removal and holds just an id.
bool TileParser::ParseUpdate(TileDataInput& input)
{
    const uint8_t flags = input.ReadByte();
    if (!(flags & UPDATE_ADDS_FEATURE)) {
        // The flags byte takes the place of the attributes here, so its low bits choose the form
        // of the id. If that yields no id, nothing is removed and parsing goes on.
        if (const auto id = FeatureId::Read(input, flags))
            m_builder.RemoveFeature(*id);
        return true;
    }
    if (!ParseFeature(input))
        return false;
    if (flags & UPDATE_HAS_POSITION)
        input.SkipVarInts(1);
    return true;
}

} // namespace Veltrix::Platform::Maps::Internal::Osm::Parse

/*
 * Map tiles written byte by byte go through the envelope, record and label readers, and the
 * resulting features, attribution and log messages are checked. VectorTileTest puts HEADER before
 * the records of a case, seals the bytes for COORD and decodes them with m_provider's style rules
 * and the layers in m_layers. A tile that cannot be read gives an empty optional and a log message
 * instead of an exception. The envelope and record tests call their readers directly and do see
 * the exceptions.
 */
#include "map/tiles/formats/BundleUtils.h"
#include "map/tiles/formats/VectorTileRecords.h"
#include "tests/map/tiles/TileTest.h"

// The bytes here are written by hand, so that the sandbox's encoder and the decoder cannot agree on a mistake.

namespace Veltrix::Platform::Maps::Internal {
namespace {

using namespace Feature;
using namespace Osm::Parse;
using namespace testing;
using Sandbox::Tiles::Seal;
namespace Gmm = Proto::TEMP;

// Every sealed tile and HEADER have to name this coordinate; a differing x in the plain bytes is
// refused.
const TileCoord COORD(16, 300, 32768);

// Zoom is 0x10 = 16. The x is a varint, AC 02 = 44 + 2 * 128 = 300, and so is y, 80 80 02 = 2 *
// 16384 = 32768. The year is counted from 2000, so 0x13 gives 2019. Styles are referred to by
// their position, 0 to 3.
const std::string HEADER = "44524154 10 AC02 808002 13"                   // Magic, zoom, x, y, 2019.
                           "01 0001 63  01 0002 4F53"                     // Copyright "c", provider "OS".
                           "04"                                           // Styles:
                           "01 02 FF00FF00 FF0000FF"                      // 0: filled green, then blue.
                           "02 01 80FF0000 03 00 01"                      // 1: a solid red stroke.
                           "02 01 FFFF0000 03 02 0004 0002 01"            // 2: a dashed red stroke.
                           "1C 00000001 00000002 0C 0064 0000 01"         // 3: text,
                           "00000003 00000004 01 00 00 00000005 01 00 00" // box and arrow.
                           "01 0001 73";                                  // Style id "s".
const std::string END = "00 00000000 00";                                 // Rank, attributes, providers.
// A count of three, then big-endian 16-bit pairs with 4096 units to 1: (0, 0), (1, 0) and (0,
// 0.5).
const std::string TRIANGLE = "03 0000 0000 1000 0000 0000 0800";
const std::string AREA = "03" + TRIANGLE + "05 00 00" + END;
const std::string BUILDING = "04" + TRIANGLE + "00 00 07 0A 02 00 00 00 00000002 AAAA BBBBBBBB 01 05";

// A line from (0, -1) to (0.5, 1): coordinates are signed here, so F000 is -4096. The arguments
// are hex: style is a varint index into the header's styles, and attributes fills four bytes.
std::string Road(std::string style, std::string priority = "30", std::string attributes = "00000000")
{
    return "02 02 0000 F000 0800 1000" + style + "00 01 01 02 0001 41" + priority + "00" + attributes + "00";
}

class VectorTileTest : public TileTest {
protected:
    VectorTileTest()
    {
        // The mask leaves alpha out of the comparison, so the half-transparent 80FF0000 of style 1
        // still counts as red.
        const Gmm::MaskedColor red{.ColorArgb = 0x00FF0000, .ColorMaskArgb = 0x00FFFFFF};
        const auto road = Gmm::GmmLayerType::ROAD;
        // The order matters, since the first matching rule decides. The lake rule stands before
        // the park rule on purpose: style 0 is filled green, then blue, and an area with it must
        // still become a park by its first fill.
        m_provider.MutableGmmSettings().LayerRules = {
            {.Type = Gmm::GmmLayerType::LINE_MESH, .Kind = Gmm::FeatureKind::KIND_DAM},
            {.FillColors = {{.ColorArgb = 0xFF0000FF, .ColorMaskArgb = ~0u}},
             .Layer = Gmm::MapLayer::LAYER_WATER,
             .Kind = Gmm::FeatureKind::KIND_LAKE},
            {.FillColors = {{.ColorArgb = 0xFF00FF00, .ColorMaskArgb = ~0u}},
             .Layer = Gmm::MapLayer::LAYER_LANDUSE,
             .Kind = Gmm::FeatureKind::KIND_PARK},
            {.Type = road,
             .FillColors = {red},
             .RoadPriority = {Gmm::GmmRoadPriority::PRIORITY_LOCAL},
             .Layer = Gmm::MapLayer::LAYER_TRANSIT,
             .Kind = Gmm::FeatureKind::KIND_MINOR_ROAD},
            {.Type = road, .RoadPriority = {Gmm::GmmRoadPriority::PRIORITY_NONE}, .Kind = Gmm::FeatureKind::KIND_DAM},
            {.Type = road,
             .RoadPriority = {Gmm::GmmRoadPriority::PRIORITY_NON_TRAFFIC},
             .Kind = Gmm::FeatureKind::KIND_PATH},
            {.Type = road, .RoadAttributeBitfield = 4, .Kind = Gmm::FeatureKind::KIND_HIGHWAY},
        };
    }

    // Builder and decoder are made anew on each call, so a test may change m_layers or m_provider
    // between calls. Without labels the second stream is left empty, not sealed as an empty
    // message.
    std::optional<ProcessedTile> DecodePlain(ByteView plain, const std::string& labels = "")
    {
        MapTileBuilder builder = MakeTileBuilder(COORD, m_layers, "fr");
        const auto data = Fetched(COORD, Seal(COORD, 1, plain), labels.empty() ? Bytes() : Seal(COORD, 1, Hex(labels)));
        return Osm::MapTileDecoderOsm(m_provider).Decode(data)->Process(builder);
    }

    std::optional<ProcessedTile> Decode(const std::string& records, const std::string& labels = "")
    {
        return DecodePlain(Hex(HEADER + records), labels);
    }

    Gmm::MapProvider m_provider;
    std::vector<MapLayer> m_layers = EnumValues<MapLayer>();
};

TEST(TileEnvelopeTest, OpensOnlyWithItsOwnCoordinateAndHeader)
{
    // A stored block holding "town", through `openssl enc -aes-128-ctr` keyed by the SHA-256 of "5/9/4/9/7/258".
    const std::string payload = "cf05c198a979f13913";
    const auto open = [](const std::string& hex, TileCoord coord = {4, 5, 9}) {
        return BundleUtils::ExpandStream(coord, Hex(hex));
    };
    // Magic, then 9, 7 and 0x102 = 258, the last three numbers of the key text above. The
    // coordinate supplies the first three as x, y and zoom.
    const std::string header = "44524154 0009 00000007 0000000000000102";

    EXPECT_EQ(open(header + payload), ToBytes("town"));
    // With x and y swapped the key is another one, so the payload no longer inflates.
    EXPECT_THROW(open(header + payload, {4, 9, 5}), FormatError);
    // Eight of the nine payload bytes: the stored block announces four characters and holds three.
    EXPECT_THROW(open(header + payload.substr(0, 16)), FormatError);
    EXPECT_THROW(open(header), FormatError);
    EXPECT_THROW(open(header.substr(0, header.size() - 2)), Osm::EndOfStreamError);
    // The magic bytes in reverse order, 0x54415244 = 1413567044. Nothing follows them, so the
    // magic is checked before the rest of the header is read.
    EXPECT_EQ(ErrorOf([&] { open("54415244"); }), "corrupted tile data, bad magic. 1413567044");
    EXPECT_EQ(ErrorOf([&] { open("44524154 0003"); }), "unexpected tile format, wanted v3, got 3");
}

TEST(TileEnvelopeTest, InflatesUpToItsLimitAndNoFurther)
{
    const auto roundTrip = [](size_t size) {
        return BundleUtils::ExpandStream(COORD, Seal(COORD, 1, Bytes(size))).size();
    };
    EXPECT_EQ(roundTrip(0), 0u);
    EXPECT_EQ(roundTrip(100'000), 100'000u);
    EXPECT_THAT(ErrorOf([&] { roundTrip(BundleUtils::MAX_PAYLOAD_SIZE + 1); }), HasSubstr("inflates to more"));

    // The second payload is 4 bytes against 100,000 before it; none of the old bytes may show up
    // behind the new ones.
    BundleUtils::ExpandBuffers buffers; // Warm from a larger payload, they give just the next one.
    EXPECT_EQ(BundleUtils::ExpandStream(COORD, Seal(COORD, 1, Bytes(100'000, 7)), buffers).size(), 100'000u);
    EXPECT_THAT(BundleUtils::ExpandStream(COORD, Seal(COORD, 1, ToBytes("town")), buffers),
                ElementsAreArray(ToBytes("town")));
}

TEST_F(VectorTileTest, BuildsEveryKindOfFeature)
{
    // Three segments given as pairs of end points. The second starts where the first ends, so
    // these two join into one strip of 3 points; the third starts elsewhere and makes a strip of
    // 2. Six vertices thus become five points, and Points[3] is the start of the third segment.
    const std::string lineMesh = "05 06 0000 0000 0400 0000  0400 0000 0400 0400  0800 0800 0C00 0C00 01 00" + END;
    // The leading 03 counts the area, the building and the line mesh. The road follows in the part
    // behind that list.
    const auto result = Decode("03" + AREA + BUILDING + lineMesh + "02  02 0001 00000002  03" + Road("01") + "07");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->CopyrightInfo.Year, 2019);
    EXPECT_THAT(result->CopyrightInfo.Providers, ElementsAre("OS"));

    const AreaFeature& area = *FeaturesOf<AreaFeature>(*result->Tile, MapLayer::LANDUSE).at(0);
    EXPECT_EQ(area.ToString(), "[AreaFeature: Kind=PARK, Layer=LANDUSE, Points=3, Indices=3, ExteriorEdges=1]");
    EXPECT_THAT(area.Points, ElementsAreArray(std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {0, 0, 0.5}}));
    EXPECT_THAT(area.Indices, ElementsAre(0, 2, 1));
    EXPECT_THAT(area.ExteriorEdges, ElementsAre(5));

    const auto& building =
        *FeaturesOf<BuildingFeature>(*result->Tile, MapLayer::BUILDINGS, FeatureKind::COMMERCIAL).at(0);
    EXPECT_NEAR(building.Height, 10 / 610.8, 1e-5);
    EXPECT_NEAR(building.BaseHeight, 2 / 610.8, 1e-5);

    const LinearFeature& mesh = *FeaturesOf<LinearFeature>(*result->Tile, MapLayer::TRANSIT).at(0);
    EXPECT_THAT(mesh.LineStrips, ElementsAre(3, 2));
    ASSERT_EQ(mesh.Points.size(), 5u);
    EXPECT_EQ(mesh.Points[3], (Vector3{0.5, 0, 0.5}));

    const LinearFeature& road = *FeaturesOf<LinearFeature>(*result->Tile, MapLayer::ROADS).at(0);
    EXPECT_THAT(road.Points, ElementsAreArray(std::vector<Vector3>{{0, 0, -1}, {0.5, 0, 1}}));
    EXPECT_THAT(road.LineStrips, ElementsAre(2));
}

TEST_F(VectorTileTest, ReadsPastWhatItDoesNotBuild)
{
    // Each record is followed by an area. If the reader took one byte too many or too few from the
    // record, the area would not come out right, so finding it proves the record's length was read
    // correctly.
    const std::string line = "01 0001 0002 05 06 01 00 07 08 00000000 01 09";
    const std::string skipped[] = {
        "01 02 8001 05",
        "06 01 00000002 AABB 07 01 09",
        "07 01 0001 0002 03 04 0005 0006 07 08 09  01 02  00  02 01 0001 75 02 14 01 02 08 D6  02 AABB 010203"
        "000000A1 1111111111111111 2222222222222222 0001 78 0001 79 00",
        "08" + line,
        "0B" + line,
        "09 02 0001 0002 03 04 00000005 00",
        "04 00 01 0001 0002 0003 03 00 00 00 0A 00 00 00" + END,
        Road("01"),
    };
    // ROADS is left out, so the plain road at the end of the list is read but not built. BUILDINGS
    // stays in: the building record is skipped because it has no footprint, only 3D geometry.
    m_layers = {MapLayer::LANDUSE, MapLayer::BUILDINGS};
    m_provider.HideAttribution = true;
    for (const std::string& record : skipped) {
        const auto result = Decode("02" + record + AREA + "00");
        ASSERT_TRUE(result) << record;
        EXPECT_THAT(FeaturesOf<AreaFeature>(*result->Tile, MapLayer::LANDUSE), SizeIs(1));
        EXPECT_THAT(FeaturesOf<MapTileFeature>(*result->Tile, MapLayer::ROADS), IsEmpty());
        EXPECT_THAT(FeaturesOf<MapTileFeature>(*result->Tile, MapLayer::BUILDINGS), IsEmpty());
        EXPECT_EQ(result->CopyrightInfo.Year, 0);
        EXPECT_THAT(result->CopyrightInfo.Providers, IsEmpty());
    }
}

TEST_F(VectorTileTest, ClassifiesRoadsByTheFirstRuleThatMatches)
{
    // The first road fits both the red local rule and the later attribute rule, and the earlier
    // one wins. Style 2 is red but dashed, which the colour rule does not take, so the attribute
    // rule decides. Its 4 is a bit number: 0x10 = 1 << 4 matches, 0x04 does not. Style 4 is one
    // past the table; that road stays unclassified, but the tile still decodes.
    const std::pair<std::string, FeatureKind> cases[] = {
        {Road("01", "30", "00000010"), FeatureKind::MINOR_ROAD},
        {Road("02", "30", "00000010"), FeatureKind::HIGHWAY},
        {Road("02", "30", "00000004"), FeatureKind::UNDEFINED},
        {Road("01", "10"), FeatureKind::PATH},
        {Road("01", "00"), FeatureKind::UNDEFINED},
        {Road("04", "10"), FeatureKind::UNDEFINED},
    };
    for (const auto& [record, kind] : cases) {
        const auto tile = Decode("01" + record + "00").value().Tile;
        // Roads are looked up in ROADS although the minor road rule names the transit layer: the
        // rule gives a road its kind, not its layer.
        const auto roads = FeaturesOf<LinearFeature>(*tile, MapLayer::ROADS);
        EXPECT_EQ(roads.empty() ? FeatureKind::UNDEFINED : roads[0]->Kind, kind) << record;
    }
}

TEST_F(VectorTileTest, LabelsSpeakThePlayersLanguage)
{
    // Position (3, 4), then the zoom range 0x0C = 12 to 0x14 = 20. The position reaches the label
    // unscaled.
    const std::string geometry = "12 0A 0A04 0803 1004 100C 1814";
    // "Town" has no language and "Ville" is marked "fr", the language the builder asks for.
    const std::string content = "1A 19 0805 1043 1A06 1204 546F776E 1A0B 0A02 6672 1205 56696C6C65";
    const auto tile = Decode("00 00", "0A 29 0809" + geometry + content).value().Tile;

    const LabelFeature& label = *FeaturesOf<LabelFeature>(*tile, MapLayer::PLACES, FeatureKind::TOWN).at(0);
    EXPECT_EQ(label.Name, "Ville");
    EXPECT_EQ(std::tie(label.Priority, label.PositionX, label.PositionY, label.MinZoom, label.MaxZoom),
              std::tuple(9, 3, 4, 12, 20));

    // The same label without its geometry. It costs the whole tile, not just the label.
    EXPECT_FALSE(Decode("00 00", "0A 1B" + content));
    EXPECT_THAT(TakeLog(), HasSubstr("Error processing tile data for tile '16, 300, 32768'"));
}

TEST_F(VectorTileTest, ABadTileGivesNothingAndSaysWhy)
{
    // The counts aim at size arithmetic. Eight 80 bytes and 40 are a varint of 0x40 << 56 = 2^62
    // elements, refused for not fitting in the data. The last row has an empty reason, which any
    // log text contains, so there only the refusal is checked.
    const std::pair<std::string, std::string> cases[] = {
        {"01 0A", "unknown feature type detected in VectorTile"},
        {"00 01 01 00", "unknown feature type detected in VectorTile"},
        {"01 03 01 0000 0000", "malformed triangle list in area, num_vertices (1) not a multiple of 3"},
        {"01 04 01 0000 0000", "Malformed footprint triangle list in building. Invalid numFootprintVertices (1)"},
        {"01 04" + TRIANGLE + "01 0000 0000 0000 00", "malformed building has both 2D and 3D geometry."},
        {"01 05 01 0000 0000", "malformed line mesh"},
        {"01" + Road("FFFFFFFF0F") + "00", "Index -1"},
        {"01 02 FFFFFFFFFFFFFFFFFFFF 00", "A list of -1 "},
        {"01 02 8080808080808080 40 00", "cannot fit"},
        {"01 06 00 7FFFFFFF", "beyond the end"},
        {"01 06 00 FFFFFFFF", ""},
    };
    for (const auto& [records, reason] : cases) {
        EXPECT_FALSE(Decode(records)) << records;
        EXPECT_THAT(TakeLog(), HasSubstr(reason));
    }

    // AD 02 is 301 instead of 300. The bytes end after the coordinate, so the mismatch is found
    // before the year or the styles are read.
    EXPECT_FALSE(DecodePlain(Hex("44524154 10 AD02 808002")));
    EXPECT_THAT(TakeLog(), HasSubstr("unexpected VectorTile returned, coordinate mismatch."));

    // Every proper prefix of a good tile must be refused, so no cut may pass as a shorter tile.
    const Bytes whole = Hex(HEADER + "03" + AREA + BUILDING + Road("01") + "00");
    for (size_t size = 0; size < whole.size(); ++size)
        EXPECT_FALSE(DecodePlain(ByteView(whole).first(size))) << size;
    TakeLog();
}

TEST(VectorTileRecordsTest, ReadsLabelGroupsAndIds)
{
    // The values are read one after another from one input, so each read must consume exactly its
    // own bytes. The group says 2 elements but yields 3: flags 0A hold both 02 and 08, which
    // become separate elements.
    const Bytes bytes =
        Hex("02 0A 0001 41  15 0001 75 02 03 04 0C D6  0123456789ABCDEF 1122334455667788  8001 80000002");
    Osm::DataInput input(bytes);

    const LabelGroup group = LabelGroup::Read(input);
    ASSERT_THAT(group.Elements, SizeIs(3));
    EXPECT_THAT(group.Elements[0], FieldsAre(0x02, "", 1, "A", -1, -1, 0));
    EXPECT_THAT(group.Elements[1], FieldsAre(0x08, "", 1, "", -1, -1, 0));
    EXPECT_THAT(group.Elements[2], FieldsAre(0x15, "u", 0.5, "", 3, 4, 1.5));
    EXPECT_THAT(group.Alignment.value(), FieldsAre(Alignment::CenterLeft, Alignment::BottomCenter));
    EXPECT_EQ(FeatureId::Read(input, 3).value().Hash, 0xFDB420CCE8C5u);
    // The 16-bit and the 32-bit part stand side by side. Both have their top bit set, so a
    // sign-extended part would spoil the upper digits.
    EXPECT_EQ(FeatureId::Read(input, 2).value().Hash, 0x800180000002u);
}

} // namespace
} // namespace Veltrix::Platform::Maps::Internal

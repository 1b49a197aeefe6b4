/*
 * Checks a marker's way from bytes to picture and back, layer by layer. The binary serializer
 * comes first with its compressed numbers, strings and arrays of mixed classes, then the marker
 * metadata in its byte layout, then the code that is drawn, decoded and measured. Layouts are
 * compared with bytes written out by hand as well as read back, so a change made alike to writer
 * and reader still fails. Broken bytes are expected to throw, whereas the barcode parser answers
 * an unusable picture with an empty optional.
 */
#include "ar/net/marker/MarkerMetadata.h"
#include "ar/net/marker/ZXingBarcodeParser.h"
#include "ar/net/serialization/ArrayOfUnsealedSerializer.h"
#include "ar/net/serialization/BinarySerializer.h"
#include "ar/shim/Vector3ProtoSerializer.h"
#include "core/barcodes/ZXingMarkerGenerator.h"
#include "engine/base/Encoding.h"
#include "engine/base/Error.h"
#include "protocol/platform/ShimClientActions.h"

#include <gmock/gmock.h>

namespace Veltrix::Ormek {
namespace {

using Engine::Bytes;
using testing::ElementsAre;
using testing::ElementsAreArray;

// The data is always the same twelve bytes, which the layout and ToString tests count on; only the
// session identifier varies.
MarkerMetadata GameMarker(std::string session)
{
    return {MarkerSource::Device, std::move(session), Engine::ToBytes("Hello world."), nullptr};
}

// Spreads each grey value over three colour bytes under a full top byte: 0x80 becomes 0xFF808080.
// As the three are equal, the order of the colour channels does not matter to the parser.
std::vector<uint32_t> ToRgba(const GreyImage& image)
{
    std::vector<uint32_t> pixels;
    for (const uint8_t y : image.Pixels)
        pixels.push_back(0xFF000000u | y << 16 | y << 8 | y);
    return pixels;
}

TEST(BinarySerializer, WritesCompressedNumbersAndStrings)
{
    Bytes bytes;
    {
        Serialization::BinarySerializer serializer(bytes);
        serializer.WriteCompressedUInt32(0);
        // Seven bits go into a byte, lowest first, and the top bit says that more follow. 300 is 2
        // * 128 + 44, so 44 (0x2C) is written as 0xAC and then 2 as 0x02.
        serializer.WriteCompressedUInt32(300);
        // Signed numbers are folded so that small negative ones stay short: -1 is written as 1,
        // and 1 as 2.
        serializer.WriteCompressedInt32(-1);
        serializer.WriteCompressedInt32(1);
        serializer.WriteString("");
        // A string's length is written as an unsigned number, unfolded: two characters give 0x02,
        // where a signed 2 would give 0x04.
        serializer.WriteString("ab");
        // The vector already has a writer, and a second one over it is refused in the constructor.
        EXPECT_THROW(Serialization::BinarySerializer{bytes}, Engine::InvalidOperationError);
    }
    EXPECT_THAT(bytes, ElementsAre(0x00, 0xAC, 0x02, 0x01, 0x02, 0x00, 0x02, 'a', 'b'));

    Serialization::BinaryDeserializer deserializer(bytes);
    EXPECT_EQ(deserializer.ReadCompressedUInt32(), 0u);
    EXPECT_EQ(deserializer.ReadCompressedUInt32(), 300u);
    EXPECT_EQ(deserializer.ReadCompressedInt32(), -1);
    EXPECT_EQ(deserializer.ReadCompressedInt32(), 1);
    EXPECT_EQ(deserializer.ReadString(), "");
    EXPECT_EQ(deserializer.ReadString(), "ab");
    // All bytes are used up here; reading on throws and does not yield a zero.
    EXPECT_THROW(deserializer.ReadCompressedUInt32(), Engine::FormatError);
}

TEST(BinarySerializer, RefusesLengthsPastTheBudget)
{
    Serialization::ArrayLengthLimiter limiter(10);
    limiter.Reserve(6);
    // Six of ten are taken, so five no longer fit. The refused request must not use up any budget,
    // or the four that follow would fail too.
    EXPECT_THROW(limiter.Reserve(5), Engine::InvalidOperationError);
    limiter.Reserve(4);

    // A string that announces more bytes than the stream holds.
    const Bytes bytes{0xFF, 0xFF, 0x03, 'a'};
    // The prefix FF FF 03 reads as 127 + 127 * 128 + 3 * 16384 = 65535, and a single byte follows
    // it.
    Serialization::BinaryDeserializer deserializer(bytes);
    EXPECT_THROW(deserializer.ReadString(), Engine::FormatError);
}

TEST(BinarySerializer, WritesAnArrayOfMixedClassesWithEachElementsClass)
{
    using namespace Serialization;
    namespace Shim = Com::Veltrixproject::Mirelle::Shim;
    // Elements are written and read by the serializer registered for their class, so both classes
    // must be registered before the array is touched. One brings its own serializer, the other
    // uses the general protobuf one.
    GlobalSerializer::Register(Networking::Mirelle::Vector3ProtoSerializer::Instance);
    GlobalSerializer::RegisterProtobuf<Shim::ClientDespawnObjectProto>();
    const Shim::Vector3Proto vector{.X = 1, .Y = -2.5f, .Z = 3};
    const Shim::ClientDespawnObjectProto despawn{.ObjectId = "cube"};
    const std::vector<Protocol::AnyMessage> items{vector, Protocol::AnyMessage(), despawn};
    Bytes bytes;
    {
        BinarySerializer serializer(bytes);
        ArrayOfUnsealedSerializer<Protocol::AnyMessage>().Serialize(serializer, items);
    }

    // The count, then each element's class name and its counted bytes; nothing has the empty name alone.
    Bytes expected{3};
    // Writes each length as one raw byte, which equals the compressed form only below 128. A
    // longer class name or message in this test would need a real compressed number here.
    const auto append = [&](std::string_view name, const Bytes& written) {
        expected.push_back(static_cast<uint8_t>(name.size()));
        expected.insert(expected.end(), name.begin(), name.end());
        expected.push_back(static_cast<uint8_t>(written.size()));
        expected.insert(expected.end(), written.begin(), written.end());
    };
    append(Shim::Vector3Proto::TYPE.FullName, vector.ToBytes());
    expected.push_back(0);
    // The class registered through RegisterProtobuf travels as the base64 text of its bytes, and
    // the counted length is that of the text. The vector above goes as its plain bytes.
    append(Shim::ClientDespawnObjectProto::TYPE.FullName,
           Engine::ToBytes(Engine::Encoding::ToBase64(despawn.ToBytes())));
    EXPECT_EQ(bytes, expected);

    BinaryDeserializer deserializer(bytes);
    EXPECT_EQ(ArrayOfUnsealedSerializer<Protocol::AnyMessage>().Deserialize(deserializer), items);
    // Nothing may be left over, which shows that the reader consumed exactly what the writer
    // produced, the empty element included.
    EXPECT_TRUE(deserializer.Rest().empty());

    struct Broken {
        const char* why;
        Bytes bytes;
    };
    // The first case keeps the count, the name's length and six more bytes. The second announces
    // 4294967295 elements, the largest 32-bit count. The third is well formed, with one element
    // named "Nop" and no content, but no serializer is registered under that name.
    for (const Broken& broken : {Broken{"cut inside the first element", Bytes(bytes.begin(), bytes.begin() + 8)},
                                 Broken{"a count past the budget", Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x0F}},
                                 Broken{"a class without serializer", Bytes{1, 3, 'N', 'o', 'p', 0}}}) {
        SCOPED_TRACE(broken.why);
        BinaryDeserializer reader(broken.bytes);
        EXPECT_THROW(ArrayOfUnsealedSerializer<Protocol::AnyMessage>().Deserialize(reader), Engine::Error);
    }
    // The element type is checked at run time in the constructor, so a wrong choice shows up
    // before any data is written.
    EXPECT_THAT([] { ArrayOfUnsealedSerializer<Shim::Vector3Proto>(); },
                testing::ThrowsMessage<Engine::InvalidOperationError>(testing::StrEq(
                    "This serializer is for unsealed types only. Use the ArrayOfSealedSerializer instead.")));
}

TEST(MarkerMetadata, WritesTheSessionSourceAndDataAndPadsTheMarkerText)
{
    const MarkerMetadata metadata = GameMarker("03E7");
    const Bytes bytes = metadata.Serialize();
    // The identifier's length and its four characters, the source byte 0x00 for Device, then the
    // data length as a signed number: 12 is folded to 24, which is 0x18.
    Bytes expected{0x04, '0', '3', 'E', '7', 0x00, 0x18};
    expected.insert(expected.end(), metadata.Data.begin(), metadata.Data.end());
    EXPECT_THAT(bytes, ElementsAreArray(expected));

    const std::string text = ZXingMarkerGenerator::MarkerText(metadata.Serialize());
    // MarkerText appends three '=' bytes before it encodes, so they are part of the decoded
    // content: 7 + 12 = 19 bytes become 22.
    expected.insert(expected.end(), {0x3D, 0x3D, 0x3D});
    EXPECT_THAT(*Engine::Encoding::FromBase64(text), ElementsAreArray(expected));

    // The padding after the data is ignored.
    const MarkerMetadata read = BasicMetadataSerializer().Deserialize(expected);
    EXPECT_EQ(read.SessionIdentifier, "03E7");
    EXPECT_EQ(read.Source, MarkerSource::Device);
    EXPECT_EQ(read.Data, metadata.Data);
    // The length shown is that of the data alone, 12, although three more bytes stood behind it in
    // the input.
    EXPECT_EQ(read.ToString(), "MarkerMetadata (SessionIdentifier: 03E7, Source: Device, Data Length: 12)");
}

TEST(MarkerMetadata, RefusesBytesThatHoldNoMetadata)
{
    const BasicMetadataSerializer serializer;
    const Bytes cases[] = {
        {},
        {0x04, '0', '3'},             // the identifier is cut short
        {0x00, 0x00, 0x01},           // a length of -1
        {0x00, 0x00, 0x18, 'H', 'e'}, // twelve bytes announced, two there
    };
    // Each case breaks off at another stage: no identifier length, a short identifier, a negative
    // data length, too little data. Their sizes 0, 4, 3 and 5 differ, so the printed size tells
    // which one failed.
    for (const Bytes& bytes : cases)
        EXPECT_THROW(serializer.Deserialize(bytes), Engine::FormatError) << bytes.size();
}

TEST(ZXingMarker, DecodesTheCodeItDrewWithItsFourPoints)
{
    const MarkerMetadata metadata = GameMarker("a1b2c3d4-session");
    const GreyImage image =
        ZXingMarkerGenerator::Encode(ZXingMarkerGenerator::MarkerText(metadata.Serialize()), 240, 240);
    // The points are checked against 240 below, which means something only if the picture has the
    // width that was asked for.
    ASSERT_EQ(image.Width, 240);

    ZXingBarcodeParser parser;
    const std::optional<ParserResult> result = parser.Decode(ToRgba(image), image.Width, image.Height);
    ASSERT_TRUE(result);
    EXPECT_EQ(BasicMetadataSerializer().Deserialize(result->Data).SessionIdentifier, "a1b2c3d4-session");
    ASSERT_EQ(result->DetectedPoints.size(), 4u);
    for (const Engine::Vector2 point : result->DetectedPoints) {
        EXPECT_GE(point.x, 0);
        EXPECT_LE(point.x, 240);
    }

    // White modules on black are found only when inverted images are tried.
    GreyImage inverted = image;
    for (uint8_t& y : inverted.Pixels)
        y = static_cast<uint8_t>(255 - y);
    EXPECT_TRUE(parser.Decode(ToRgba(inverted), 240, 240));
    // The default settings found the inverted picture just above, so the same pixels failing here
    // can be put down to this one switch.
    MarkerScannerSettings plain;
    plain.ParserTryInverted = false;
    EXPECT_FALSE(ZXingBarcodeParser(plain).Decode(ToRgba(inverted), 240, 240));
}

TEST(ZXingMarker, TakesACodeThatIsNotBase64AsNone)
{
    // Spaces and the exclamation mark lie outside the base64 alphabet. The code itself is drawn
    // properly, and it is its text that makes the parser return nothing.
    const GreyImage image = ZXingMarkerGenerator::Encode("not base64 at all!", 200, 200);
    EXPECT_FALSE(ZXingBarcodeParser().Decode(ToRgba(image), 200, 200));
    // 200 by 300 would need 60000 pixels and only 40000 are given; the parser has to refuse before
    // it reads past the end.
    EXPECT_FALSE(ZXingBarcodeParser().Decode(ToRgba(image), 200, 300)); // fewer pixels than the size says
}

TEST(ZXingMarker, PlacesThePointsInMetresAroundTheCentre)
{
    const Engine::Vector2 center{500, 800};
    const std::vector<Engine::Vector2> points{{400, 700}, {400, 900}, {600, 900}, {580, 720}};
    const auto positions = ZXingMarkerGenerator::GetRealWorldPointPositions(center, points, 96, 1080);
    // Pixels become metres at 96 to the inch of 0.0254 metres. The corner at x 400 lies 100 pixels
    // from the centre at 500 and gives about 0.02646; the one at 580 lies 80 away and gives about
    // 0.02117.
    const float a = 100 * 0.0254f / 96;
    const float b = 80 * 0.0254f / 96;
    EXPECT_NEAR(a, 0.0264583f, 1e-6);
    EXPECT_NEAR(positions[0].x, -a, 1e-6);
    // The vertical axis is turned over: picture y grows downwards, so 700, above the centre at
    // 800, becomes plus a, and 900 becomes minus a.
    EXPECT_NEAR(positions[0].y, a, 1e-6);
    EXPECT_NEAR(positions[1].y, -a, 1e-6);
    EXPECT_NEAR(positions[2].x, a, 1e-6);
    EXPECT_NEAR(positions[3].x, b, 1e-6);
    EXPECT_NEAR(positions[3].y, b, 1e-6);
    EXPECT_THROW(ZXingMarkerGenerator::GetRealWorldPointPositions(center, std::span(points).first(3), 96, 1080),
                 Engine::OutOfRangeError);
}

} // namespace
} // namespace Veltrix::Ormek

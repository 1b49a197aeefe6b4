/*
 * Decodes a binary vector tile into layers of features by walking nested protobuf messages, each
 * with its own FieldReader over a slice of its parent's bytes. Read picks out the layers;
 * ReadLayer first gathers a layer's raw features, keys and values and only then resolves them,
 * because the fields may come in any order. Tag indices are checked at that point, which lets Find
 * index the shared dictionary without checks. Refusals are thrown, so a caller gets no half-read
 * tile, while fields with other numbers are skipped.
 */
#include "sandbox/server/tiles/MvtReader.h"

#include "map/tiles/formats/DataInput.h"

#include <bit>
#include <ranges>
#include <utility>

namespace Sandbox::Tiles::Mvt {

namespace {

using Veltrix::Platform::Maps::Internal::Osm::DataInput;

enum WireType { VARINT = 0, FIXED64 = 1, LENGTH = 2, FIXED32 = 5 };
enum Command { MOVE_TO = 1, LINE_TO = 2, CLOSE_PATH = 7 };
constexpr uint32_t SUPPORTED_VERSION = 2;
/// Surveys come in extents up to 2^20. Beyond 2^24 a tile's points, with their buffer, lose whole units in the single
/// precision that areas are cut into triangles in.
constexpr int64_t MAX_EXTENT = 1 << 24;

/// One field of a protobuf message.
struct Field {
    uint32_t Number = 0;
    WireType Type = VARINT;
    // The wire type decides whether this or Bytes is filled; the other keeps its default, so a
    // LENGTH field read as a number gives 0.
    uint64_t Scalar = 0;
    ByteView Bytes;
};

/// Walks the fields of one message, refusing what runs past its end.
class FieldReader {
public:
    explicit FieldReader(ByteView bytes)
        : m_input(bytes)
    {
    }

    std::optional<Field> Next()
    {
        if (m_input.Remaining() == 0)
            return std::nullopt;
        // The low three bits are the wire type and the rest the field number: 0x1A is field 3 of
        // type LENGTH.
        const auto key = static_cast<uint64_t>(m_input.ReadVarInt());
        Field field{.Number = static_cast<uint32_t>(key >> 3), .Type = static_cast<WireType>(key & 7)};
        // Each known type consumes its whole payload, so the next call starts at a key even when
        // the caller ignores this field.
        switch (field.Type) {
        case VARINT:
            field.Scalar = static_cast<uint64_t>(m_input.ReadVarInt());
            break;
        case FIXED64:
            field.Scalar = LittleEndian(m_input.ReadBytes(8));
            break;
        case FIXED32:
            field.Scalar = LittleEndian(m_input.ReadBytes(4));
            break;
        case LENGTH:
            field.Bytes = m_input.ReadBytes(static_cast<uint64_t>(m_input.ReadVarInt()));
            break;
        default:
            // The payload's length is unknown here, so the reader could not find the next key.
            throw FormatError("A vector tile has a field of unknown wire type {}", key & 7);
        }
        return field;
    }

private:
    static uint64_t LittleEndian(ByteView bytes)
    {
        uint64_t value = 0;
        // Goes from the last byte, the most significant one, down to the first; a four-byte value
        // ends up in the low half.
        for (size_t i = bytes.size(); i-- > 0;)
            value = value << 8 | bytes[i];
        return value;
    }

    DataInput m_input;
};

/// Appends the field's numbers.
void ReadPacked(const Field& field, std::vector<uint32_t>& values)
{
    // A list may also come unpacked, one number per field; as values are appended, repeated fields
    // build up the same list.
    if (field.Type == VARINT) {
        values.push_back(static_cast<uint32_t>(field.Scalar));
        return;
    }
    if (field.Type != LENGTH)
        throw FormatError("A vector tile's packed field {} has wire type {}", field.Number, int(field.Type));
    DataInput input(field.Bytes);
    while (input.Remaining() > 0)
        values.push_back(static_cast<uint32_t>(input.ReadVarInt()));
}

int32_t Unzigzag(uint32_t value)
{
    // Undoes the interleaving of signs, where the lowest bit marks a negative: 0, 1, 2, 3 become
    // 0, -1, 1, -2.
    return static_cast<int32_t>((value >> 1) ^ (0u - (value & 1)));
}

Value ReadValue(ByteView bytes)
{
    // A message with no known field stays an empty text; with several, the last one holds.
    Value value = std::string();
    FieldReader reader(bytes);
    while (const auto field = reader.Next()) {
        switch (field->Number) {
        case 1:
            value = std::string(AsText(field->Bytes));
            break;
        case 2:
            // The float's bits lie in the low 32 bits of Scalar. It is widened because Value holds
            // no float.
            value = double(std::bit_cast<float>(static_cast<uint32_t>(field->Scalar)));
            break;
        case 3:
            value = std::bit_cast<double>(field->Scalar);
            break;
        case 4:
        case 5:
            value = static_cast<int64_t>(field->Scalar);
            break;
        case 6:
            value = static_cast<int64_t>((field->Scalar >> 1) ^ (0 - (field->Scalar & 1)));
            break;
        case 7:
            value = field->Scalar != 0;
            break;
        default:
            break;
        }
    }
    return value;
}

// Each word pair is a step from the previous point, and the position carries over between commands
// and parts. The words 9, 4, 6, 10, 10, 1 mean move by (2, 3), then line by (5, -1), giving one
// part with the points (2, 3) and (7, 2).
std::vector<std::vector<Point>> DecodeGeometry(std::span<const uint32_t> words, GeometryType type)
{
    std::vector<std::vector<Point>> parts;
    // Wide, so that no run of steps overflows it; each point must still fit a point's own numbers.
    int64_t x = 0;
    int64_t y = 0;
    for (size_t i = 0; i < words.size();) {
        const uint32_t command = words[i] & 7;
        const uint32_t count = words[i] >> 3;
        ++i;
        if (command == CLOSE_PATH) {
            if (parts.empty() || type != GeometryType::Polygon)
                throw FormatError("A vector tile closes a path that it has not begun");
            // Closing takes no parameter words and adds no point, so rings stay unclosed and the
            // position stays at the last point.
            continue;
        }
        if (command != MOVE_TO && command != LINE_TO)
            throw FormatError("A vector tile's geometry has the unknown command {}", command);
        // Must come before the loop, which reads two words per point without checking. With five
        // words left, two points pass and three are refused.
        if (count > (words.size() - i) / 2)
            throw FormatError("A vector tile's geometry command wants {} points, and has {} words left", count,
                              words.size() - i);
        if (command == LINE_TO && parts.empty())
            throw FormatError("A vector tile draws a line before it moves to its start");
        for (uint32_t n = 0; n < count; ++n, i += 2) {
            x += Unzigzag(words[i]);
            y += Unzigzag(words[i + 1]);
            if (!std::in_range<int32_t>(x) || !std::in_range<int32_t>(y))
                throw FormatError("A vector tile's geometry steps out to ({}, {}), beyond any tile", x, y);
            // Every point of a move begins a part of its own, so a move with count 3 yields three
            // single-point parts, as multipoints need.
            if (command == MOVE_TO)
                parts.emplace_back();
            parts.back().push_back({static_cast<int32_t>(x), static_cast<int32_t>(y)});
        }
    }
    return parts;
}

Layer ReadLayer(ByteView bytes)
{
    Layer layer;
    // Shared by the layer's features, whose many properties name few keys and values.
    auto names = std::make_shared<Dictionary>();
    // A feature as read, kept until the whole layer has been seen: its tags may name keys and
    // values that come after it.
    struct Raw {
        std::vector<uint32_t> Tags;
        GeometryType Type = GeometryType::Unknown;
        std::vector<uint32_t> Geometry;
    };
    std::vector<Raw> raws;
    // Holds when the layer does not state its version.
    uint64_t version = 1;

    FieldReader reader(bytes);
    while (const auto field = reader.Next()) {
        switch (field->Number) {
        case 15:
            version = field->Scalar;
            break;
        case 1:
            layer.Name = AsText(field->Bytes);
            break;
        case 2: {
            Raw& raw = raws.emplace_back();
            FieldReader features(field->Bytes);
            while (const auto part = features.Next()) {
                if (part->Number == 2)
                    ReadPacked(*part, raw.Tags);
                else if (part->Number == 3)
                    raw.Type = static_cast<GeometryType>(part->Scalar);
                else if (part->Number == 4)
                    ReadPacked(*part, raw.Geometry);
            }
            break;
        }
        case 3:
            names->Keys.emplace_back(AsText(field->Bytes));
            break;
        case 4:
            names->Values.push_back(ReadValue(field->Bytes));
            break;
        case 5:
            // Within these bounds the cast to 32 bits loses nothing, and later divisions by the
            // extent never meet zero.
            if (field->Scalar == 0 || field->Scalar > MAX_EXTENT)
                throw FormatError("The vector tile layer \"{}\" has the extent {}", layer.Name, field->Scalar);
            layer.Extent = static_cast<uint32_t>(field->Scalar);
            break;
        default:
            break;
        }
    }
    // Checked only after the loop, since the version field may stand anywhere in the layer.
    if (version > SUPPORTED_VERSION)
        throw FormatError("The vector tile layer \"{}\" is of version {}, newer than {}", layer.Name, version,
                          SUPPORTED_VERSION);

    for (Raw& raw : raws) {
        // Tags are pairs of key and value indices, so the loop below can read i + 1 only if their
        // number is even.
        if (raw.Tags.size() % 2 != 0)
            throw FormatError("A feature of the vector tile layer \"{}\" has an odd number of tags", layer.Name);
        Feature& feature = layer.Features.emplace_back();
        feature.Type = raw.Type;
        feature.Names = names;
        for (size_t i = 0; i < raw.Tags.size(); i += 2) {
            if (raw.Tags[i] >= names->Keys.size() || raw.Tags[i + 1] >= names->Values.size())
                throw FormatError("A feature of the vector tile layer \"{}\" names key {} and value {} of {} and {}",
                                  layer.Name, raw.Tags[i], raw.Tags[i + 1], names->Keys.size(), names->Values.size());
            feature.Tags.emplace_back(raw.Tags[i], raw.Tags[i + 1]);
        }
        feature.Parts = DecodeGeometry(raw.Geometry, raw.Type);
    }
    return layer;
}

} // namespace

const Value* Feature::Find(std::string_view key) const
{
    const auto isKey = [&](const std::pair<uint32_t, uint32_t>& tag) { return Names->Keys[tag.first] == key; };
    // Searches from the back so that the later of two equal keys wins. A feature without tags
    // never touches Names.
    const auto found = std::ranges::find_if(Tags | std::views::reverse, isKey);
    return found == (Tags | std::views::reverse).end() ? nullptr : &Names->Values[found->second];
}

std::string_view Feature::Text(std::string_view key) const
{
    // A missing key and a value of another type both give an empty view; otherwise the view points
    // into the shared dictionary.
    const Value* value = Find(key);
    const std::string* text = value ? std::get_if<std::string>(value) : nullptr;
    return text ? std::string_view(*text) : std::string_view();
}

double Feature::Number(std::string_view key, double fallback) const
{
    // Texts and flags count as no number and give the fallback, just as a missing key does.
    const Value* value = Find(key);
    if (!value)
        return fallback;
    if (const auto* number = std::get_if<double>(value))
        return *number;
    if (const auto* integer = std::get_if<int64_t>(value))
        return double(*integer);
    return fallback;
}

std::vector<Layer> Read(ByteView bytes)
{
    std::vector<Layer> layers;
    FieldReader reader(bytes);
    while (const auto field = reader.Next()) {
        // The reader has already stepped over this field's payload, so skipping it is enough.
        if (field->Number != 3)
            continue;
        if (field->Type != LENGTH)
            throw FormatError("A vector tile's layer has wire type {}", int(field->Type));
        layers.push_back(ReadLayer(field->Bytes));
    }
    return layers;
}

int64_t SignedArea(std::span<const Point> ring)
{
    // Wraps, so that a long ring far out cannot overflow the sum; the total is right whenever it fits.
    uint64_t area = 0;
    // Sums the cross products of neighbouring corners, the last paired with the first. The square
    // (0, 0), (10, 0), (10, 10), (0, 10) gives 0 + 100 + 100 + 0 = 200, twice its area; reversed,
    // it gives -200. An empty ring gives 0.
    for (size_t i = 0; i < ring.size(); ++i) {
        const Point a = ring[i];
        const Point b = ring[(i + 1) % ring.size()];
        area += static_cast<uint64_t>(int64_t(a.X) * b.Y) - static_cast<uint64_t>(int64_t(b.X) * a.Y);
    }
    return static_cast<int64_t>(area);
}

} // namespace Sandbox::Tiles::Mvt

/*
 * Turns bytes from a DataInput into plain structs, field after field in stream order. Styles,
 * label elements, positions and feature ids use bits to say which fields follow, so a read left
 * out or moved shifts everything after it. List lengths pass through ReadRecordCount, which
 * refuses an oversized one before ReadRecords allocates. LabelGroup's Read and Skip walk the same
 * layout and must change together.
 */
#include "map/tiles/formats/VectorTileRecords.h"

namespace Veltrix::Platform::Maps::Internal::Osm::Parse {

namespace {

constexpr size_t MAX_RECORDS = 1 << 16;

template <std::integral T>
T ReadNumber(DataInput& input)
{
    return input.Read<T>();
}

Style::StrokeInfo ReadStroke(DataInput& input)
{
    // Braces evaluate their items left to right, so the reads follow the stream: colour, width,
    // dashes, end caps. Parenthesised arguments would not promise that order.
    return {input.Read<uint32_t>(), input.ReadByte(), ReadRecords(input, ReadNumber<int16_t>), input.ReadByte()};
}

Style::TextStyle ReadTextStyle(DataInput& input)
{
    return {input.Read<int32_t>(), input.Read<int32_t>(), input.ReadByte(),
            input.Read<int16_t>(), input.Read<int16_t>(), input.ReadByte()};
}

LabelGroup::LabelElement ReadLabelElement(DataInput& input)
{
    LabelGroup::LabelElement element{.Components = input.ReadByte()};
    if (element.Components & LabelGroup::ICON) {
        element.IconUrl = input.ReadString();
        element.IconScaleFactor = 1.0f / input.ReadByte();
    }
    if (element.Components & LabelGroup::TEXT)
        element.Text = input.ReadString();
    if (element.Components & LabelGroup::STYLE) {
        element.StyleIndex = input.ReadVarInt32();
        element.StyleIdIndex = input.ReadVarInt32();
    }
    // Padding is stored in eighths: 12 becomes 1.5.
    if (element.Components & LabelGroup::PADDING)
        element.Padding = float(input.ReadVarInt32()) * 0.125f;
    return element;
}

uint64_t RotateLeft48(uint64_t value)
{
    // A true rotation only for values below 2^48, which Hash48 ensures. The top four bits come
    // round to the bottom: 0x800000000001 becomes 0x18.
    return (value << 4 | value >> 44) & 0xFFFF'FFFF'FFFF;
}

} // namespace

size_t ReadRecordCount(DataInput& input)
{
    const size_t count = input.ReadCount();
    if (count > MAX_RECORDS)
        throw FormatError("A list of {} records is too long for a tile", count);
    return count;
}

Style Style::Read(DataInput& input)
{
    Style style{.Components = input.ReadByte()};
    if (style.Components & FILL)
        style.FillColors = ReadRecords(input, ReadNumber<int32_t>);
    if (style.Components & STROKE)
        style.StrokeInfos = ReadRecords(input, ReadStroke);
    if (style.Components & TEXT)
        style.TextStyles = ReadTextStyle(input);
    // TextBoxStyles is not optional, so the TEXT_BOX bit tells a box that was read from a default
    // one.
    if (style.Components & TEXT_BOX)
        style.TextBoxStyles = {input.Read<int32_t>(), ReadStroke(input)};
    if (style.Components & ARROW)
        style.ArrowStyle = ReadStroke(input);
    return style;
}

Alignment AlignmentPair::ParseAlignment(uint8_t nibble)
{
    // The low two bits choose the column and the next two the row, with 0 in either meaning none.
    // Nibble 9 (binary 1001) has horizontal 1 and vertical 2, giving 4, TopCenter. The arithmetic
    // depends on the order of the enum.
    const int horizontal = nibble & 3;
    const int vertical = nibble >> 2 & 3;
    if (horizontal == 0 || vertical == 0)
        return Alignment::None;
    return static_cast<Alignment>((vertical - 1) * 3 + horizontal);
}

AlignmentPair AlignmentPair::Read(DataInput& input)
{
    const uint8_t byte = input.ReadByte();
    return {ParseAlignment(byte & 0x0F), ParseAlignment(byte >> 4)};
}

LabelGroup LabelGroup::Read(DataInput& input)
{
    LabelGroup group;
    const size_t count = ReadRecordCount(input);
    for (size_t i = 0; i < count; ++i) {
        LabelElement& element = group.Elements.emplace_back(ReadLabelElement(input));
        // A break that shares a record with content becomes an element of its own after it:
        // components 10 (TEXT and BREAK) become 2, then 8. The bit is cleared before push_back,
        // which may reallocate and leave `element` dangling.
        if ((element.Components & BREAK) && element.Components != BREAK) {
            element.Components &= ~BREAK;
            group.Elements.push_back({.Components = BREAK});
        }
    }
    // Tests the count from the stream, not Elements.size(): one record split by a break gives two
    // elements but has no alignment byte.
    if (count > 1)
        group.Alignment = AlignmentPair::Read(input);
    return group;
}

void LabelGroup::Skip(DataInput& input)
{
    const size_t count = ReadRecordCount(input);
    for (size_t i = 0; i < count; ++i) {
        // BREAK needs no branch here, as it brings no bytes of its own.
        const uint8_t components = input.ReadByte();
        if (components & ICON) {
            input.ReadString();
            input.ReadByte();
        }
        if (components & TEXT)
            input.ReadString();
        if (components & STYLE) {
            input.ReadVarInt();
            input.ReadVarInt();
        }
        if (components & PADDING)
            input.ReadVarInt();
    }
    if (count > 1)
        input.ReadByte();
}

AbsolutePosition AbsolutePosition::Read(DataInput& input)
{
    AbsolutePosition position{input.Read<int16_t>(), input.Read<int16_t>()};
    const uint8_t flags = input.ReadByte();
    position.HasRotation = flags & 1;
    if (position.HasRotation)
        position.Rotation = input.ReadVarInt32();
    position.HasBound = flags & 2;
    if (position.HasBound) {
        position.BoundOffsetX = input.Read<int16_t>();
        position.BoundOffsetY = input.Read<int16_t>();
        position.BoundRotation = input.ReadVarInt32();
        position.BoundHeight = input.ReadVarInt32();
        position.BoundWidth = input.ReadVarInt32();
    }
    return position;
}

uint64_t FeatureId::Hash48(uint64_t cellId, uint64_t fingerPrint)
{
    // Folds 128 bits into 48: the low 16 bits of the cell and the high 32 of the fingerprint,
    // mixed with the rest of the cell. The low fingerprint half joins after a second rotation.
    const uint64_t middle = ((cellId & 0xFFFF) << 32 | fingerPrint >> 32) ^ RotateLeft48(cellId >> 16);
    return RotateLeft48(middle) ^ (fingerPrint & 0xFFFF'FFFF);
}

std::optional<FeatureId> FeatureId::Read(DataInput& input, int32_t attributes)
{
    // The long form wins if both bits are set.
    if (attributes & 1) {
        const auto cellId = input.Read<uint64_t>();
        const auto fingerPrint = input.Read<uint64_t>();
        return FeatureId{cellId, fingerPrint, Hash48(cellId, fingerPrint)};
    }
    if (attributes & 2) {
        // Read in its own statement because the operands of | have no fixed order, and the high 16
        // bits come first.
        const uint64_t high = input.Read<uint16_t>();
        return FeatureId{.Hash = high << 32 | input.Read<uint32_t>()};
    }
    return std::nullopt;
}

} // namespace Veltrix::Platform::Maps::Internal::Osm::Parse

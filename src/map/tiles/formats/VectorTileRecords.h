#pragma once

#include "map/tiles/formats/DataInput.h"

#include <optional>

// The small records of a vector tile. Each `Read` consumes exactly one.

namespace Veltrix::Platform::Maps::Internal::Osm::Parse {

/// How features are painted. The client never paints with it: colours are how it tells features apart.
struct Style {
    struct StrokeInfo {
        uint32_t StrokeColor = 0;
        uint8_t StrokeWidth = 0;
        std::vector<int16_t> StrokeDashes;
        uint8_t EndCaps = 0;
    };

    struct TextStyle {
        int32_t TextColor = 0;
        int32_t TextOutlineColor = 0;
        uint8_t TextSize = 0;
        int16_t TextLeadingRatio = 0;
        int16_t TextTrackingRatio = 0;
        uint8_t Attributes = 0;
    };

    struct TextBoxStyle {
        int32_t FillColor = 0;
        Style::StrokeInfo StrokeInfo;
    };

    enum Component : uint8_t { FILL = 1, STROKE = 2, TEXT = 4, TEXT_BOX = 8, ARROW = 16 };

    uint8_t Components = 0;
    std::vector<int32_t> FillColors;
    std::vector<StrokeInfo> StrokeInfos;
    std::optional<TextStyle> TextStyles;
    TextBoxStyle TextBoxStyles;
    std::optional<StrokeInfo> ArrowStyle;

    static Style Read(DataInput& input);
};

enum class Alignment {
    None,
    CenterCenter,
    CenterLeft,
    CenterRight,
    TopCenter,
    TopLeft,
    TopRight,
    BottomCenter,
    BottomLeft,
    BottomRight,
};

/// Where a label of several elements is anchored, and where else if that place is taken.
struct AlignmentPair {
    Alignment Primary = Alignment::None;
    Alignment Secondary = Alignment::None;

    static Alignment ParseAlignment(uint8_t nibble);
    static AlignmentPair Read(DataInput& input);
};

/// The icons, texts and line breaks of one label.
struct LabelGroup {
    enum Component : uint8_t { ICON = 1, TEXT = 2, STYLE = 4, BREAK = 8, PADDING = 16 };

    struct LabelElement {
        uint8_t Components = 0;
        std::string IconUrl;
        float IconScaleFactor = 1;
        std::string Text;
        int32_t StyleIndex = -1;
        int32_t StyleIdIndex = -1;
        float Padding = 0;
    };

    std::vector<LabelElement> Elements;
    std::optional<AlignmentPair> Alignment;

    static LabelGroup Read(DataInput& input);
    /// Reads one as `Read` does, checks and all, and keeps nothing.
    static void Skip(DataInput& input);
};

/// Where a point of interest's label stands.
struct AbsolutePosition {
    int16_t TileOffsetX = 0;
    int16_t TileOffsetY = 0;
    bool HasRotation = false;
    int32_t Rotation = 0;
    bool HasBound = false;
    int16_t BoundOffsetX = 0;
    int16_t BoundOffsetY = 0;
    int32_t BoundRotation = 0;
    int32_t BoundHeight = 0;
    int32_t BoundWidth = 0;

    static AbsolutePosition Read(DataInput& input);
};

/// The server's name for a feature. The short form has only the hash.
struct FeatureId {
    uint64_t CellId = 0;
    uint64_t FingerPrint = 0;
    uint64_t Hash = 0;

    static uint64_t Hash48(uint64_t cellId, uint64_t fingerPrint);
    /// Reads the form, if any, that the two low bits of `attributes` announce.
    static std::optional<FeatureId> Read(DataInput& input, int32_t attributes);
};

/// The length of a list of records. A record can take one byte in the tile and hundreds in memory.
size_t ReadRecordCount(DataInput& input);

template <class ReadOne>
auto ReadRecords(DataInput& input, ReadOne readOne)
{
    std::vector<decltype(readOne(input))> records(ReadRecordCount(input));
    for (auto& record : records)
        record = readOne(input);
    return records;
}

} // namespace Veltrix::Platform::Maps::Internal::Osm::Parse

#pragma once

#include "engine/base/Bytes.h"

#include <memory>
#include <string>
#include <variant>
#include <vector>

/// Reads tiles of the open protobuf vector-tile format, the form in which the city's survey comes.
namespace Sandbox::Tiles::Mvt {

/// A property's value: text, a number or a flag.
using Value = std::variant<std::string, double, int64_t, bool>;

enum class GeometryType { Unknown = 0, Point = 1, LineString = 2, Polygon = 3 };

/// In tile units, x east and y south from the north-west corner; may reach beyond the extent.
struct Point {
    int32_t X = 0;
    int32_t Y = 0;
};

/// A layer's keys and values, which its features name by their places in the lists.
struct Dictionary {
    std::vector<std::string> Keys;
    std::vector<Value> Values;
};

struct Feature {
    GeometryType Type = GeometryType::Unknown;
    /// Its properties: places of a key and of its value in the dictionary. Of two pairs with the same key the later
    /// one holds.
    std::vector<std::pair<uint32_t, uint32_t>> Tags;
    std::shared_ptr<const Dictionary> Names;
    /// Points: one part per point. Lines: one part per line. Polygons: rings, each exterior one followed by its
    /// holes, unclosed.
    std::vector<std::vector<Point>> Parts;

    const Value* Find(std::string_view key) const;
    /// Empty unless the property is a text; valid while a feature of the layer is.
    std::string_view Text(std::string_view key) const;
    double Number(std::string_view key, double fallback = 0) const;
};

struct Layer {
    std::string Name;
    uint32_t Extent = 4096;
    std::vector<Feature> Features;
};

/// Throws FormatError, naming what is wrong, on bytes that are no such tile.
std::vector<Layer> Read(ByteView bytes);

/// Twice the area of a ring, positive when it runs clockwise on the tile (y south), as exterior rings do.
int64_t SignedArea(std::span<const Point> ring);

} // namespace Sandbox::Tiles::Mvt

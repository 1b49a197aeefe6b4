#pragma once

#include "engine/math/Vector.h"
#include "map/tiles/decode/FeatureKind.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Veltrix::Platform::Maps {
class MapTile;
}

namespace Veltrix::Platform::Maps::Internal {

using Feature::FeatureKind;
using Feature::MapLayer;

/// What a decoder writes one tile into. Features land on the layer last accepted by `OnLayer`; the tile copies
/// the lists, which need last only for the call.
class IMapTileBuilder {
public:
    virtual ~IMapTileBuilder() = default;

    virtual void OnSetCopyrightYear(uint16_t copyrightYear) = 0;
    virtual void OnSetFeatureProviders(std::vector<std::string> featureProviders) = 0;
    virtual void OnCreateTile(uint64_t id, double x, double y, double z, double size, int32_t level) = 0;
    virtual void OnBeginTile(uint64_t id) = 0;
    virtual void OnEndTile(uint64_t id) = 0;
    /// False when nobody subscribes to the layer.
    virtual bool OnLayer(MapLayer layer) = 0;
    virtual void OnLinear(FeatureKind kind, std::span<const Vector3> points, std::span<const int32_t> lineStrips) = 0;
    virtual void OnGmmBuilding(FeatureKind kind, std::span<const Vector3> points, std::span<const int32_t> indices,
                               std::span<const int32_t> exteriorEdges, float height, float baseHeight) = 0;
    virtual void OnArea(FeatureKind kind, std::span<const Vector3> points, std::span<const int32_t> indices,
                        std::span<const int32_t> exteriorEdges) = 0;
    virtual void OnLabel(FeatureKind kind, std::optional<std::string> name, int32_t priority, int32_t minZoom,
                         int32_t maxZoom, int32_t positionX, int32_t positionY) = 0;

    virtual std::shared_ptr<MapTile> GetBuiltTile() const = 0;
    virtual uint16_t CopyrightYear() const = 0;
    virtual const std::vector<std::string>& FeatureProviders() const = 0;
    virtual const std::optional<std::string>& LabelLanguage() const = 0;
};

/// Gives each fetch a builder of its own. Called on several threads at once.
class IMapTileBuilderFactory {
public:
    virtual ~IMapTileBuilderFactory() = default;
    virtual std::unique_ptr<IMapTileBuilder> CreateBuilder() const = 0;
};

} // namespace Veltrix::Platform::Maps::Internal

/*
 * Holds the set of subscribed layers, the builder that filters a decoder's output by it, and the
 * factory that makes builders. The factory and its builders share one const SubscribedLayers, so a
 * layer added while a tile is being decoded counts from the next OnLayer call on. The set is the
 * one piece of state here meant for several threads; a builder's own fields have no lock.
 */
#pragma once

#include "map/tiles/pipeline/IMapTileBuilder.h"

#include <atomic>

namespace Veltrix::Platform::Maps::Internal {

/// The layers that the game draws. The main thread changes the set while builders read it.
class SubscribedLayers {
public:
    // The |= on an atomic is a single read-modify-write, so two layers added at the same time are
    // both kept.
    void Add(MapLayer layer) { m_bits |= Bit(layer); }
    void Clear() { m_bits = 0; }
    bool Contains(MapLayer layer) const { return (m_bits & Bit(layer)) != 0; }
    bool IsEmpty() const { return m_bits == 0; }

private:
    // Maps a layer to its bit: layer 3 gives 8. A negative value turns into a large unsigned one
    // and, like 64 and above, gives 0, because shifting by 64 or more is undefined. For such a
    // layer Add changes nothing and Contains is false.
    static uint64_t Bit(MapLayer layer) { return uint32_t(layer) < 64 ? uint64_t{1} << uint32_t(layer) : 0; }

    std::atomic<uint64_t> m_bits = 0;
};

/// Turns a decoder's calls into the features of one tile.
class MapTileBuilder final : public IMapTileBuilder {
public:
    MapTileBuilder(std::shared_ptr<const SubscribedLayers> layers, std::optional<std::string> labelLanguage);

    void OnSetCopyrightYear(uint16_t copyrightYear) override { m_copyrightYear = copyrightYear; }
    void OnSetFeatureProviders(std::vector<std::string> featureProviders) override;
    void OnCreateTile(uint64_t id, double x, double y, double z, double size, int32_t level) override;
    void OnBeginTile(uint64_t id) override;
    void OnEndTile(uint64_t id) override;
    bool OnLayer(MapLayer layer) override;
    void OnLinear(FeatureKind kind, std::span<const Vector3> points, std::span<const int32_t> lineStrips) override;
    void OnGmmBuilding(FeatureKind kind, std::span<const Vector3> points, std::span<const int32_t> indices,
                       std::span<const int32_t> exteriorEdges, float height, float baseHeight) override;
    void OnArea(FeatureKind kind, std::span<const Vector3> points, std::span<const int32_t> indices,
                std::span<const int32_t> exteriorEdges) override;
    void OnLabel(FeatureKind kind, std::optional<std::string> name, int32_t priority, int32_t minZoom, int32_t maxZoom,
                 int32_t positionX, int32_t positionY) override;

    // Null until OnCreateTile. The result shares ownership, so the tile can outlive the builder.
    std::shared_ptr<MapTile> GetBuiltTile() const override { return m_targetTile; }
    uint16_t CopyrightYear() const override { return m_copyrightYear; }
    // A reference into the builder: it must not be used after the builder is gone, and its content
    // changes with the next OnSetFeatureProviders.
    const std::vector<std::string>& FeatureProviders() const override { return m_featureProviders; }
    const std::optional<std::string>& LabelLanguage() const override { return m_labelLanguage; }

private:
    MapTile& Target() const;

    std::shared_ptr<const SubscribedLayers> m_layers;
    std::optional<std::string> m_labelLanguage;
    std::shared_ptr<MapTile> m_targetTile;
    // Stays UNDEFINED until OnLayer accepts a layer.
    MapLayer m_targetLayer = MapLayer::UNDEFINED;
    uint16_t m_copyrightYear = 0;
    std::vector<std::string> m_featureProviders;
};

/// Gives every fetch a builder bound to the module's layers and label language.
class MapTileBuilderFactory final : public IMapTileBuilderFactory {
public:
    MapTileBuilderFactory(std::shared_ptr<const SubscribedLayers> layers, std::optional<std::string> labelLanguage)
        : m_layers(std::move(layers))
        , m_labelLanguage(std::move(labelLanguage))
    {
    }

    std::unique_ptr<IMapTileBuilder> CreateBuilder() const override
    {
        // Copies the shared pointer, not the set, so a builder may outlive the factory and still
        // sees later subscriptions.
        return std::make_unique<MapTileBuilder>(m_layers, m_labelLanguage);
    }

private:
    std::shared_ptr<const SubscribedLayers> m_layers;
    std::optional<std::string> m_labelLanguage;
};

} // namespace Veltrix::Platform::Maps::Internal

#pragma once

#include "map/tiles/decode/MapTileFeature.h"

#include <map>
#include <memory>
#include <ranges>

namespace Veltrix::Platform::Maps {

/// The features of one layer, by kind. Kinds and features keep the order in which they came.
class TileDataStore {
public:
    using FeatureList = std::vector<std::unique_ptr<const Feature::MapTileFeature>>;

    void AddFeature(std::unique_ptr<const Feature::MapTileFeature> feature);
    /// Null when the layer has nothing of that kind.
    const FeatureList* TryGetValue(Feature::FeatureKind kind) const;
    const std::vector<FeatureList>& Values() const { return m_lists; }

private:
    std::map<Feature::FeatureKind, size_t> m_listOfKind;
    std::vector<FeatureList> m_lists;
};

/// A finished tile: filled once on a worker, read-only from its publication on.
class MapTile {
public:
    /// Features of one type. The tile is examined when a walk begins, and must outlive it.
    template <class T>
    class Sequence {
    public:
        Sequence(const MapTile& tile, Feature::FeatureKind kind, Feature::MapLayer layer)
            : m_tile(&tile)
            , m_kind(kind)
            , m_layer(layer)
        {
        }

        auto begin() { return Examined().begin(); }
        auto end() { return Examined().end(); }

    private:
        static const T& Downcast(const Feature::MapTileFeature* feature) { return static_cast<const T&>(*feature); }

        auto& Examined()
        {
            if (!m_found) {
                auto features = m_tile->FindFeatures(m_kind, m_layer);
                std::erase_if(features, [](auto* feature) { return !dynamic_cast<const T*>(feature); });
                m_found.emplace(std::move(features), &Downcast);
            }
            return *m_found;
        }

        using Found = std::ranges::owning_view<std::vector<const Feature::MapTileFeature*>>;

        const MapTile* m_tile;
        Feature::FeatureKind m_kind;
        Feature::MapLayer m_layer;
        std::optional<std::ranges::transform_view<Found, const T& (*)(const Feature::MapTileFeature*)>> m_found;
    };

    explicit MapTile(uint64_t id)
        : m_id(id)
    {
    }

    uint64_t Id() const { return m_id; }
    /// The south-west corner in map space.
    Vector3 Origin() const { return m_origin; }
    float Size() const { return m_size; }
    int32_t Level() const { return m_level; }
    void SetOrigin(Vector3 origin) { m_origin = origin; }
    void SetSize(float size) { m_size = size; }
    void SetLevel(int32_t level) { m_level = level; }
    void SetMapPosition(Vector3 origin, float size, int32_t level);

    void BeginReceiveData();
    void AddFeature(std::unique_ptr<const Feature::MapTileFeature> feature);
    void EndReceiveData();

    template <class T>
    Sequence<T> GetTileData(Feature::FeatureKind kind, Feature::MapLayer layer) const
    {
        return {*this, kind, layer};
    }

private:
    std::vector<const Feature::MapTileFeature*> FindFeatures(Feature::FeatureKind kind, Feature::MapLayer layer) const;

    uint64_t m_id;
    Vector3 m_origin;
    float m_size = 0;
    int32_t m_level = 0;
    bool m_receivingData = false;
    std::map<Feature::MapLayer, TileDataStore> m_allTileData;
};

} // namespace Veltrix::Platform::Maps

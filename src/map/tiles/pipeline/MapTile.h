#pragma once

#include "map/tiles/decode/MapTileFeature.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <memory>
#include <ranges>
#include <vector>

namespace Veltrix::Platform::Maps {

/// The features of one layer, by kind. Kinds and features keep the order in which they came.
class TileDataStore {
public:
    using FeatureList = std::vector<const Feature::MapTileFeature*>;

    void AddFeature(const Feature::MapTileFeature* feature);
    /// Null when the layer has nothing of that kind.
    const FeatureList* TryGetValue(Feature::FeatureKind kind) const;
    const std::vector<FeatureList>& Values() const { return m_lists; }

private:
    std::map<Feature::FeatureKind, size_t> m_listOfKind;
    std::vector<FeatureList> m_lists;
    FeatureList* m_lastList = nullptr; ///< Of the last feature's kind, which the next one mostly shares.
    Feature::FeatureKind m_lastKind{};
};

/// Memory for one tile's features and their lists: blocks that never move, taken from a pool that the tiles of
/// all threads share and give back to, so that a warm decoder neither allocates nor touches fresh pages.
class TileMemory {
public:
    TileMemory() = default;
    TileMemory(const TileMemory&) = delete;
    TileMemory& operator=(const TileMemory&) = delete;
    ~TileMemory();

    void* Allocate(size_t size, size_t alignment)
    {
        const size_t padding = (alignment - reinterpret_cast<uintptr_t>(m_next) % alignment) % alignment;
        if (padding + size > m_left) [[unlikely]]
            return AllocateInNewBlock(size, alignment);
        void* memory = m_next + padding;
        m_next += padding + size;
        m_left -= padding + size;
        return memory;
    }

    template <class T>
    std::span<const T> Copy(std::span<const T> list)
    {
        static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);
        if (list.empty())
            return {};
        T* copy = static_cast<T*>(Allocate(list.size_bytes(), alignof(T)));
        std::ranges::copy(list, copy);
        return {copy, list.size()};
    }

private:
    void* AllocateInNewBlock(size_t size, size_t alignment);

    std::vector<std::unique_ptr<std::byte[]>> m_blocks; ///< Pooled ones.
    std::vector<std::unique_ptr<std::byte[]>> m_largeLists;
    std::byte* m_next = nullptr;
    size_t m_left = 0;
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
    MapTile(const MapTile&) = delete;
    MapTile& operator=(const MapTile&) = delete;
    ~MapTile();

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
    /// Makes a feature of this tile, which keeps copies of the lists given as spans. A decoder may still set its
    /// label; the feature lives as long as the tile.
    template <class T, class... Arguments>
    T& AddFeature(Arguments&&... arguments)
    {
        CheckReceiving();
        void* memory = m_memory.Allocate(sizeof(T), alignof(T));
        T* feature = new (memory) T(Kept(std::forward<Arguments>(arguments))...);
        Register(*feature);
        return *feature;
    }
    void EndReceiveData();

    template <class T>
    Sequence<T> GetTileData(Feature::FeatureKind kind, Feature::MapLayer layer) const
    {
        return {*this, kind, layer};
    }

private:
    /// A feature's lists are copied; every other argument is passed on as it is.
    template <class Argument>
    decltype(auto) Kept(Argument&& argument)
    {
        if constexpr (std::is_convertible_v<Argument&, std::span<const Vector3>>)
            return m_memory.Copy(std::span<const Vector3>(argument));
        else if constexpr (std::is_convertible_v<Argument&, std::span<const int32_t>>)
            return m_memory.Copy(std::span<const int32_t>(argument));
        else
            return std::forward<Argument>(argument);
    }

    void CheckReceiving() const;
    /// Destroys the feature if it cannot be filed.
    void Register(const Feature::MapTileFeature& feature);
    std::vector<const Feature::MapTileFeature*> FindFeatures(Feature::FeatureKind kind, Feature::MapLayer layer) const;

    uint64_t m_id;
    Vector3 m_origin;
    float m_size = 0;
    int32_t m_level = 0;
    bool m_receivingData = false;
    TileMemory m_memory;
    std::map<Feature::MapLayer, TileDataStore> m_allTileData;
    TileDataStore* m_lastStore = nullptr; ///< Of the last feature's layer.
    Feature::MapLayer m_lastLayer{};
};

} // namespace Veltrix::Platform::Maps

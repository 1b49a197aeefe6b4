/*
 * Stores a tile's features in pooled memory and files them by layer and then by kind. A worker
 * calls BeginReceiveData, adds features and calls EndReceiveData; only then can they be looked up.
 * Features are built inside the tile's memory blocks, and the stores hold plain pointers to them.
 * When the tile dies, it destroys the features first and then gives the blocks back to the pool
 * shared by all threads.
 */
#include "map/tiles/pipeline/MapTile.h"

#include "engine/base/Error.h"

#include <mutex>

namespace Veltrix::Platform::Maps {

using namespace Feature;

namespace {

// 64 KiB, so a full pool of 96 blocks holds 6 MiB.
constexpr size_t BLOCK_SIZE = 64 << 10;
/// What the pool keeps at most: the blocks of a few dense tiles.
constexpr size_t MOST_POOLED_BLOCKS = 96;

/// Blocks that tiles gave back. Never destroyed, as tiles may outlive every other static.
class BlockPool {
public:
    std::unique_ptr<std::byte[]> Take()
    {
        {
            const std::scoped_lock lock(m_mutex);
            if (!m_blocks.empty()) {
                auto block = std::move(m_blocks.back());
                m_blocks.pop_back();
                return block;
            }
        }
        // Allocated outside the lock, so other threads needn't wait for it. The bytes are
        // uninitialised, and a reused block still holds an older tile's data.
        return std::make_unique_for_overwrite<std::byte[]>(BLOCK_SIZE);
    }

    void Give(std::vector<std::unique_ptr<std::byte[]>>& blocks)
    {
        const std::scoped_lock lock(m_mutex);
        for (auto& block : blocks) {
            // Blocks beyond the limit stay in the caller's vector and are freed by the clear
            // below.
            if (m_blocks.size() < MOST_POOLED_BLOCKS)
                m_blocks.push_back(std::move(block));
        }
        blocks.clear();
    }

private:
    std::mutex m_mutex;
    std::vector<std::unique_ptr<std::byte[]>> m_blocks;
};

BlockPool& Pool()
{
    static BlockPool& pool = *new BlockPool;
    return pool;
}

} // namespace

void TileDataStore::AddFeature(const MapTileFeature* feature)
{
    // The null test matters for the first feature, whose kind may equal the initial value of
    // m_lastKind.
    if (!m_lastList || m_lastKind != feature->Kind) {
        // The map keeps an index, not a pointer, because m_lists may move as it grows. m_lastList
        // is a pointer, so it is taken only after the growth.
        const auto [entry, isNew] = m_listOfKind.try_emplace(feature->Kind, m_lists.size());
        if (isNew)
            m_lists.emplace_back();
        m_lastList = &m_lists[entry->second];
        m_lastKind = feature->Kind;
    }
    m_lastList->push_back(feature);
}

TileMemory::~TileMemory()
{
    try {
        Pool().Give(m_blocks);
    } catch (...) { // Then the blocks are freed, not pooled.
    }
}

void* TileMemory::AllocateInNewBlock(size_t size, size_t alignment)
{
    // The limit is 16 KiB: a request for 20000 bytes gets its own buffer, and the current block
    // stays in use for what follows.
    if (size + alignment > BLOCK_SIZE / 4) {
        // A long list gets memory of its own, so that it wastes no block.
        m_largeLists.push_back(std::make_unique_for_overwrite<std::byte[]>(size + alignment));
        void* memory = m_largeLists.back().get();
        size_t space = size + alignment;
        // The extra alignment bytes guarantee that an aligned start fits, so this is never null.
        return std::align(alignment, size, memory, space);
    }
    // Room is made first, so that push_back cannot fail once a block has been taken.
    m_blocks.reserve(m_blocks.size() + 1);
    m_blocks.push_back(Pool().Take());
    m_next = m_blocks.back().get();
    m_left = BLOCK_SIZE;
    // Ends after one more step, since a request of at most 16 KiB with its padding fits an empty
    // block. The rest of the previous block, less than 16 KiB, goes unused.
    return Allocate(size, alignment);
}

// Placement new built the features, so nothing else would run their destructors. This body runs
// before m_memory is destroyed, while their bytes still belong to the tile.
MapTile::~MapTile()
{
    for (const auto& [layer, store] : m_allTileData) {
        for (const TileDataStore::FeatureList& list : store.Values()) {
            for (const MapTileFeature* feature : list)
                feature->~MapTileFeature();
        }
    }
}

// The pointer may dangle once AddFeature meets a new kind, because the lists can then move.
const TileDataStore::FeatureList* TileDataStore::TryGetValue(FeatureKind kind) const
{
    const auto entry = m_listOfKind.find(kind);
    return entry == m_listOfKind.end() ? nullptr : &m_lists[entry->second];
}

void MapTile::SetMapPosition(Vector3 origin, float size, int32_t level)
{
    m_origin = origin;
    m_size = size;
    m_level = level;
}

void MapTile::BeginReceiveData()
{
    if (m_receivingData)
        throw InvalidOperationError("MapTile is already receiving data");
    if (!m_allTileData.empty())
        throw InvalidOperationError("MapTile already received data");
    m_receivingData = true;
}

void MapTile::CheckReceiving() const
{
    if (!m_receivingData)
        throw InvalidOperationError("Can only AddFeature during ReceiveData");
}

void MapTile::Register(const MapTileFeature& feature)
{
    try {
        if (!m_lastStore || m_lastLayer != feature.Layer) {
            // Map nodes don't move, so this pointer stays good when other layers are added.
            m_lastStore = &m_allTileData[feature.Layer];
            m_lastLayer = feature.Layer;
        }
        m_lastStore->AddFeature(&feature);
    } catch (...) {
        // The feature is built but in no list, so ~MapTile would miss it. Its bytes stay taken
        // until the tile dies.
        feature.~MapTileFeature();
        throw;
    }
}

void MapTile::EndReceiveData()
{
    if (!m_receivingData)
        throw InvalidOperationError("MapTile isn't receiving data");
    m_receivingData = false;
}

std::vector<const MapTileFeature*> MapTile::FindFeatures(FeatureKind kind, MapLayer layer) const
{
    if (m_receivingData)
        throw InvalidOperationError("Cannot GetTileData during ReceiveData");
    const auto store = m_allTileData.find(layer);
    if (store == m_allTileData.end())
        return {};

    std::vector<const MapTileFeature*> found;
    const auto append = [&](const TileDataStore::FeatureList& list) {
        for (const auto& feature : list)
            found.push_back(feature);
    };
    // ANY goes list by list: features that came as A1, B1, A2 are returned as A1, A2, B1.
    if (kind == FeatureKind::ANY)
        std::ranges::for_each(store->second.Values(), append);
    else if (const auto* list = store->second.TryGetValue(kind))
        append(*list);
    return found;
}

} // namespace Veltrix::Platform::Maps

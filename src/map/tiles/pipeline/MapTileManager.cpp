/*
 * Turns the current views into a set of wanted tiles and keeps the stream service in step with it.
 * SetView lets each view add its tiles to m_selection, queues the new ones, cancels those that
 * dropped out and swaps the selection into m_tiles. SyncReadyTiles later takes finished tiles from
 * the processor, publishes those still wanted and deletes shown ones that are not. OnSettings
 * exchanges the composition root and drops tiles whose area or provider changed, so that the next
 * SetView chooses them afresh. Until the first settings arrive SetView does nothing.
 */
#include "map/tiles/pipeline/MapTileManager.h"

#include "engine/base/Text.h"
#include "map/tiles/Log.h"
#include "map/tiles/coordinates/Projections.h"
#include "map/tiles/pipeline/ITileStreamService.h"
#include "platform/plugin/ISettingsManager.h"

#include <algorithm>
#include <cmath>

namespace Veltrix::Platform::Maps::Internal {

using Utilities::MapUtils::GenerateNeighborRing;
using Utilities::MathUtils::Clamp;

namespace {

constexpr int32_t MAP_SPACE_LEVEL = 12;
constexpr int32_t MAX_INDEXED_LEVEL = 23;

double DesiredTileSizeM(double mapAreaRadiusM, int32_t tileCount)
{
    // Spreads tileCount tiles as a square over the area's diameter. For 49 tiles the root is 7, so
    // a radius of 700 m gives 700 / 3.5 = 200 m per tile.
    return mapAreaRadiusM / (std::sqrt(static_cast<double>(tileCount)) / 2);
}

} // namespace

// A binary search, so the table must be sorted: after Add, call Seal before looking anything up.
// The result points into the array and must not be used once the table changes.
const std::shared_ptr<InternalMapTile>* TileTable::Find(uint64_t index) const
{
    const auto found = std::ranges::lower_bound(m_entries, index, {}, &Entry::first);
    return found != m_entries.end() && found->first == index ? &found->second : nullptr;
}

void TileTable::Add(std::shared_ptr<InternalMapTile> tile)
{
    const uint64_t index = tile->Id();
    m_entries.emplace_back(index, std::move(tile));
}

void TileTable::Seal()
{
    std::ranges::sort(m_entries, {}, &Entry::first); // Not stable_sort, which takes memory of its own.
    // Removes only equal neighbours, hence the sort first. Duplicates arise when two views cover
    // the same ground, and which of the two tiles stays is not defined.
    const auto duplicates = std::ranges::unique(m_entries, {}, &Entry::first);
    m_entries.erase(duplicates.begin(), duplicates.end());
}

void TileTable::Erase(uint64_t index)
{
    const auto found = std::ranges::lower_bound(m_entries, index, {}, &Entry::first);
    // lower_bound stops at the next larger index when this one is absent, so the equality check
    // keeps a different tile from being erased. Removing an entry leaves the rest sorted.
    if (found != m_entries.end() && found->first == index)
        m_entries.erase(found);
}

void MapTileManager::ViewPointMapTileData::UpdateData(int32_t row, int32_t column, int32_t radius)
{
    LatTile = row;
    LngTile = column;
    LosTile = radius;
    MapTiles.clear();
}

std::unique_ptr<MapTileManager> MapTileManager::Make(MapTileProcessor& processor,
                                                     MapTilePipelineManager& pipelineManager,
                                                     Quarnix::ISettingsManager* settingsManager,
                                                     std::optional<ClientVersion> clientVersion)
{
    auto manager = std::make_unique<MapTileManager>(processor, pipelineManager, std::move(clientVersion));
    if (settingsManager) {
        settingsManager->ListenTo<Proto::TEMP::MapCompositionRoot>(
            Quarnix::SettingsType::Map,
            Callback<void(const Proto::TEMP::MapCompositionRoot&)>(manager.get(), &MapTileManager::OnSettings));
    }
    return manager;
}

MapTileManager::MapTileManager(MapTileProcessor& processor, MapTilePipelineManager& pipelineManager,
                               std::optional<ClientVersion> clientVersion)
    : m_processor(processor)
    , m_pipelineManager(pipelineManager)
    , m_clientVersion(std::move(clientVersion))
{
    // Rings go in from the centre outwards. HandleViewpoint relies on that order when it stops at
    // the first entry beyond the radius.
    for (int32_t ring = 0; ring < RING_COUNT; ++ring)
        GenerateNeighborRing(ring, m_ringTiles);
}

MapTileManager::~MapTileManager() = default;

void MapTileManager::Start()
{
    Reset();
    m_processor.Start();
    m_pipelineManager.StartAllFetchers();
}

void MapTileManager::Reset()
{
    // m_activeTiles is left alone on purpose of no view: the next SyncReadyTiles finds the shown
    // tiles that are no longer wanted and deletes them from the service.
    m_tiles.clear();
    m_processor.ClearPendingFetches();
    m_viewpointsData.clear();
}

double MapTileManager::ComputeTileZoomLevel(const ViewPoint& view, int32_t tileCount, int32_t minLevel,
                                            int32_t maxLevel)
{
    const double size = DesiredTileSizeM(view.MapAreaRadiusM(), tileCount);
    const double x = Utilities::MathUtils::DegToRad(view.LongitudeDeg()) * Wgs84Datum::SEMI_MAJOR_AXIS_METERS;
    const double y = SphericalMercator::FromLatitude(view.LatitudeDeg());
    const double dx = (size + x) - x;
    const double dy = (size + y) - y;
    // dx and dy equal size apart from rounding, so this is the diagonal of a tile, about 1.414
    // times its side: 200 m gives roughly 283 m. The level is then looked up for that length.
    const double distance = std::sqrt(dx * dx + dy * dy);
    return Clamp(WebMercator::ToZoomLevel(distance, view.LatitudeDeg()), minLevel, maxLevel);
}

bool MapTileManager::SetView(const std::map<int32_t, ViewPoint>& views)
{
    if (!m_hasServerSettings)
        return false;
    // m_tiles still holds the previous selection here, which lets each view take over tiles that
    // exist already.
    for (const auto& [id, view] : views)
        HandleViewpoint(id, view);
    // The contains calls below search by index and need the sorted table.
    m_selection.Seal();
    const bool collected = EnqueueTilesForProcessing();
    // Tiles wanted before but chosen by no view now need no further work.
    for (const auto& [index, tile] : m_tiles) {
        if (!m_selection.contains(index))
            m_processor.CancelProcessing(*tile);
    }
    // m_tiles takes the new selection. The old one is cleared afterwards, which releases its tiles
    // but keeps the array's memory for the next update.
    m_tiles.swap(m_selection);
    m_selection.clear();
    // Without newly collected tiles there is nothing to push out, so a view that stands still
    // causes no flush.
    if (collected)
        m_pipelineManager.FlushAllFetchers();
    return true;
}

void MapTileManager::HandleViewpoint(int32_t id, const ViewPoint& view)
{
    const int32_t minLevel = m_pipelineManager.GetMinZoomLevel();
    const int32_t maxLevel = m_pipelineManager.GetMaxZoomLevel();
    if (minLevel > maxLevel)
        return; // Settings without providers serve no level.
    if (!std::isfinite(view.LatitudeDeg()) || !std::isfinite(view.LongitudeDeg()) || std::isnan(view.MapAreaRadiusM()))
        return; // A place that is none; the conversions below would be undefined.
    const int32_t tileCount = std::min(TILE_COUNT, static_cast<int32_t>(m_ringTiles.size()) - 1);
    const double level = ComputeTileZoomLevel(view, tileCount, minLevel, maxLevel);
    if (std::isnan(level))
        return; // At a pole, where the projection has no level.
    // Halves to even, in the default rounding mode. Tile indices hold levels 0 to 23, whatever the settings say.
    const auto zoom = static_cast<int32_t>(Clamp(std::nearbyint(level), 0, MAX_INDEXED_LEVEL));
    // The side of a tile in map units, where a level 12 tile measures 1: level 14 gives 0.25 and
    // level 10 gives 4.
    const double tileSize = std::ldexp(1.0, MAP_SPACE_LEVEL - zoom);
    const double groundWidth = WebMercator::FromZoomLevel(zoom, view.LatitudeDeg());
    const double exactRow = std::floor(WebMercator::FromLatitude(view.LatitudeDeg(), zoom));
    const double exactColumn = std::floor(WebMercator::FromLongitude(view.LongitudeDeg(), zoom));
    if (!std::isfinite(exactRow) || !std::isfinite(exactColumn))
        return; // At a pole.
    // Bounds that only a place near a pole or far beyond the date line reaches, and that keep the casts defined;
    // no ring lies farther out than the last one.
    const double limit = std::ldexp(4.0, zoom);
    const auto row = static_cast<int32_t>(Clamp(exactRow, -limit, limit));
    const auto column = static_cast<int32_t>(Clamp(exactColumn, -limit, limit));
    // Counts the rings needed to cover the radius, rounded up: 700 m over tiles 200 m wide is 3.5,
    // so 4. An infinite radius passes the check above, and the minimum turns it into RING_COUNT
    // before the cast.
    const auto radius =
        static_cast<int32_t>(std::min(std::ceil(view.MapAreaRadiusM() / groundWidth), double{RING_COUNT}));

    auto record = m_viewpointsData.find(id);
    // With row, column and radius as recorded, the recorded tiles are selected again, without area
    // lookups or new tile objects.
    if (record != m_viewpointsData.end() && !record->second.HasChanged(row, column, radius)) {
        for (const auto& tile : record->second.MapTiles)
            m_selection.Add(tile);
        return;
    }
    if (record != m_viewpointsData.end())
        record->second.UpdateData(row, column, radius);
    else
        record = m_viewpointsData.emplace(id, ViewPointMapTileData{{}, row, column, radius}).first;
    ViewPointMapTileData& data = record->second;

    const size_t entries = std::min(MAX_RING_ENTRIES, m_ringTiles.size());
    // Ends at MAX_RING_ENTRIES or at the first entry beyond the radius, whichever comes first, so
    // a large radius does not have to be covered in full.
    for (size_t i = 0; i < entries; ++i) {
        const RingTileCoord& ring = m_ringTiles[i];
        if (ring.D > radius)
            break;
        const int32_t tileColumn = column + ring.X;
        const int32_t tileRow = row + ring.Y;
        const TileCoord coord(zoom, tileColumn, tileRow);
        // Takes over the existing object instead of making an equal one. Work under way for it
        // goes on, and the pointer comparisons in ClearUpdatedTiles and SyncReadyTiles keep their
        // meaning.
        if (const std::shared_ptr<InternalMapTile>* wanted = m_tiles.Find(coord.Index())) {
            data.MapTiles.insert(*wanted);
            m_selection.Add(*wanted);
            continue;
        }
        const MapTilePipeline pipeline = m_pipelineManager.GetMapTilePipeline(tileColumn, tileRow, zoom);
        // Blank areas and refused providers leave a gap: the place is neither recorded nor
        // selected.
        if (!pipeline.IsValid())
            continue;
        // Rows count from north to south while Z grows northwards, so the origin is the tile's
        // southern edge, hence row + 1. At level 12, row 0 starts one unit below the maximum.
        const std::shared_ptr<InternalMapTile> tile = pipeline.CreateTile(
            tileColumn, tileRow, tileSize * tileColumn, 0,
            WebMercator::MaxLatitudePixels(MAP_SPACE_LEVEL) - tileSize * (tileRow + 1), tileSize, zoom);
        data.MapTiles.insert(tile);
        // The set is ordered by pointer, so the vector beside it preserves the order of discovery.
        // A tile that the processor already has is selected below but not queued again.
        if (!m_processor.IsQueuedForProcessing(*tile) && m_tilesToFetch.insert(tile).second)
            m_sortedTilesToFetch.push_back(tile);
        m_selection.Add(tile);
    }
}

bool MapTileManager::EnqueueTilesForProcessing()
{
    const bool collected = !m_tilesToFetch.empty();
    m_tilesToFetch.clear();
    // 0 is the id that MapViewManager gives for the main view.
    const auto main = m_viewpointsData.find(0);
    if (main != m_viewpointsData.end() && !m_sortedTilesToFetch.empty()) {
        const ViewPointMapTileData& centre = main->second;
        // The squared distance in tiles from the main view's centre, enough for sorting: a tile at
        // (5, 7) with the centre at (3, 4) gives 4 + 9 = 13.
        const auto distance = [&](const std::shared_ptr<InternalMapTile>& tile) {
            const int64_t dx = tile->TileX() - centre.LngTile;
            const int64_t dy = tile->TileY() - centre.LatTile;
            return dx * dx + dy * dy;
        };
        // Stable, so tiles equally far away stay in ring order. Without a main view the order in
        // which the views found them remains.
        std::ranges::stable_sort(m_sortedTilesToFetch, {}, distance);
    }
    for (const auto& tile : m_sortedTilesToFetch) {
        const MapTilePipeline pipeline =
            m_pipelineManager.GetMapTilePipeline(tile->TileX(), tile->TileY(), tile->ZoomLevel());
        m_processor.QueueForProcessing(tile, pipeline);
    }
    m_sortedTilesToFetch.clear();
    return collected;
}

void MapTileManager::SyncReadyTiles(ITileStreamService& tileStreamService)
{
    const bool brought = m_processor.GetAndClearReadyTiles(m_readyTiles);
    for (auto& [index, processed] : m_readyTiles) {
        // A null entry stands for a tile that came to nothing. It leaves the wanted tiles, while
        // the record of its view still holds it.
        if (!processed) {
            m_tiles.Erase(index);
        } else if (m_tiles.contains(index)) {
            // New settings may replace a shown tile whose place stayed wanted: its old ground must leave first.
            if (const auto shown = m_activeTiles.find(index);
                shown != m_activeTiles.end() && shown->second != processed->Tile)
                tileStreamService.DeleteTile(index);
            m_tileCopyrights.insert_or_assign(index, processed->CopyrightInfo);
            tileStreamService.AddReadyTile(processed->Tile);
            m_activeTiles.insert_or_assign(index, processed->Tile);
        }
    }
    m_readyTiles.clear();

    // Indices are gathered first, because erasing from the map inside the loop over it would
    // invalidate the loop's iterator.
    m_idsToDelete.clear();
    for (const auto& [index, tile] : m_activeTiles) {
        if (!m_tiles.contains(index))
            m_idsToDelete.push_back(index);
    }
    for (const uint64_t index : m_idsToDelete) {
        m_tileCopyrights.erase(index);
        tileStreamService.DeleteTile(index);
        m_activeTiles.erase(index);
    }
    // The credit line depends on the shown tiles alone, so it is rebuilt only when the processor
    // reported something or a tile was deleted.
    if (brought || !m_idsToDelete.empty())
        tileStreamService.SetCopyright(CollectCopyrightDisplay());
}

std::string MapTileManager::CollectCopyrightDisplay() const
{
    return CollectCopyrightDisplay(m_tileCopyrights);
}

std::string MapTileManager::CollectCopyrightDisplay(const std::map<uint64_t, CopyrightInfo>& copyrights)
{
    if (copyrights.empty())
        return "";
    // 0 means that no tile named a year, and the line then leaves the year out.
    uint16_t year = 0;
    std::set<std::string> unique;
    for (const auto& [index, copyright] : copyrights) {
        year = std::max(year, copyright.Year);
        unique.insert(copyright.Providers.begin(), copyright.Providers.end());
    }
    // In the platform's dictionary order, as the player reads names, not by their bytes ("b" before "C").
    std::vector<std::string> providers(unique.begin(), unique.end());
    // Stable, so names that compare as equal keep the set's byte order and the line stays the same
    // from one call to the next.
    std::ranges::stable_sort(providers,
                             [](const std::string& a, const std::string& b) { return Text::Compare(a, b) < 0; });
    // Year 2024 with providers b and C gives "©2024 b, C"; without a year it is "b, C", without
    // providers "©2024".
    std::string text = year != 0 ? fmt::format("©{}", year) : "";
    if (!providers.empty())
        text += fmt::format("{}{}", year != 0 ? " " : "", fmt::join(providers, ", "));
    return text;
}

void MapTileManager::OnSettings(const Proto::TEMP::MapCompositionRoot& message)
{
    m_hasServerSettings = true;
    // Holds the old root alive, since OnSettingsEvent replaces the manager's own pointer and the
    // comparison needs both.
    const std::shared_ptr<const MapCompositionRoot> oldRoot = m_pipelineManager.CompositionRoot();
    m_pipelineManager.OnSettingsEvent(message);
    const std::shared_ptr<const MapCompositionRoot> newRoot = m_pipelineManager.CompositionRoot();
    ClearUpdatedTiles(*oldRoot, *newRoot, newRoot->GetUpdatedProviders(*oldRoot));
}

void MapTileManager::ClearUpdatedTiles(const MapCompositionRoot& oldRoot, const MapCompositionRoot& newRoot,
                                       const std::set<std::string>& updatedProviders)
{
    // The views' records count too: a tile whose fetch failed has left the wanted tiles but would be chosen again,
    // from the old provider, as long as its view stays where it is.
    std::set<std::shared_ptr<InternalMapTile>> candidates;
    for (const auto& [index, tile] : m_tiles)
        candidates.insert(tile);
    for (const auto& [id, record] : m_viewpointsData)
        candidates.insert(record.MapTiles.begin(), record.MapTiles.end());

    std::vector<std::shared_ptr<InternalMapTile>> dropped;
    for (const auto& tile : candidates) {
        // The tile's centre, the same point that GetMapTilePipeline uses, so the old root yields
        // the area from which the tile was made.
        const double latitude = WebMercator::ToLatitude(tile->TileY() + 0.5, tile->ZoomLevel());
        const double longitude = WebMercator::ToLongitude(tile->TileX() + 0.5, tile->ZoomLevel());
        const MapArea& oldArea = oldRoot.FindFirstArea(latitude, longitude, tile->ZoomLevel(), m_clientVersion).Area;
        const MapArea& newArea = newRoot.FindFirstArea(latitude, longitude, tile->ZoomLevel(), m_clientVersion).Area;
        // A tile goes when its area has a new epoch, when another provider serves the area, or
        // when the same provider has new settings.
        if (oldArea.Epoch != newArea.Epoch || oldArea.MapProvider != newArea.MapProvider
            || updatedProviders.contains(newArea.MapProvider))
            dropped.push_back(tile);
    }
    if (dropped.empty())
        return;
    // The fetchers stand still while tiles are cancelled and start again once the tables are
    // consistent.
    m_pipelineManager.StopAllFetchers();
    for (const auto& tile : dropped) {
        const std::shared_ptr<InternalMapTile>* wanted = m_tiles.Find(tile->Id());
        // A candidate from a view's record may have left m_tiles, or another tile may hold its
        // index. Comparing pointers keeps that other tile from being erased.
        if (!wanted || *wanted != tile)
            continue;
        m_processor.CancelProcessing(*tile);
        m_tiles.Erase(tile->Id());
    }
    // Every record goes, not just those with dropped tiles. A view that hasn't moved would
    // otherwise select its recorded tiles again; now the next SetView works each view out anew and
    // reuses what is still in m_tiles.
    m_viewpointsData.clear();
    m_pipelineManager.StartAllFetchers();
}

} // namespace Veltrix::Platform::Maps::Internal

#pragma once

#include "engine/base/Namespaces.h"
#include "engine/object/Callback.h"
#include "engine/object/Object.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace Veltrix::Platform::Maps {

class MapTile;

/// Announces the map module's finished tiles as they come and go. Handlers may be added and removed on any thread;
/// the rest is for the main thread, where the notifications fire.
class ITileStreamService : public virtual Object {
public:
    using TileHandler = Callback<void(const std::shared_ptr<MapTile>&)>;
    using ActiveTileTable = std::map<uint64_t, std::shared_ptr<MapTile>>;

    virtual ~ITileStreamService() = default;

    virtual void AddMapTileDataReady(TileHandler handler) = 0;
    virtual void RemoveMapTileDataReady(const TileHandler& handler) = 0;
    virtual void AddMapTileDeleted(TileHandler handler) = 0;
    virtual void RemoveMapTileDeleted(const TileHandler& handler) = 0;
    /// The tiles available now, by id; a live view.
    virtual const ActiveTileTable& ActiveTiles() const = 0;
    /// A tile whose id is available already is ignored.
    virtual void AddReadyTile(std::shared_ptr<MapTile> mapTile) = 0;
    /// An unknown id is ignored.
    virtual void DeleteTile(uint64_t tileId) = 0;
    virtual void SetCopyright(const std::string& copyrightString) = 0;
};

} // namespace Veltrix::Platform::Maps

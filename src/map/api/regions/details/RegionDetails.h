#pragma once

#include "engine/base/DateTime.h"
#include "map/api/regions/threat/RegionThreatInfo.h"
#include "map/tiles/kit/LatLng.h"
#include "protocol/blueprint/BlueprintFwd.h"
#include "protocol/deployable/DeployableFwd.h"
#include "protocol/item/ItemFwd.h"
#include "protocol/map/BadgeFwd.h"
#include "protocol/map/MapCommonFwd.h"
#include "protocol/map/MapObjectDetailsFwd.h"

#include <memory>
#include <string>
#include <vector>

namespace Tavro {

class MapCharacterData;

/// What a region shows as its decoration on the map.
enum class RegionDecoratorType : int32_t { None = 0, QuoriteDeposit = 1 };

/// What a cartridge was made from.
enum class MapRegionCartridgeType : int32_t { None = 0, Item = 1, Blueprint = 2 };

/// The item or blueprint that a cartridge came from; all zero for an empty slot.
struct MapRegionCartridgeOrigin {
    MapRegionCartridgeOrigin() = default;
    explicit MapRegionCartridgeOrigin(const Corvane::SharedProtos::Deployable::DeployableObjectOriginProto* proto);

    MapRegionCartridgeType Type = MapRegionCartridgeType::None;
    Corvane::SharedProtos::Item::ItemType Item{};
    Corvane::SharedProtos::Blueprint::Blueprint Blueprint{};
};

/// The cartridge installed in a region's one slot, for a limited time. Without an origin the slot is empty.
struct MapRegionCartridge {
    /// An empty slot, every time at the Unix epoch.
    MapRegionCartridge() = default;
    explicit MapRegionCartridge(const Corvane::SharedProtos::Deployable::DeployableObjectProto* proto);

    /// Once the server's clock is past its end.
    bool IsExpired() const;
    /// Negative once expired.
    Duration RemainingTime() const;
    /// Installed and not expired.
    bool IsLive() const { return !IsEmpty && !IsExpired(); }

    bool IsEmpty = true;
    int64_t ID = 0;
    std::string PlayerCodename; ///< Who installed it.
    DateTime ActiveAt = DateTime::UnixEpoch();
    DateTime CreatedAt = DateTime::UnixEpoch();
    DateTime EndedAt = DateTime::UnixEpoch();
    DateTime LastUsedAt = DateTime::UnixEpoch();
    DateTime UseDeployableAvailableAt = DateTime::UnixEpoch();
    MapRegionCartridgeOrigin Origin;
};

/// One badge of a region, as the details show it.
struct RegionBadge {
    RegionBadge() = default;
    explicit RegionBadge(const Corvane::SharedProtos::Map::RegionBadgeDisplayProto& proto);

    std::string Name;
    std::string Icon;
    std::string EffectDescription;
    int32_t Quality = 0;
};

/// What the map object alone does not carry of a region: its texts and picture, badges, cartridge, times and the
/// player's threat progress. A value built from the details message, which it keeps.
struct RegionDetails {
    using DetailsProtoType = Corvane::SharedProtos::Map::ClientMapObjectDetailsProto;

    RegionDetails() = default;
    explicit RegionDetails(const DetailsProtoType& proto);

    /// (0, 0) without a message.
    VeltrixLabs::Client::LatLng CenterPosition() const;
    VeltrixLabs::Client::LatLng RegionCoordinates() const { return CenterPosition(); }
    RegionDecoratorType RegionType() const;
    /// A new list, one enemy for each character of the region, in order. Defined with the enemies' records, in the
    /// map's body.
    std::vector<std::shared_ptr<MapCharacterData>> GetRegionCharacters() const;

    std::string RegionID;
    std::string Name;
    std::string Description;
    std::string ImageURL;
    DateTime LastFortificationTime = DateTime::UnixEpoch();
    DateTime LastCollectionTime = DateTime::UnixEpoch();
    std::vector<RegionBadge> Badges;
    /// Always one, an empty cartridge when the region has none.
    std::vector<MapRegionCartridge> Cartridges{MapRegionCartridge()};
    Corvane::SharedProtos::Map::RegionClass Class{};
    bool IsDisabled = false;
    RegionThreatInfo PlayerThreatInfo;
    /// Shared, as records are copied often and never change.
    std::shared_ptr<const DetailsProtoType> DetailsProto;
};

/// A region's details were stored afresh.
struct MapRegionDetailsDidUpdateSignal {
    Tavro::RegionDetails RegionDetails;
};

} // namespace Tavro

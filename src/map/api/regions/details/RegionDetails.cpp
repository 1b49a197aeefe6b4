/*
 * Turns the server's region details message into a plain record. The region copies its texts,
 * keeps a shared copy of the whole message, then builds threat, badges and a cartridge, which in
 * turn builds its origin. A missing game region, cartridge or origin leaves the defaults in place.
 * Centre and decoration are read from the kept message on demand, and a cartridge's expiry is
 * measured against the server's clock at each call.
 */
#include "map/api/regions/details/RegionDetails.h"

#include "core/api/rpc/ServerTime.h"
#include "core/api/util/TimeUtility.h"
#include "map/api/space/MapUtility.h"
#include "protocol/deployable/Deployable.h"
#include "protocol/map/Badge.h"
#include "protocol/map/MapObjectDetails.h"

namespace Tavro {

using namespace Corvane::SharedProtos;

MapRegionCartridgeOrigin::MapRegionCartridgeOrigin(const Deployable::DeployableObjectOriginProto* proto)
{
    if (!proto)
        return;
    using Case = Deployable::DeployableObjectOriginProto::TypeOneofCase;
    // The wire numbers the blueprint 1 and the item 2; the client's type counts them the other way round.
    switch (proto->TypeCase()) {
    case Case::Item:
        Type = MapRegionCartridgeType::Item;
        break;
    case Case::Blueprint:
        Type = MapRegionCartridgeType::Blueprint;
        break;
    default:
        break;
    }
    // Both are copied whatever the case was, so a reader must go by the type to know which one
    // counts.
    Item = proto->Item();
    Blueprint = proto->Blueprint();
}

MapRegionCartridge::MapRegionCartridge(const Deployable::DeployableObjectProto* proto)
{
    if (!proto)
        return;
    // The origin alone decides this: a message without one still fills the id and times below, yet
    // never counts as live.
    IsEmpty = !proto->Origin;
    ID = proto->Id;
    PlayerCodename = proto->PlayerCodename;
    // The server's times are outside input: one beyond the date-time's range is held at its end, not thrown on, so
    // that the region's details still arrive.
    ActiveAt = TimeUtility::ServerUnixTimeToUTC(proto->ActiveMs);
    CreatedAt = TimeUtility::ServerUnixTimeToUTC(proto->CreationMs);
    EndedAt = TimeUtility::ServerUnixTimeToUTC(proto->EndMs);
    LastUsedAt = TimeUtility::ServerUnixTimeToUTC(proto->LastUsedTimeMs);
    UseDeployableAvailableAt = TimeUtility::ServerUnixTimeToUTC(proto->UseDeployableAvailableMs);
    Origin = MapRegionCartridgeOrigin(proto->Origin.Get());
}

bool MapRegionCartridge::IsExpired() const
{
    // Strict, so at exactly the end time the cartridge is not yet expired and its remaining time
    // is zero.
    return ServerTime::UTCNow() > EndedAt;
}

Duration MapRegionCartridge::RemainingTime() const
{
    return EndedAt - ServerTime::UTCNow();
}

RegionBadge::RegionBadge(const Map::RegionBadgeDisplayProto& proto)
    : Name(proto.Name)
    , Icon(proto.AssetIcon)
    , EffectDescription(proto.EffectDescription)
    , Quality(proto.Quality)
{
}

RegionDetails::RegionDetails(const DetailsProtoType& proto)
    : RegionID(proto.Id)
    , Name(proto.Title)
    , Description(proto.Description)
    , ImageURL(proto.ImageUrl)
    , DetailsProto(std::make_shared<const DetailsProtoType>(proto))
{
    const Map::ClientGameRegionMapObjectDetailsProto* gameRegion = proto.GameRegion().Get();
    // Set before the early return, so the threat is built from a null game region too.
    PlayerThreatInfo = RegionThreatInfo(gameRegion);
    if (!gameRegion)
        return;
    const Map::ClientGameRegionMapObjectProto& region = gameRegion->ClientGameRegion.OrDefault();
    LastFortificationTime = TimeUtility::ServerUnixTimeToUTC(region.LastFortificationMs);
    LastCollectionTime = TimeUtility::ServerUnixTimeToUTC(region.LastCollectionMs);
    for (const Map::RegionBadgeDisplayProto& badge : gameRegion->Badges)
        Badges.emplace_back(badge);
    // Assigned, not appended: this replaces the default slot, so the list keeps exactly one entry,
    // an empty one when no object is deployed.
    Cartridges = {MapRegionCartridge(region.DeployableObject.Get())};
    Class = region.RegionClass;
    IsDisabled = region.Disabled;
}

VeltrixLabs::Client::LatLng RegionDetails::CenterPosition() const
{
    return DetailsProto ? VertexProtoExtensions::ToLatLng(DetailsProto->Center.Get()) : VeltrixLabs::Client::LatLng{};
}

RegionDecoratorType RegionDetails::RegionType() const
{
    // A default-built record has no message, and a message may describe something other than a
    // game region.
    if (!DetailsProto || !DetailsProto->GameRegion())
        return RegionDecoratorType::None;
    return DetailsProto->GameRegion()->ClientGameRegion.OrDefault().IsEligibleForRaids
               ? RegionDecoratorType::QuoriteDeposit
               : RegionDecoratorType::None;
}

} // namespace Tavro

/*
 * Decodes a region details reply, builds the client's record from it and checks that its values
 * stay in range. It then converts the reply's map object to the general form and checks the
 * region's id, state and threat again from there. Last, it works out a fortification's health from
 * the same region with fixed templates. Input that does not decode, or gives no details, ends the
 * run early.
 */
#include "ar/api/vivur/VivurTime.h"
#include "core/api/rpc/ServerTime.h"
#include "map/api/regions/details/RegionDetails.h"
#include "map/api/regions/service/MapRegionServiceResults.h"
#include "map/regions/info/FortificationDetails.h"
#include "map/regions/info/FortificationHealthGameMasterTemplates.h"
#include "map/regions/state/RegionStateManager.h"
#include "protocol/map/MapObject.h"
#include "protocol/map/MapObjectDetails.h"
#include "protocol/map/MapObjectRpc.h"

#include <cmath>
#include <cstdlib>

using namespace Tavro;

namespace {

void Require(bool holds)
{
    if (!holds)
        std::abort();
}

} // namespace

// A details reply as the server sends it: whatever it holds, its region's record, state, threat, cartridge and
// fortification come out in range, and the map object built from it carries the same region.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Protos::Map::GetMapObjectDetailsOutProto reply;
    try {
        reply = Protos::Map::GetMapObjectDetailsOutProto::Parse(ByteView(data, size));
    } catch (const Protocol::DecodeError&) {
        return 0;
    }
    // A fixed clock keeps the outcome of an input the same from run to run; it is set back at the
    // end.
    ServerTime::SetUTCNow(DateTime(2026, 6, 1));
    // The id comes from the request, so the result must carry "asked" whatever the reply says.
    const GetRegionDetailsResult result(reply, "asked");
    Require(result.RegionID == "asked");
    if (!result.Details)
        return 0;
    const RegionDetails& details = *result.Details;
    Require(details.Cartridges.size() == 1);
    const float normalized = details.PlayerThreatInfo.NormalizedThreat();
    // Both comparisons are false for NaN, so a threat that is not a number fails as well.
    Require(normalized >= 0 && normalized <= 1);
    (void)details.Cartridges.front().IsLive();
    (void)details.RegionType();
    (void)details.GetRegionCharacters();
    const VeltrixLabs::Client::LatLng centre = details.CenterPosition();
    // NaN equals nothing, itself included, so a centre that is not a number is let through instead
    // of compared.
    Require(std::isnan(centre.Latitude) || centre.Latitude == reply.ClientMapObject->Center.OrDefault().LatDegrees);

    const Protos::Map::ClientMapObjectProto object =
        ClientMapObjectExtensions::ToClientMapObjectProto(*reply.ClientMapObject);
    Require(object.Id == details.RegionID);
    const RegionState state = ClientGameRegionMapObjectProtoExtensions::GetRegionState(object.GameRegion().Get());
    // The state is a number underneath, so both ends are checked to catch a server value passed on
    // without mapping.
    Require(static_cast<int32_t>(state) >= 0 && state <= RegionState::Claimed);
    Require(RegionThreatInfo(object.GameRegion().Get()).NormalizedThreat() <= 1);

    FortificationHealthGameMasterTemplates templates;
    templates.SetHealth({.HealthPerLevel = 100, .HealthDecayMs = 3'600'000, .HealthDecayAmount = 10});
    const auto& region = object.GameRegion().OrDefault();
    // The fortification gets a reference to the local templates, which are declared first and so
    // outlive it.
    FortificationDetails fortification(Ref<IFortificationHealthGameMasterTemplates>(&templates),
                                       VivurTime::FromUnixMs(region.LastFortificationMs), region.FortificationLevel);
    // The level comes from the server and may be negative. If that makes the maximum -200, the
    // bound is 0, so the current health must be 0 or less.
    Require(fortification.CurrentHealth() <= std::max<int64_t>(fortification.MaxHealth(), 0));
    Require(fortification.HealthPercentage() >= 0 && fortification.HealthPercentage() <= 1);
    ServerTime::SetUTCNow({});
    return 0;
}

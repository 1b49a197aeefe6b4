#pragma once

#include "protocol/Protos.h"
#include "protocol/common/Loot.h"
#include "sandbox/journeys/driver/Journey.h"
#include "sandbox/server/features/inventory/Relics.h"

// A chest beside the phone, for the journeys that open one.

namespace Tavro {
class SignalBus;
}

namespace Sandbox {
class Server;
}

namespace Sandbox::Geodes {

/// A region a few metres north of the phone with one chest south-west of the phone, valid for an hour, that grants
/// the loot. The first `failOpenings` openings are refused.
void PlaceAChest(Server& server, const Protos::Common::LootProto& loot, int failOpenings = 0);
/// A blue Quorite geode beside the chest's place, which the player opens by hand.
void PlaceAQuoriteGeode(Server& server);
/// A geode that holds a companion beside the chest's place, in a region revealed or still covered: by default the
/// priced one that shows its companion, or the free one in a chest's look.
void PlaceACompanionGeode(Server& server, bool isRevealed, Protos::Relic::Relic relic = COMPANION_GEODE);
/// The map has no pings yet: this reveals the geode as a ping's answer would, through its hidden-object side, and
/// waits for the unknown marker to give way to the chest. Both ways check that the geode stands clear of the
/// lanterns about the region's post.
void RevealTheChest(Journey& journey);
/// Sends a ping from the map's screen, as a player does, and waits for it to reveal the geode.
void PingTheChest(Journey& journey);
void TapTheChest(Journey& journey);
/// Throws the geode of the opening scene up, taps it while it flies, and waits for it to land open.
void OpenTheGeodeByHand(Journey& journey, int taps);
/// Waits for the box's intro, then taps until it opens.
void OpenTheBox(Journey& journey, bool takesScreenshots = false);
/// Opens the box, waits for all its rewards, takes the picture and collects them, until the box has closed.
void CollectTheLoot(Journey& journey, std::string_view screenshot);
/// The bus of the map scene's context, where the map's signals go.
Ref<Tavro::SignalBus> TheMapsBus();

} // namespace Sandbox::Geodes

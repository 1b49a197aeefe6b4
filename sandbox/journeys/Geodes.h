#pragma once

#include "protocol/Protos.h"
#include "protocol/common/Loot.h"
#include "sandbox/journeys/driver/Journey.h"
#include "sandbox/server/features/inventory/Relics.h"

// A chest near the phone, for the journeys that open one.

namespace Tavro {
class SignalBus;
}

namespace Sandbox {
class Server;
}

namespace Sandbox::Geodes {

/// A region a few metres north of the phone with one chest, valid for an hour, that grants the loot. The first
/// `failOpenings` openings are refused. Each geode stands at the nearest place to the phone where the map shows it
/// whole, on open ground and clear of the posts' lanterns, as the map's screen stands when it is placed.
void PlaceAChest(Server& server, const Protos::Common::LootProto& loot, int failOpenings = 0);
/// A blue Quorite geode, placed as the chest is, which the player opens by hand.
void PlaceAQuoriteGeode(Server& server);
/// A geode that holds a companion, placed as the chest is, in a region revealed or still covered: by default the
/// priced one that shows its companion, or the free one in a chest's look.
void PlaceACompanionGeode(Server& server, bool isRevealed, Protos::Relic::Relic relic = COMPANION_GEODE);
/// Waits for the revealed geode's model to grow in, and expects it whole in the map camera's sight, on open ground and
/// clear of the lanterns about the posts.
void ExpectInTheOpen(Journey& journey);
/// The map has no pings yet: this reveals the geode as a ping's answer would, through its hidden-object side, and
/// waits for the unknown marker to give way to the chest. Both ways expect the geode in the open.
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

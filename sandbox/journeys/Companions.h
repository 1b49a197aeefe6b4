#pragma once

#include "engine/scene/Component.h"
#include "protocol/Protos.h"
#include "protocol/common/Character.h"
#include "protocol/tinkrel/TinkrelCommon.h"

#include "sandbox/journeys/driver/Journey.h"
#include <optional>
#include <string_view>

namespace Tavro {
class TinkrelMapCollectionViewController;
}

// Steps that the companion journeys share.

namespace Sandbox::Companions {

using Kind = Corvane::SharedProtos::Tinkrel::TinkrelV3Type;

inline constexpr Kind SPARK = Kind::TINKRELV3_FIRST_COMPANION_ABILITY_1;
inline constexpr Kind BLOWBACK = Kind::TINKRELV3_BLOWBACK_ABILITY_1;
inline constexpr Kind PIERCER = Kind::TINKRELV3_PIERCER_ABILITY_1;

/// Gives the player, on the server, a companion at a level with shards, and that much pure Quorite.
void Grant(Journey& journey, Kind type, int32_t level, int32_t shards);
void SetQuorite(Journey& journey, int32_t amount);
/// The companion's level as the server keeps it, 0 when it is not owned.
int32_t LevelOnServer(Journey& journey, Kind type);
int32_t ShardsOnServer(Journey& journey, Kind type);
/// Runs until the client holds that many companions.
void WaitForCompanions(Journey& journey, size_t count);
/// Taps a component's object where it is on screen.
void TapOn(Journey& journey, const Engine::Component& component);

} // namespace Sandbox::Companions

namespace Sandbox::Companions {

/// Opens every companion slot of the robot on the server, as a robot that has earned them, and tells the client.
void UnlockCompanionSlots(Journey& journey, Protos::Common::Character robot);
/// The companion in a robot's slot of that position among its companion slots, on the server.
std::optional<Kind> InSlotOnServer(Journey& journey, Protos::Common::Character robot, size_t position);
int32_t SlotRankOnServer(Journey& journey, Protos::Common::Character robot, size_t position);

} // namespace Sandbox::Companions

namespace Sandbox::Companions {

/// The priced geode's collection screen, when it is open.
Ref<Tavro::TinkrelMapCollectionViewController> TheCollectionScreen();
/// The collection screen's 3-D view shows the companion's model, standing and shown, in its cartridge.
bool CollectionStageShowsTheModel();
/// The solid parts of the lid of the companion's cartridge on the collection screen's stage stand wholly above the
/// companion's, or the companion is not shown.
bool CartridgeLidClearsTheCompanion();
/// After the reveal the companion's card of that path (one of the stage's cards) stands on the stage, over the 3-D
/// view whose companion has gone back into its card.
bool CollectionStageShowsTheCard(std::string_view path);
/// The card view of that path within the collection screen's body is shown.
bool CollectionCardShown(std::string_view path);
/// Places a priced geode with a companion beside the phone, reveals it with a ping, and taps the companion that
/// stands in it, until the first companion's tip shows.
void TapTheCompanionOfAPricedGeode(Journey& journey);

} // namespace Sandbox::Companions

namespace Sandbox::Companions {

/// From the map, with a free companion geode placed beside the phone: a ping reveals it and a tap opens it. The
/// companion plays its reveal on the stage under the keep-or-recycle screen, and the geode's shard of that kind is in
/// the bag on the server. Ends on that screen.
void Reveal(Journey& journey, Kind kind);
/// From the keep-or-recycle screen: a swipe keeps the companion. Ends on the map's screen, the stage cleared.
void Keep(Journey& journey);
/// Both.
void RevealAndKeep(Journey& journey, Kind kind);

} // namespace Sandbox::Companions

/*
 * Parses the input as one combat message and walks through what it holds: the logged actions, each
 * player, the opponent and the room's projectiles and pickups. Each action is converted to its
 * other forms and compared, and each player's stats take extreme damage. Values that break a rule
 * abort, while input that does not parse is passed over.
 */
#include "ar/vivur/CombinerCombatCharacterStats.h"
#include "ar/vivur/CombinerCombatSession.h"
#include "ar/vivur/VivurCombatPlayerAction.h"
#include "engine/base/Error.h"
#include "protocol/combinerpeeractions/CombinerPeerActions.h"
#include "protocol/vivur/VivurRpc.h"

#include <cstdlib>

using namespace Tavro;
using namespace Corvane::SharedProtos::Vivur;

namespace {

// Whatever an action read from the server holds, it turns back into messages, and equal actions stay equal.
void ReadAction(int32_t playerIndex, const VivurCombatActionProto& proto)
{
    const VivurCombatPlayerAction action(playerIndex, proto);
    (void)action.ToPredictionProto();
    const auto peer = action.ToPeerPredictionProto();
    // The action rebuilt from the peer message must equal the first, so a conversion that loses
    // anything the comparison covers aborts here.
    if (!(VivurCombatPlayerAction(peer) == action))
        std::abort();
    // An action may have no station form; one that exists must start at the same time.
    if (const auto twin = action.ToStationAction(); twin && !(twin->StartTime == action.StartTime))
        std::abort();
    (void)action.Duration();
}

void ReadPlayer(const VivurCombatPlayerProto& player)
{
    const auto stats = CombinerCombatCharacterStats::FromMap(player.Character.OrDefault().CombatStats);
    // The two ends of the range are where plain subtraction would overflow: 100 - INT32_MIN is
    // 2147483748, more than an int32_t holds. Health must not be negative after either.
    if (stats.ApplyDamage(INT32_MAX).Health() < 0 || stats.ApplyDamage(INT32_MIN).Health() < 0)
        std::abort();
    if (const auto ai = player.Ai())
        for (const auto& future : ai->FutureActions)
            ReadAction(player.PlayerIndex, future);
}

} // namespace

// The server's fight, as every reply of the fight's four requests carries it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    VivurCombatProto combat;
    try {
        combat = VivurCombatProto::Parse(Engine::ByteView(data, size));
    } catch (const Engine::FormatError&) {
        return 0;
    }
    // An entry without an action is read as one with a default action.
    for (const auto& entry : combat.CombatLog)
        ReadAction(entry.PlayerIndex, entry.CombatAction.OrDefault());
    for (const auto& [key, player] : combat.Players)
        ReadPlayer(player);
    ReadPlayer(combat.Opponent.OrDefault());
    VivurCombatOrmekSession room;
    room.Apply(combat.VivurOrmek.OrDefault());
    // The results do not matter, only that the calls return. LifeSpan is reached just for a
    // projectile that is neither active nor expired.
    for (const auto& [id, projectile] : room.Projectiles())
        (void)(projectile.IsActive() || projectile.HasExpired() || projectile.LifeSpan() > Duration::Zero());
    for (const auto& [id, pickup] : room.AmmoPickups())
        (void)(pickup.IsActive() || pickup.HasExpired());
    return 0;
}

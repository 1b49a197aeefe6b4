/*
 * Merges server messages and local action signals into one state of a fight. Start() feeds the
 * creation message through Apply(), and later messages take the same path: log first, then
 * players, room objects, shared ammo, end time, state and result. Players enter and leave the
 * session through join and leave entries of the log, and the player messages update those already
 * known. Between messages the signal handlers adjust ammo, stats and the end time ahead of the
 * server, and the next message that carries those values replaces the adjusted ones.
 */
#include "ar/vivur/CombinerCombatSession.h"

#include "account/api/player/IPlayerManager.h"
#include "ar/api/vivur/VivurCombatCombinerShieldDidUpdateSignal.h"
#include "ar/api/vivur/VivurTime.h"
#include "ar/vivur/VivurCombatSignals.h"
#include "core/api/rpc/ServerTime.h"
#include "di/Container.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "missions/api/narrative/IContactGameMasterTemplates.h"
#include "signals/SignalBus.h"

namespace Tavro {

using namespace Protos::Vivur;
using PlayerCase = VivurCombatPlayerProto::TypeOneofCase;
using ObjectCase = VivurCombatOrmekSpawnedObjectProto::TypeOneofCase;
using TargetType = VivurCombatTarget::TargetType;

namespace {

// LocalCodename() returns a reference, so its fallback has to be an object that outlives the call.
const std::string NO_CODENAME;

template <class Info>
void ApplyObject(OrderedMap<std::string, Info>& infos, const VivurCombatOrmekSpawnedObjectProto& object)
{
    const std::string id = object.SpawnedObject ? object.SpawnedObject->ObjectId : std::string();
    // Indexing makes the entry the first time an id is seen and Set() refreshes it afterwards, so
    // a repeated object does not produce a second entry.
    infos[id].Set(object);
}

template <class Info>
const Info* FindInfo(const OrderedMap<std::string, Info>& infos, const OrmekObjectHandle& handle)
{
    return infos.TryGet(handle.ObjectID);
}

} // namespace

// The character.

VivurCombatSessionCharacter::VivurCombatSessionCharacter(const VivurCombatCharacterProto& proto)
{
    Update(proto);
}

// Rebuilds the stats from the message, which discards what ApplyAction() changed since the last
// one. The shield stats and the alive flag are not part of this and carry over from message to
// message.
void VivurCombatSessionCharacter::Update(const VivurCombatCharacterProto& proto)
{
    m_rawProto = proto;
    m_stats = CombinerCombatCharacterStats::FromMap(m_rawProto.CombatStats);
}

Protos::Common::Character VivurCombatSessionCharacter::Character() const
{
    return m_rawProto.CombatCharacterDisplay.OrDefault().Character;
}

std::string VivurCombatSessionCharacter::DisplayName() const
{
    return m_rawProto.CombatCharacterDisplay.OrDefault().DisplayName;
}

Protos::Common::Alignment VivurCombatSessionCharacter::Alignment() const
{
    return m_rawProto.CombatCharacterDisplay.OrDefault().Alignment;
}

void VivurCombatSessionCharacter::ApplyAction(const VivurCombatPlayerAction& action)
{
    // AttackInfo is optional, so it is tested before the dereference; other action types leave the
    // stats as they are.
    if (action.Type == VivurCombatAction::VIVUR_COMBAT_ACTION_ATTACK && action.AttackInfo)
        m_stats = m_stats.ApplyAttack(*action.AttackInfo);
}

void VivurCombatSessionCharacter::ApplyShield(const VivurCombatPlayerAction& action)
{
    // A later shield action replaces the earlier shield stats as a whole.
    if (action.Type == VivurCombatAction::VIVUR_COMBAT_ACTION_SHIELD)
        m_shieldStats = CombinerCombatCharacterShieldStats::From(action);
}

// The player.

VivurCombatSessionPlayer::VivurCombatSessionPlayer(const VivurCombatPlayerProto& proto, Services services)
    : m_services(std::move(services))
    , m_rawProto(proto)
    , m_character(proto.Character.OrDefault())
{
}

bool VivurCombatSessionPlayer::IsHuman() const
{
    return m_rawProto.TypeCase() == PlayerCase::Human;
}

// A human's name comes from the message. For any other player it is looked up among the contacts
// by the character, and is empty when there are no contact templates or the character has no
// contact.
std::string VivurCombatSessionPlayer::Codename() const
{
    if (IsHuman())
        return m_rawProto.Human()->Codename;
    const auto* contact = m_services.ContactTemplates
                              ? m_services.ContactTemplates->TryGetContactCharacterData(m_character.Character())
                              : nullptr;
    return contact ? contact->Name : std::string();
}

bool VivurCombatSessionPlayer::IsLocalPlayer() const
{
    // The IsHuman() test comes first because Human() is dereferenced after it. Without a player
    // manager nobody counts as local.
    return IsHuman() && m_services.PlayerManager
           && m_rawProto.Human()->Codename == m_services.PlayerManager->Codename();
}

bool VivurCombatSessionPlayer::IsStunned() const
{
    // The bounds come from the server, so they are compared with server time, read once for both
    // tests. Both ends are exclusive: with a stun from 1000 to 4000 ms, 1001 is stunned while 1000
    // and 4000 are not. Equal bounds give no stun at all.
    const DateTime now = ServerTime::UTCNow();
    return now > m_stunStart && now < m_stunStop;
}

void VivurCombatSessionPlayer::Update(const VivurCombatPlayerProto& proto)
{
    // This has to be a copy. Stats() returns a reference to the member that Update() overwrites,
    // so a reference would compare the new stats with themselves and no change would be seen.
    const CombinerCombatCharacterStats previous = m_character.Stats();
    m_rawProto = proto;
    m_character.Update(m_rawProto.Character.OrDefault());
    // Weak points and stun exist only in the AI form of the message; for a human both stay
    // untouched.
    if (const auto ai = m_rawProto.Ai(); ai && !IsHuman()) {
        UpdateWeakPoints(*ai);
        m_stunStart = VivurTime::FromUnixMs(ai->StunStartMs);
        m_stunStop = VivurTime::FromUnixMs(ai->StunEndMs);
    }
    // Fired after the stun and weak points are stored, so a listener that reads the player finds
    // the values of this message. The alive flag is still the old one at this point.
    if (m_character.Stats() != previous)
        FireStatsChanged(previous);
    // The alive flag makes the death signal fire once per player object: a message with health 0
    // marks it dead and fires, and the next message with health 0 is skipped. Damage applied
    // through ApplyAction() does not reach this test, so death waits for a message from the
    // server.
    if (m_character.Stats().Health() < 1 && m_character.IsAlive()) {
        m_character.MarkDead();
        if (m_services.SignalBus)
            m_services.SignalBus->Fire(VivurCombatPlayerCharacterDidDieSignal{m_self.lock()});
    }
}

void VivurCombatSessionPlayer::UpdateWeakPoints(const VivurCombatAIPlayerProto& ai)
{
    for (const auto& [key, weakPoint] : ai.VivurWeakPoint) {
        // The message counts weak points from one and the map from zero: key 1 becomes index 0,
        // while key 0 becomes -1 and is skipped.
        const int32_t index = key - 1;
        if (index < 0)
            continue;
        // A known weak point is updated in place, so its object and its own progress survive. One
        // that the message leaves out stays in the map, and without a factory no new ones are
        // made.
        if (auto found = m_weakPoints.find(index); found != m_weakPoints.end())
            found->second->Update(weakPoint);
        else if (m_services.WeakpointFactory)
            m_weakPoints[index] = m_services.WeakpointFactory->Create(weakPoint);
    }
}

// Applies damage ahead of the server's next message. Listeners get the stats from before the hit
// and can read the new ones from the player.
void VivurCombatSessionPlayer::ApplyAction(const VivurCombatPlayerAction& action)
{
    const CombinerCombatCharacterStats previous = m_character.Stats();
    m_character.ApplyAction(action);
    if (m_character.Stats() != previous)
        FireStatsChanged(previous);
}

void VivurCombatSessionPlayer::ApplyShield(const VivurCombatPlayerAction& action)
{
    m_character.ApplyShield(action);
}

void VivurCombatSessionPlayer::TickWeakPoints()
{
    for (auto& [index, weakPoint] : m_weakPoints)
        weakPoint->Tick();
}

void VivurCombatSessionPlayer::FireStatsChanged(const CombinerCombatCharacterStats& previous)
{
    // m_self yields the shared pointer that the signal carries. It is set by the factory right
    // after construction, so a player made in another way would send null here.
    if (m_services.SignalBus)
        m_services.SignalBus->Fire(VivurCombatCharacterStatsDidChangeSignal{previous, m_self.lock()});
}

// Reads the player's stats at the time of the call, not a copy from when the signal was fired, so
// a listener that keeps the signal may see later values. Player must not be null.
const CombinerCombatCharacterStats& VivurCombatCharacterStatsDidChangeSignal::CurrentStats() const
{
    return Player->Character().Stats();
}

// The spawned objects.

std::optional<std::string> VivurCombatOrmekSession::SessionID() const
{
    return m_rawProto ? std::optional(m_rawProto->OrmekSessionId) : std::nullopt;
}

void VivurCombatOrmekSession::Apply(const VivurCombatOrmekProto& proto)
{
    // The message is replaced whole, so SessionID() follows the latest one, while the object maps
    // below accumulate over all messages.
    m_rawProto = proto;
    for (const auto& object : m_rawProto->SpawnedObjects) {
        switch (object.TypeCase()) {
        case ObjectCase::Enemy:
            ApplyObject(m_enemies, object);
            break;
        case ObjectCase::Projectile:
            ApplyObject(m_projectiles, object);
            break;
        case ObjectCase::AmmoPickup:
            ApplyObject(m_ammoPickups, object);
            break;
        case ObjectCase::Station:
            ApplyObject(m_stations, object);
            break;
        // An object without a known type is logged and skipped, and the rest of the list is still
        // applied.
        default:
            Engine::LogWarning(
                "Attempted to parse a requested Ormek SpawnedObject, but its type is not recognized: {0}",
                Engine::EnumName(object.TypeCase()));
            break;
        }
    }
}

const EnemyOrmekObjectInfo* VivurCombatOrmekSession::TryGetEnemyInfo(const OrmekObjectHandle& handle) const
{
    return FindInfo(m_enemies, handle);
}

const ProjectileOrmekObjectInfo* VivurCombatOrmekSession::TryGetProjectileInfo(const OrmekObjectHandle& handle) const
{
    return FindInfo(m_projectiles, handle);
}

const AmmoPickupOrmekObjectInfo* VivurCombatOrmekSession::TryGetAmmoPickupInfo(const OrmekObjectHandle& handle) const
{
    return FindInfo(m_ammoPickups, handle);
}

// The session.

void CombinerCombatSession::Describe(TypeBuilder<CombinerCombatSession>& type)
{
    // Only the player manager may be absent, which is why LocalCodename() tests it. The bus and
    // the player factory are used without a test.
    type.Inject(&CombinerCombatSession::m_signalBus)
        .Inject(&CombinerCombatSession::m_playerManager, Optional)
        .Inject(&CombinerCombatSession::m_playerFactory);
}

// The other members read m_rawProto, not proto, because proto has been moved from by then; this
// relies on m_rawProto being declared before them. The injected members are not filled in yet, so
// nothing here may fire a signal or make a player. Log, players, state and result wait for
// Start().
CombinerCombatSession::CombinerCombatSession(VivurCombatProto proto)
    : m_rawProto(std::move(proto))
    , m_combatID(m_rawProto.CombatId)
    , m_vivurID(m_rawProto.VivurId)
    , m_creationTime(VivurTime::FromUnixMs(m_rawProto.CombatCreationMs))
    , m_startTime(VivurTime::FromUnixMs(m_rawProto.CombatStartMs))
    , m_endTime(VivurTime::FromUnixMs(m_rawProto.CombatEndMs))
{
    // Applied directly to the room, without a signal, so its objects can be looked up before
    // Start().
    if (m_rawProto.VivurOrmek)
        m_ormekSession.Apply(*m_rawProto.VivurOrmek);
}

std::optional<int32_t> CombinerCombatSession::LastLogIndex() const
{
    // This is the last entry in message order, not a computed maximum. A message with an empty log
    // keeps the earlier batch, so the cursor does not fall back to none.
    return m_log.empty() ? std::nullopt : std::optional(m_log.back().LogIndex());
}

void CombinerCombatSession::Start()
{
    if (m_hasStarted)
        return;
    // Apply() assigns its argument to m_rawProto, so it gets a separate copy instead of a
    // reference to that same member.
    const VivurCombatProto creation = m_rawProto;
    Apply(creation);
    // Set last, so HasStarted() is still false while Apply() runs.
    m_hasStarted = true;
}

void CombinerCombatSession::Apply(const VivurCombatProto& proto)
{
    m_rawProto = proto;
    // The log goes before the players because UpdatePlayers() touches only those already in the
    // map. In the other order, a player who joins in this message would miss its update, and with
    // it the weak points and stun, until the next one.
    UpdateLog(proto);
    UpdatePlayers(proto);
    // A reply without its room keeps the objects already known.
    if (proto.VivurOrmek) {
        m_ormekSession.Apply(*proto.VivurOrmek);
        m_signalBus->Fire(VivurCombatOrmekSessionDidUpdateSignal{m_ormekSession});
    }
    // Without a shared state in the message the current ammo stays, including local adjustments.
    // With one, the server's count wins over whatever the signal handlers made of it.
    if (proto.PlayerSharedState)
        SetSharedState({proto.PlayerSharedState->Ammo});
    // Also takes back any local timer damage that the server's end time does not yet contain.
    SetEndTime(VivurTime::FromUnixMs(proto.CombatEndMs));
    SetState(proto.CombatState);
    SetResult(proto.CombatResult);
}

void CombinerCombatSession::UpdateLog(const VivurCombatProto& proto)
{
    // An empty batch means no news: the previous log stays, no signal is fired, and LastLogIndex()
    // keeps its value.
    if (proto.CombatLog.empty())
        return;
    m_log.clear();
    for (const auto& entry : proto.CombatLog) {
        const auto& action = entry.CombatAction.OrDefault();
        // A join is handled before its entry is stored and a leave after it, so that both entries
        // still find their player in the map.
        if (const auto join = action.Join())
            AddPlayer(join->Player.OrDefault());
        // The entry shares ownership of the player, so someone who left in this batch stays
        // readable until the next batch replaces the log.
        m_log.push_back({TryGetPlayer(entry.PlayerIndex), VivurCombatPlayerAction(entry.PlayerIndex, action), entry});
        if (const auto leave = action.Leave())
            RemovePlayer(leave->Player.OrDefault());
    }
    m_signalBus->Fire(VivurCombatSessionDidLogSignal{m_log});
}

std::shared_ptr<VivurCombatSessionPlayer> CombinerCombatSession::MakePlayer(const VivurCombatPlayerProto& proto)
{
    return m_playerFactory->Create(proto);
}

void CombinerCombatSession::AddPlayer(const VivurCombatPlayerProto& proto)
{
    // Indexing leaves an empty slot for a new index, which is filled below. A repeated join finds
    // the slot taken and keeps the existing object with its state, but the join signal is fired
    // again.
    auto& player = m_players[proto.PlayerIndex];
    if (!player) {
        player = MakePlayer(proto);
        // The first match stays the local player until it leaves.
        if (!m_localPlayer && player->IsHuman() && player->Codename() == LocalCodename())
            m_localPlayer = player;
    }
    m_signalBus->Fire(VivurCombatPlayerDidJoinSignal{player});
}

void CombinerCombatSession::RemovePlayer(const VivurCombatPlayerProto& proto)
{
    std::shared_ptr<IVivurCombatSessionPlayer> player;
    if (const auto found = m_players.find(proto.PlayerIndex); found != m_players.end()) {
        // The pointer is copied out before the erase, which would otherwise drop the map's
        // reference before the signal is sent.
        player = found->second;
        m_players.erase(found);
        // Clearing this lets AddPlayer() choose the local player again after a rejoin.
        if (player->IsHuman() && player->Codename() == LocalCodename())
            m_localPlayer = nullptr;
    } else {
        // The index is unknown, so a player is built from the message just to give the signal
        // someone to carry; it is not added to the map.
        player = MakePlayer(proto);
    }
    m_signalBus->Fire(VivurCombatPlayerDidLeaveSignal{player});
}

void CombinerCombatSession::UpdatePlayers(const VivurCombatProto& proto)
{
    // The lookup uses the index inside the message, not the key of the message's own map. Players
    // who have not joined through the log are passed over.
    for (const auto& [key, message] : proto.Players)
        if (const auto found = m_players.find(message.PlayerIndex); found != m_players.end())
            found->second->Update(message);
    if (proto.Opponent) {
        if (const auto found = m_players.find(proto.Opponent->PlayerIndex); found != m_players.end())
            found->second->Update(*proto.Opponent);
        // Fired from the message itself, whether or not the opponent is in the map.
        m_signalBus->Fire(VivurCombatCombinerShieldDidUpdateSignal(*proto.Opponent));
    }
    // Carries a plain pointer to this session, so a listener must not keep it beyond the session's
    // life.
    m_signalBus->Fire(VivurCombatSessionDidUpdatePlayersSignal{this});
}

std::shared_ptr<IVivurCombatSessionPlayer> CombinerCombatSession::TryGetPlayer(int32_t index) const
{
    const auto found = m_players.find(index);
    return found != m_players.end() ? found->second : nullptr;
}

std::shared_ptr<IVivurCombatSessionPlayer> CombinerCombatSession::TryGetEnemy() const
{
    // The map is sorted by index, so with several non-human players the lowest index wins: with
    // humans at 0 and 2 and others at 1 and 3, the result is the player at 1.
    for (const auto& [index, player] : m_players)
        if (!player->IsHuman())
            return player;
    return nullptr;
}

int32_t CombinerCombatSession::HumanPlayerCount() const
{
    int32_t count = 0;
    for (const auto& [index, player] : m_players)
        count += player->IsHuman() ? 1 : 0;
    return count;
}

void CombinerCombatSession::Tick()
{
    for (const auto& [index, player] : m_players)
        player->TickWeakPoints();
}

void CombinerCombatSession::SetSharedState(VivurCombatSharedState state)
{
    // Stored before the signal, and fired even when the amount is the same as before.
    m_sharedState = state;
    m_signalBus->Fire(VivurCombatSessionDidUpdateSharedStateSignal{m_sharedState});
}

void CombinerCombatSession::SetEndTime(DateTime endTime)
{
    m_endTime = endTime;
    m_signalBus->Fire(CombinerCombatEndTimeDidChangeSignal{m_endTime});
}

void CombinerCombatSession::SetState(VivurCombatState state)
{
    // Messages repeat the state, so only a change is signalled. The initial value is the enum's
    // zero, so a first message with that value fires nothing.
    if (state == m_state)
        return;
    m_state = state;
    m_signalBus->Fire(VivurCombatStateDidChangeSignal{m_state});
}

void CombinerCombatSession::SetResult(VivurCombatResult result)
{
    // Keeps a repeated win or loss from being announced twice. Results other than those two are
    // stored without a signal.
    if (result == m_result)
        return;
    m_result = result;
    if (result == VivurCombatResult::VIVUR_COMBAT_RESULT_LOSE)
        m_signalBus->Fire(VivurCombatPlayersDidLoseSignal{m_vivurID});
    else if (result == VivurCombatResult::VIVUR_COMBAT_RESULT_WIN)
        m_signalBus->Fire(VivurCombatPlayersDidWinSignal{m_vivurID});
}

const std::string& CombinerCombatSession::LocalCodename() const
{
    return m_playerManager ? m_playerManager->Codename() : NO_CODENAME;
}

// Adjusts the shared ammo as soon as an action starts, without waiting for the server. A pickup
// that the room does not know changes nothing.
void CombinerCombatSession::OnSignalFired(const VivurCombatPlayerActionDidStartSignal& signal)
{
    const auto& action = signal.Action;
    if (action.Type == VivurCombatAction::VIVUR_COMBAT_ACTION_COLLECT_AMMO_PICKUP && action.CollectAmmoInfo) {
        if (const auto* pickup = m_ormekSession.TryGetAmmoPickupInfo(action.CollectAmmoInfo->TargetAmmoPickup))
            SetSharedState(m_sharedState.WithAdjustedAmmo(pickup->AmmoAmount()));
    } else if (action.Type == VivurCombatAction::VIVUR_COMBAT_ACTION_ATTACK && action.AttackInfo) {
        const TargetType target = action.AttackInfo->Target.Type;
        // Only shots at the vivur or at a projectile cost ammo, one each. An attack aimed at
        // players, such as the vivur's own, costs none.
        if (target == TargetType::Vivur || target == TargetType::Projectile)
            SetSharedState(m_sharedState.WithAdjustedAmmo(-1));
    }
}

void CombinerCombatSession::OnSignalFired(const VivurCombatPlayerActionDidDealDamageSignal& signal)
{
    const auto& action = signal.Action;
    if (action.Type != VivurCombatAction::VIVUR_COMBAT_ACTION_ATTACK || !action.AttackInfo)
        return;
    const auto& target = action.AttackInfo->Target;
    // The vivur sits in the same map as the humans, so one lookup by index serves both targets.
    // Without an index, or with one that nobody has, the damage is dropped.
    if ((target.Type == TargetType::Player || target.Type == TargetType::Vivur) && target.PlayerIndex) {
        if (const auto found = m_players.find(*target.PlayerIndex); found != m_players.end())
            found->second->ApplyAction(action);
    } else if (target.Type == TargetType::AllPlayers) {
        // A player's signal may change the map, so the humans are taken first.
        std::vector<std::shared_ptr<VivurCombatSessionPlayer>> humans;
        // The list shares ownership, so a player removed during the second loop stays valid until
        // it ends. The vivur is left out, as an attack on all players hits only the humans.
        for (const auto& [index, player] : m_players)
            if (player->IsHuman())
                humans.push_back(player);
        for (const auto& player : humans)
            player->ApplyAction(action);
    }
}

void CombinerCombatSession::OnSignalFired(const VivurCombatCharacterActivateShieldSignal& signal)
{
    // The index is that of the player who acts, since a shield has no separate target.
    if (const auto found = m_players.find(signal.Action.PlayerIndex); found != m_players.end())
        found->second->ApplyShield(signal.Action);
}

void CombinerCombatSession::OnSignalFired(const CombinerCombatTimerDamagedSignal& signal)
{
    int64_t endMs = 0;
    // The builtin returns true on overflow, and the end time is then held at the limit it was
    // heading for. An end of 100000 ms with a damage of 5000 gives 95000, and a negative damage
    // moves the end later. Positive damage can overflow only downwards and negative only upwards,
    // which the sign test relies on.
    if (__builtin_sub_overflow(VivurTime::ToUnixMs(m_endTime), signal.TimeDamageMs, &endMs))
        endMs = signal.TimeDamageMs > 0 ? INT64_MIN : INT64_MAX;
    SetEndTime(VivurTime::FromUnixMs(endMs));
}

void VivurCombatSessionPlayerFactoryImpl::Describe(TypeBuilder<VivurCombatSessionPlayerFactoryImpl>& type)
{
    using Self = VivurCombatSessionPlayerFactoryImpl;
    // Three of the four services may be absent, and the player tests each before use.
    type.Inject(&Self::m_signalBus)
        .Inject(&Self::m_playerManager, Optional)
        .Inject(&Self::m_contactTemplates, Optional)
        .Inject(&Self::m_weakpointFactory, Optional);
}

std::shared_ptr<VivurCombatSessionPlayer>
VivurCombatSessionPlayerFactoryImpl::Create(const VivurCombatPlayerProto& proto)
{
    auto player = std::make_shared<VivurCombatSessionPlayer>(
        proto,
        VivurCombatSessionPlayer::Services{m_signalBus, m_playerManager, m_contactTemplates, m_weakpointFactory});
    // The weak pointer can be set only once make_shared has returned, so it cannot be done in the
    // constructor. The player's signals need it to name their sender.
    player->m_self = player;
    return player;
}

void CombinerCombatSessionFactoryImpl::Describe(TypeBuilder<CombinerCombatSessionFactoryImpl>& type)
{
    type.Inject(&CombinerCombatSessionFactoryImpl::m_container);
}

std::unique_ptr<CombinerCombatSession> CombinerCombatSessionFactoryImpl::Create(const VivurCombatProto& proto)
{
    // Made through the container so that the members named in Describe() are injected; the session
    // cannot fire signals or make players without them.
    return m_container->Make<CombinerCombatSession>(proto);
}

} // namespace Tavro

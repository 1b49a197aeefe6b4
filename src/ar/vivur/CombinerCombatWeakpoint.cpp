/*
 * Tracks one weak point from server updates and replayed attack actions, and fires signals when it
 * appears, is hit or goes away. Activity is worked out on demand from health, the spawn and
 * destroy times and the server clock, so it can change with no call at all; the tick catches a
 * spawn time that passes between updates. Server messages replace the stored proto, while health
 * is kept locally until a new spawn time arrives.
 */
#include "ar/vivur/CombinerCombatWeakpoint.h"

#include "ar/api/vivur/VivurTime.h"
#include "ar/vivur/VivurCombatSignals.h"
#include "core/api/rpc/ServerTime.h"
#include "di/Container.h"
#include "engine/reflect/TypeBuilder.h"
#include "signals/SignalBus.h"

namespace Tavro {

using namespace Protos::Vivur;

void CombinerCombatWeakpoint::Describe(TypeBuilder<CombinerCombatWeakpoint>& type)
{
    type.Inject(&CombinerCombatWeakpoint::m_signalBus);
}

// Health is read from the stored proto, not from the moved-from parameter; this relies on the
// proto member being declared before the health member.
CombinerCombatWeakpoint::CombinerCombatWeakpoint(VivurCombatVivurWeakPointProto proto)
    : m_rawProto(std::move(proto))
    , m_cachedHealth(MaxHealth())
{
}

DateTime CombinerCombatWeakpoint::SpawnTime() const
{
    return VivurTime::FromUnixMs(m_rawProto.SpawnMs);
}

DateTime CombinerCombatWeakpoint::DestroyTime() const
{
    return VivurTime::FromUnixMs(m_rawProto.DestroyMs);
}

int32_t CombinerCombatWeakpoint::MaxHealth() const
{
    const int32_t* max =
        m_rawProto.CombatStats.TryGet(static_cast<int32_t>(VivurCombatStat::VIVUR_COMBAT_STAT_MAX_HEALTH));
    return max ? *max : 0;
}

bool CombinerCombatWeakpoint::IsActive() const
{
    // Both time comparisons are strict. With spawn 5000, destroy 3000 and 1 health it is active
    // from 5001 on; a later message with destroy 7000 makes it inactive.
    return m_cachedHealth >= 1 && SpawnTime() > DestroyTime() && ServerTime::UTCNow() > SpawnTime();
}

void CombinerCombatWeakpoint::Update(const VivurCombatVivurWeakPointProto& proto)
{
    // Activity and spawn time must be read before the proto is overwritten, as both comparisons
    // below need the old values.
    const bool wasActive = IsActive();
    const int64_t spawnMs = m_rawProto.SpawnMs;
    m_rawProto = proto;
    const bool respawned = spawnMs != m_rawProto.SpawnMs;
    // Only a new spawn time refills health. At 40 of 100, an update with the same spawn time
    // leaves 40, so local hits are not undone.
    if (respawned)
        m_cachedHealth = MaxHealth();
    const bool isActive = IsActive();
    if (wasActive && !isActive) {
        Remove();
    } else if (!wasActive && isActive) {
        Add();
    } else if (wasActive && respawned) {
        // Active before and after, but a different spawn: listeners get a removal and then an
        // addition, so they can drop what they hold for the old one.
        Remove();
        Add();
    }
}

void CombinerCombatWeakpoint::ReceiveDamage(int32_t amount)
{
    const bool wasActive = IsActive();
    m_cachedHealth -= amount;
    // The damage signal goes out before any removal, so on a killing hit listeners hear of the
    // damage first.
    if (m_signalBus)
        m_signalBus->Fire(CombinerCombatWeakpointReceivedDamageSignal{this, amount});
    if (wasActive && !IsActive())
        Remove();
}

void CombinerCombatWeakpoint::Tick()
{
    if (IsActive() && !m_hasBeenAdded)
        Add();
}

void CombinerCombatWeakpoint::OnSignalFired(const VivurCombatPlayerActionDidStartSignal& signal)
{
    const auto& action = signal.Action;
    if (action.Type != VivurCombatAction::VIVUR_COMBAT_ACTION_ATTACK || !action.AttackInfo)
        return;
    const auto& target = action.AttackInfo->Target;
    // An attack without a weak point index never equals this index and is ignored too.
    if (target.Type != VivurCombatTarget::TargetType::VivurWeakPoint || target.CombinerWeakpointIndex != Index())
        return;
    if (IsActive())
        ReceiveDamage(action.AttackInfo->Damage);
}

void CombinerCombatWeakpoint::Add()
{
    // The flag changes before the signal fires, so a tick caused by a listener does not add the
    // point a second time.
    m_hasBeenAdded = true;
    if (m_signalBus)
        m_signalBus->Fire(CombinerCombatWeakpointAddedSignal{this});
}

void CombinerCombatWeakpoint::Remove()
{
    m_hasBeenAdded = false;
    if (m_signalBus)
        m_signalBus->Fire(CombinerCombatWeakpointRemovedSignal{this});
}

void CombinerCombatWeakpointFactoryImpl::Describe(TypeBuilder<CombinerCombatWeakpointFactoryImpl>& type)
{
    type.Inject(&CombinerCombatWeakpointFactoryImpl::m_container);
}

std::unique_ptr<CombinerCombatWeakpoint>
CombinerCombatWeakpointFactoryImpl::Create(const VivurCombatVivurWeakPointProto& proto)
{
    return m_container->Make<CombinerCombatWeakpoint>(proto);
}

} // namespace Tavro

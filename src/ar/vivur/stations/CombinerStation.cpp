/*
 * Keeps the combat state of a station and derives from it whether the station is charged, disabled
 * or occupied. The times come from m_stationInfo, but signals about player actions can lay peer
 * values over them, and UpdateStation drops these once the peer's next-use time has passed.
 * Occupancy comes either from a proximity handler or from assignment to the local player, as a
 * signal selects. Changes reach the rest of the game through the animator, sounds and the signal
 * bus.
 */
#include "ar/vivur/stations/CombinerStation.h"

#include "ar/api/CombinerSignals.h"
#include "ar/api/vivur/ICombinerSessionManager.h"
#include "ar/api/vivur/stations/CombinerStationSignals.h"
#include "ar/proximity/ARProximityController.h"
#include "ar/vivur/CombinerCombatStationTemplates.h"
#include "ar/vivur/CombinerInteractionManager.h"
#include "ar/vivur/VivurCombatSignals.h"
#include "ar/vivur/stations/StationObjectManager.h"
#include "core/api/config/templates/IGameMasterTemplateService.h"
#include "core/api/rpc/ServerTime.h"
#include "core/audio/AudioAssetManager.h"
#include "engine/base/Enum.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "signals/SignalBus.h"

namespace Tavro {

using Protos::Vivur::VivurCombatAction;
using TargetType = VivurCombatTarget::TargetType;

void CombinerStation::Describe(TypeBuilder<CombinerStation>& type)
{
    using Self = CombinerStation;
    // The signal bus and m_gmtService are the injections not marked Optional, and the methods
    // below use them without a null check. The optional members they use are tested first.
    type.Field<&Self::m_playerProximityOccupiedHandler>(Optional)
        .Field<&Self::m_animator>(Optional)
        .Field<&Self::m_needsRepairFx>(Optional)
        .Field<&Self::m_repairFx>(Optional)
        .Field<&Self::m_chargeUpEvent>(Optional)
        .Field<&Self::m_chargeDownEvent>(Optional)
        .Inject(&Self::m_audioAssetManager, Optional)
        .Inject(&Self::m_signalBus)
        .Inject(&Self::m_combinerInteractionManager, Optional)
        .Inject(&Self::m_combinerSessionManager, Optional)
        .Inject(&Self::m_gmtService)
        .Inject(&Self::m_stationObjectManager, Optional);
}

DateTime CombinerStation::LastDamaged() const
{
    // A peer value wins over the station info while it is set. With neither, the result is a
    // default DateTime.
    if (m_peerLastDamaged)
        return *m_peerLastDamaged;
    return m_stationInfo ? m_stationInfo->LastDamaged() : DateTime();
}

DateTime CombinerStation::LastUsed() const
{
    if (m_peerLastUsed)
        return *m_peerLastUsed;
    return m_stationInfo ? m_stationInfo->LastUsed() : DateTime();
}

DateTime CombinerStation::NextUseAvailable() const
{
    if (m_peerNextUseAvailable)
        return *m_peerNextUseAvailable;
    return m_stationInfo ? m_stationInfo->NextUseAvailable() : DateTime();
}

bool CombinerStation::IsOccupied() const
{
    // When proximity is required, a station without a handler counts as unoccupied, even if it is
    // assigned to the local player.
    if (m_isProximityRequired)
        return m_playerProximityOccupiedHandler && m_playerProximityOccupiedHandler->IsOccupied();
    return m_isAssignedToSelfPlayer;
}

bool CombinerStation::IsCharged() const
{
    // The exact moment of availability already counts as charged, which makes this the opposite of
    // the first test in IsDisabled.
    return NextUseAvailable() <= ServerTime::UTCNow();
}

bool CombinerStation::IsDisabled() const
{
    // An uncharged station is disabled only if damage came after its last use. Used at 12:00:00
    // and damaged at 12:00:05, it is disabled until its next use time; with the two swapped, it is
    // merely cooling down.
    return NextUseAvailable() > ServerTime::UTCNow() && LastDamaged() > LastUsed();
}

float CombinerStation::PowerLevel() const
{
    if (IsCharged())
        return CMaxPower;
    const DateTime lastDamaged = LastDamaged();
    const DateTime lastUsed = LastUsed();
    // Charging is measured from the later of the two events. With damage at 12:00:00, an earlier
    // use and the next use at 12:00:20, the level at 12:00:05 is 5 / 20, a quarter of CMaxPower.
    const DateTime base = lastDamaged > lastUsed ? lastDamaged : lastUsed;
    const Duration total = NextUseAvailable() - base;
    Duration elapsed = ServerTime::UTCNow() - base;
    // The event can lie ahead of the current server time; the level then starts at zero instead of
    // going negative.
    if (elapsed < Duration())
        elapsed = Duration();
    // Guards the division when the later event and the next use share one future time, which the
    // IsCharged test above lets through.
    if (total == Duration())
        return CMaxPower;
    return static_cast<float>(elapsed.TotalSeconds() / total.TotalSeconds() * CMaxPower);
}

Vector3 CombinerStation::Position() const
{
    return GetTransform().Position();
}

void CombinerStation::DoBuild()
{
    if (m_animator)
        m_animator->SetTrigger(BuildParameter);
}

void CombinerStation::UpdateStation()
{
    // The three overrides are cleared together so that peer times and station info are not mixed
    // after expiry. This comes before the animator is set, so IsDisabled already sees the restored
    // values.
    if (m_peerNextUseAvailable && *m_peerNextUseAvailable < ServerTime::UTCNow()) {
        m_peerLastDamaged.reset();
        m_peerLastUsed.reset();
        m_peerNextUseAvailable.reset();
    }
    if (m_animator)
        m_animator->SetBool(DisabledParameter, IsDisabled());
}

// Plays effects only; the damage and availability times stay as they are, so this does not by
// itself enable the station.
void CombinerStation::Repair()
{
    if (m_needsRepairFx)
        m_needsRepairFx->Stop();
    if (m_repairFx)
        m_repairFx->Play();
}

void CombinerStation::OnSignalFired(const VivurCombatPlayerActionDidDealDamageSignal& signal)
{
    const VivurCombatPlayerAction& action = signal.Action;
    const VivurCombatTarget* target = action.AttackTarget();
    if (!target || !m_stationInfo)
        return;
    // Station info was checked above, so its handle can be read here. An attack on another single
    // station is ignored below, while one on all stations applies to each station that has info.
    const bool thisStation = target->Type == TargetType::Station && target->TargetStation
                             && target->TargetStation->ObjectID == m_stationInfo->Handle().ObjectID;
    if (!thisStation && target->Type != TargetType::AllStations)
        return;
    // The last-use time is left alone: the station reads as disabled until the end time only if
    // this damage is later than that use.
    m_peerLastDamaged = action.AttackInfo->DamageTime;
    m_peerNextUseAvailable = action.AttackInfo->DisableStationEndTime;
}

bool CombinerStation::IsUseOfThisStation(const VivurCombatPlayerActionDidStartSignal& signal) const
{
    const VivurCombatPlayerAction& action = signal.Action;
    // The tests run left to right, so both infos are known to exist before the ids are compared. A
    // true result also promises the caller a non-null m_stationInfo.
    return action.Type == VivurCombatAction::VIVUR_COMBAT_ACTION_USE_STATION && action.UseStationInfo && m_stationInfo
           && action.UseStationInfo->Station.ObjectID == m_stationInfo->Handle().ObjectID;
}

void CombinerStation::OnSignalFired(const VivurCombatPlayerActionDidStartSignal& signal)
{
    if (!IsUseOfThisStation(signal))
        return;
    m_peerLastUsed = signal.Action.StartTime;
    const Protos::Vivur::VivurCombatStation kind = m_stationInfo->StationType();
    const Ref<ICombinerCombatStationTemplates> templates = m_gmtService->CombinerCombatStationTemplates();
    const CombinerCombatStationData* data = templates ? templates->TryGetTemplate(kind) : nullptr;
    if (!data) {
        // Without template data no cooldown can be worked out, so the use time just set is
        // withdrawn and LastUsed falls back to the station info.
        m_peerLastUsed.reset();
        LogError("Missing station template data for {0}", EnumName(kind));
        return;
    }
    // Availability counts from the start of the action: a start at 12:00:00 with a cooldown of 10
    // seconds and a duration of 2 gives 12:00:12.
    m_peerNextUseAvailable = *m_peerLastUsed + data->ActionCooldown + data->ActionDuration;
}

void CombinerStation::OnSignalFired(const CombinerCombatDidSetProximityRequiredSignal& signal)
{
    // Changes which source IsOccupied reads from now on, without firing the occupied-state signal.
    m_isProximityRequired = signal.ProximityRequired;
}

void CombinerStation::OnOccupiedStateChanged(bool isOccupied)
{
    PlaySound(isOccupied ? TavroAudioEventName::TinkrelEquip : TavroAudioEventName::Unequip);
    // The signal is built from the station alone, without isOccupied, so a listener has to ask the
    // station for its state.
    m_signalBus->Fire(VivurCombatStationOccupiedStateDidChangeSignal(Ref<ICombinerStation>(this)));
}

void CombinerStation::OnAwake()
{
    if (m_playerProximityOccupiedHandler)
        m_playerProximityOccupiedHandler->OnOccupiedStateChanged() += {this, &CombinerStation::OnOccupiedStateChanged};
}

void CombinerStation::OnDestroy()
{
    // Must name the same object and method as the subscription in OnAwake. A subclass that
    // overrides one of the two has to keep the pair balanced.
    if (m_playerProximityOccupiedHandler)
        m_playerProximityOccupiedHandler->OnOccupiedStateChanged() -= {this, &CombinerStation::OnOccupiedStateChanged};
}

void CombinerStation::PlaySound(TavroAudioEventName sound) const
{
    if (m_audioAssetManager)
        m_audioAssetManager->PlayOneTimeEvent(sound);
}

} // namespace Tavro

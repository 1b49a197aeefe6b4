/*
 * Handles the taps and signals of the shield, scan, command view, hack and air strike stations. A
 * tap or call first checks charge, occupancy or the start of the fight, then either asks
 * CombinerInteractionManager to act or makes the change here. The shield bubble, the scan markers
 * and the strike craft are driven by the signals that announce those actions, so the methods that
 * request them show nothing themselves. Bubble and shield station are separate listeners to one
 * signal: the station draws power, while the bubble raises itself and times its own end.
 */
#include "ar/vivur/stations/CombinerStations.h"

#include "ar/api/CombinerSignals.h"
#include "ar/api/vivur/ICombinerSessionManager.h"
#include "ar/vivur/CombinerCombatSession.h"
#include "ar/vivur/CombinerInteractionManager.h"
#include "ar/vivur/VivurCombatSignals.h"
#include "ar/vivur/enemy/CombinerShieldController.h"
#include "ar/vivur/enemy/CombinerTarget.h"
#include "ar/vivur/enemy/Vazuvave.h"
#include "ar/vivur/turrets/AirStrike.h"
#include "core/audio/AudioAssetManager.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/tarrow/values/ListExtensions.h"
#include "signals/SignalBus.h"

#include <unordered_map>

namespace Tavro {

namespace {

// A missing session manager or a missing session counts as a fight that has not started.
bool FightHasStarted(const Ref<ICombinerSessionManager>& sessions)
{
    const CombinerCombatSession* session = sessions ? sessions->Session() : nullptr;
    return session && session->HasStarted();
}

} // namespace

void StationShieldController::Describe(TypeBuilder<StationShieldController>& type)
{
    using Self = StationShieldController;
    type.Field<&Self::m_shieldDurationSeconds>(Optional)
        .Field<&Self::m_shieldEffectAnimator>(Optional)
        .Field<&Self::m_activateShieldParameter>(Optional)
        .Field<&Self::m_shieldCollider>(Optional)
        .Field<&Self::m_powerUpAudioEvent>(Optional)
        .Field<&Self::m_powerDownAudioEvent>(Optional)
        .Inject(&Self::m_audioAssetManager, Optional);
}

void StationShieldController::OnAwake()
{
    // The bubble starts lowered, so its collider must be off until the first raise. It is switched
    // off directly, since SetActive(false) would also go through ShowShieldChange with the
    // power-down sound.
    if (m_shieldCollider)
        m_shieldCollider->SetEnabled(false);
}

void StationShieldController::SetActive(bool active)
{
    if (m_isShieldActive && active)
        return;
    m_isShieldActive = active;
    if (active) {
        m_timer.Start();
    } else {
        m_timer.Stop();
        m_durationSeconds = 0;
    }
    ShowShieldChange(active, m_shieldEffectAnimator.Get(), m_activateShieldParameter, m_shieldCollider.Get(),
                     m_audioAssetManager.Get(), m_powerUpAudioEvent, m_powerDownAudioEvent);
}

void StationShieldController::OnUpdate()
{
    // The bubble lowers itself here. Raised without a duration it would have 0 seconds to run and
    // fall on the next update, so the signal handler sets m_durationSeconds before raising it.
    if (m_timer.IsTiming() && m_isShieldActive && m_timer.Elapsed() >= m_durationSeconds)
        SetActive(false);
}

void StationShieldController::OnSignalFired(const VivurCombatPlayerShieldDidActivateSignal&)
{
    // A shield signal that comes while the bubble is up does not extend it: with a duration of 3
    // seconds, one arriving at second 2 still leaves the end at second 3.
    if (m_isShieldActive)
        return;
    m_durationSeconds = m_shieldDurationSeconds;
    SetActive(true);
}

void PowerStation::Describe(TypeBuilder<PowerStation>& type)
{
    using Self = PowerStation;
    type.Field<&Self::m_stationShieldController>(Optional)
        .Field<&Self::m_shieldDuration>(Optional)
        .Field<&Self::m_powerLines>(Optional);
}

// Only sends the request. Power is drawn in OnSignalFired, once the activation is announced.
void PowerStation::ActivateShield()
{
    if (!FightHasStarted(m_combinerSessionManager) || !IsCharged() || !m_stationInfo || !m_combinerInteractionManager)
        return;
    m_combinerInteractionManager->ActivateShield(*m_stationInfo, m_shieldDuration);
}

bool PowerStation::IsShieldActive() const
{
    return m_stationShieldController && m_stationShieldController->IsShieldActive();
}

void PowerStation::OnSignalFired(const VivurCombatPlayerShieldDidActivateSignal&)
{
    DrawPower();
}

void ScannerStation::Describe(TypeBuilder<ScannerStation>& type)
{
    using Self = ScannerStation;
    type.Field<&Self::m_weakPointDisplayBase>(Optional)
        .Field<&Self::m_numWeakPoints>(Optional)
        .Field<&Self::m_combinerTargetArray>(Optional);
}

void ScannerStation::OnSignalFired(const VivurCombatScanButtonDidTapSignal&)
{
    // Scanning asks for an occupant and any power above zero, where hacking and the command view
    // ask for IsCharged().
    if (!IsOccupied() || PowerLevel() <= 0) {
        PlaySound(TavroAudioEventName::Warning);
        return;
    }
    ScanTarget();
}

void ScannerStation::ScanTarget()
{
    // The scene is searched only while no target array is known; once found, it is kept for later
    // scans.
    if (!m_combinerTargetArray) {
        if (const Ref<Vazuvave> vivur = Scenes::FindComponent<Vazuvave>())
            m_combinerTargetArray = vivur->TargetArray();
    }
    ShuffleWeakPoints();
    DrawPower();
}

// Picks at random by shuffling the list and taking its front, so no entry is picked twice. The
// list is held by reference, so the shuffle reorders the array's own targets; an index into it
// does not stay valid from scan to scan, but an id does.
void ScannerStation::ShuffleWeakPoints()
{
    if (!m_combinerTargetArray)
        return;
    std::vector<Ref<CombinerTarget>>& targets = m_combinerTargetArray->Targets();
    Tarrow::ListExtensions::Shuffle(targets);
    // A negative setting becomes 0 before the cast, which would otherwise turn it into a huge
    // count. With 5 targets and a setting of 3, three ids are sent; with 2 targets, both are.
    const size_t count = std::min(targets.size(), static_cast<size_t>(std::max(m_numWeakPoints, 0)));
    std::vector<std::string> ids;
    ids.reserve(count);
    for (size_t i = 0; i < count; ++i)
        ids.push_back(targets[i]->TargetId());
    if (m_combinerInteractionManager)
        m_combinerInteractionManager->ScanCombiner(ids);
}

void ScannerStation::OnSignalFired(const VivurCombatDidScanCombinerSignal& signal)
{
    // SetWeakPoints only appends, so without this the markers of the previous scan would stay
    // beside the new ones.
    ClearWeakPoints();
    SetWeakPoints(signal.TargetIDs);
}

void ScannerStation::ClearWeakPoints()
{
    for (auto marker = m_weakpoints.rbegin(); marker != m_weakpoints.rend(); ++marker)
        if (*marker)
            Destroy(*marker);
    m_weakpoints.clear();
}

void ScannerStation::SetWeakPoints(const std::vector<std::string>& ids)
{
    if (!m_combinerTargetArray)
        return;
    std::unordered_map<std::string, Ref<CombinerTarget>> byId;
    for (const Ref<CombinerTarget>& target : m_combinerTargetArray->Targets())
        if (target)
            byId[target->TargetId()] = target;
    for (const std::string& id : ids) {
        const auto found = byId.find(id);
        // The id is looked up before the marker template is checked, so an unknown id is logged
        // even when no template is set.
        if (found == byId.end()) {
            LogError("Scanned weak point for nonexistent weak point target ID");
            return;
        }
        if (!m_weakPointDisplayBase)
            continue;
        Ref<SceneObject> marker =
            Instantiate(m_weakPointDisplayBase, Placement{.parent = &found->second->GetTransform()});
        // With no offset or rotation of its own, the marker sits at the target's origin and
        // follows it as its child.
        marker->GetTransform().SetLocalPosition(Vector3::Zero());
        marker->GetTransform().SetLocalRotation(Quaternion::Identity());
        m_weakpoints.push_back(std::move(marker));
    }
}

void CommandStation::Describe(TypeBuilder<CommandStation>& type)
{
    using Self = CommandStation;
    type.Field<&Self::m_powerStation>(Optional)
        .Field<&Self::m_commandCamera>(Optional)
        .Field<&Self::m_commandCameraHeight>(Optional);
}

void CommandStation::OnSignalFired(const VivurCombatCommandViewDidTapSignal& signal)
{
    m_isShowingCommandView = signal.CommandViewIsShowing;
    // Only opening the view needs a charge; closing skips this check, so an uncharged station can
    // still put the view away.
    if (m_isShowingCommandView && !IsCharged()) {
        PlaySound(TavroAudioEventName::Warning);
        return;
    }
    ToggleCommandView();
}

// Applies m_isShowingCommandView rather than flipping it, so the flag must be set before the call.
// Power is drawn on opening only.
void CommandStation::ToggleCommandView()
{
    if (m_isShowingCommandView) {
        if (m_commandCamera && m_powerStation) {
            // The camera takes the x and z of the shield station, but its height is absolute: a
            // station at (4, 1, -2) and a height of 40 give (4, 40, -2).
            const Vector3 shield = m_powerStation->GetTransform().Position();
            m_commandCamera->GetTransform().SetPosition({shield.x, m_commandCameraHeight, shield.z});
        }
        DrawPower();
    }
    PlaySound(TavroAudioEventName::CombinerCommandView);
    if (m_commandCamera)
        m_commandCamera->GetSceneObject().SetActive(m_isShowingCommandView);
}

void HackingStation::Describe(TypeBuilder<HackingStation>& type)
{
    type.NoMembers();
}

void HackingStation::OnSignalFired(const VivurCombatHackButtonDidTapSignal&)
{
    if (!IsCharged()) {
        PlaySound(TavroAudioEventName::Warning);
        return;
    }
    HackCombiner();
}

// Does not check the charge itself; the tap handler does so before calling.
void HackingStation::HackCombiner()
{
    m_signalBus->Fire(VivurCombatVivurDidHackSignal{});
    DrawPower();
}

void AirStrikeStation::Describe(TypeBuilder<AirStrikeStation>& type)
{
    type.Inject(&AirStrikeStation::m_airStrike, Optional);
}

void AirStrikeStation::OnSignalFired(const VivurCombatPlayerActionDidStartSignal& signal)
{
    // This override replaces the base handler for the signal, so the base must be called here or
    // its own handling of the use would be lost.
    CombinerStation::OnSignalFired(signal);
    if (IsUseOfThisStation(signal) && m_airStrike)
        m_airStrike->EnterState(AirStrike::State::FlyingIn);
}

// Only asks for the attack; the craft's state changes later, in OnSignalFired.
void AirStrikeStation::TryLaunch()
{
    if (!IsCharged() || !FightHasStarted(m_combinerSessionManager) || !m_stationInfo || !m_combinerInteractionManager)
        return;
    m_combinerInteractionManager->AttackCombiner(*m_stationInfo, std::nullopt, true);
}

} // namespace Tavro

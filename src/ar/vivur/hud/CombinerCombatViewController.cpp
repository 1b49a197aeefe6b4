/*
 * Runs the fight's overlay from loading to dismissal. Loading binds the air-strike button and
 * hands the reticle to its manager, and unloading undoes both. ConfigureViews resets the screen
 * and fills it from the session; afterwards signals change rows, ammo, timer, warning and
 * visibility, while OnUpdate follows touch, idling and the air strike. Rows are found by player
 * index, so a player must have joined before changed stats can show.
 */
#include "ar/vivur/hud/CombinerCombatViewController.h"

#include "ar/api/vivur/ICombinerSessionManager.h"
#include "ar/sdk/PlatformAgnosticInput.h"
#include "ar/vivur/CombinerCombatSession.h"
#include "ar/vivur/CombinerGameStateManager.h"
#include "ar/vivur/VivurCombatSignals.h"
#include "ar/vivur/aiming/PlayerAttackManager.h"
#include "ar/vivur/aiming/ReticleController.h"
#include "ar/vivur/hud/CombinerDealtDamageFeedbackView.h"
#include "ar/vivur/hud/VivurPlayerStatsView.h"
#include "ar/vivur/stations/CombinerStations.h"
#include "ar/vivur/stations/StationObjectManager.h"
#include "engine/input/Screen.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "signals/SignalBus.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"
#include "ui/views/TimerView.h"

#include <fmt/format.h>

namespace Tavro {

namespace {

/// As the server numbers the bounds' states: inside 1, outside 2.
constexpr int32_t IN_BOUNDS = 1;
constexpr int32_t OUT_OF_BOUNDS = 2;

} // namespace

void CombinerCombatViewController::Describe(TypeBuilder<CombinerCombatViewController>& type)
{
    using Self = CombinerCombatViewController;
    type.Field<&Self::m_statsViewPrefab>()
        .Field<&Self::m_playerStatsViewContainer>()
        .Field<&Self::m_localPlayerStatsView>()
        .Field<&Self::m_combinerStatsView>()
        .Field<&Self::m_damageFeedbackView>()
        .Field<&Self::m_reticle>()
        .Field<&Self::m_chargeIndicator>()
        .Field<&Self::m_outOfBoundsView>(Optional)
        .Field<&Self::m_ammoCountText>()
        .Field<&Self::m_airStrikeLaunchButton>()
        .Field<&Self::m_airStrikeAttentionView>()
        .Field<&Self::m_combatEndTimer>()
        .Field<&Self::m_reticleViewportOffset>(Optional)
        .Field<&Self::m_instructionObject>()
        .Field<&Self::m_instructionDelay>(Optional)
        .Inject(&Self::m_combinerSessionManager)
        .Inject(&Self::m_stationObjectManager, Optional)
        .Inject(&Self::m_reticleManager, Optional)
        .Inject(&Self::m_signalBus)
        .Method<&Self::OnProximityRequiredToggled>();
}

void CombinerCombatViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    m_airStrikeLaunchButton->OnTap() += {this, &CombinerCombatViewController::OnAirStrikeLaunchButtonPressed};
}

void CombinerCombatViewController::ViewDidLoad()
{
    UIViewController::ViewDidLoad();
    if (m_reticleManager)
        m_reticleManager->SetReticle(m_reticle);
}

void CombinerCombatViewController::ViewWillUnload()
{
    // Undoes the two loading steps under the same null check, so that neither the manager nor the
    // button goes on using a closed screen.
    if (m_reticleManager)
        m_reticleManager->UnsetReticle();
    m_airStrikeLaunchButton->OnTap() -= {this, &CombinerCombatViewController::OnAirStrikeLaunchButtonPressed};
    // The UI's stack hears of the closing from the base; without it a closed screen stayed on its top.
    UIViewController::ViewWillUnload();
}

void CombinerCombatViewController::ConfigureViews()
{
    m_damageFeedbackView->Configure();
    // The resets come before the session check, so a screen opened without a session still starts
    // with no reticle, no charge and the air strike off.
    m_reticle->SetReticleIsVisible(false);
    m_reticle->UpdateChargeMeter(0, 1);
    m_chargeIndicator->SetChargeCount(0);
    SetAirStrikeUI(false);
    const CombinerCombatSession* session = m_combinerSessionManager->Session();
    if (!session)
        return;
    m_combatEndTimer->Configure(session->EndTime());
    m_ammoCountText->SetText(fmt::format("{}", session->SharedState().AmmoCount));
    ConfigureStatsViews();
}

void CombinerCombatViewController::ConfigureStatsViews()
{
    // Not checked for null here: ConfigureViews has already returned when there is no session.
    const CombinerCombatSession* session = m_combinerSessionManager->Session();
    for (const auto& [index, player] : session->Players()) {
        // Joining comes first, because OnPlayerStatsChanged finds only rows that are already in
        // the map.
        OnPlayerDidJoin(player);
        OnPlayerStatsChanged(*player);
    }
}

void CombinerCombatViewController::OnPlayerDidJoin(const std::shared_ptr<IVivurCombatSessionPlayer>& player)
{
    Ref<VivurPlayerStatsView> row;
    // The order matters: a local player who also counts as human must get the fixed row, not a new
    // one. Whoever is neither local nor human takes the vivur's row.
    if (player->IsLocalPlayer()) {
        row = m_localPlayerStatsView;
    } else if (player->IsHuman()) {
        // The session announces known players again; a second row would stand on screen beside the first.
        const auto shown = m_playerStatsViews.find(player->PlayerIndex());
        // An entry whose row is gone counts as missing too, and a new row is built in the
        // container.
        row = shown != m_playerStatsViews.end() && shown->second
                  ? shown->second
                  : Engine::Instantiate(m_statsViewPrefab, m_playerStatsViewContainer);
    } else {
        row = m_combinerStatsView;
    }
    row->Set(*player);
    // Adds or overwrites: when index 3 is announced twice, the second pass writes the same row
    // back.
    m_playerStatsViews[player->PlayerIndex()] = row;
}

void CombinerCombatViewController::OnPlayerDidLeave(const IVivurCombatSessionPlayer& player)
{
    const auto shown = m_playerStatsViews.find(player.PlayerIndex());
    if (shown == m_playerStatsViews.end())
        return;
    if (shown->second)
        Engine::Destroy(shown->second->GetSceneObject());
    m_playerStatsViews.erase(shown);
}

void CombinerCombatViewController::OnPlayerStatsChanged(const IVivurCombatSessionPlayer& player)
{
    const auto shown = m_playerStatsViews.find(player.PlayerIndex());
    if (shown != m_playerStatsViews.end() && shown->second)
        shown->second->Set(player);
}

void CombinerCombatViewController::SetAirStrikeUI(bool enabled)
{
    m_airStrikeLaunchButton->SetInteractable(enabled);
    m_airStrikeAttentionView->SetActive(enabled);
}

Ref<AirStrikeStation> CombinerCombatViewController::AirStrikeStation() const
{
    // A missing manager and an empty list both give null, so callers have one case to check;
    // front() on an empty list would be undefined.
    if (!m_stationObjectManager || m_stationObjectManager->SpawnedAirStrikeStations().empty())
        return nullptr;
    return m_stationObjectManager->SpawnedAirStrikeStations().front();
}

void CombinerCombatViewController::OnAirStrikeLaunchButtonPressed()
{
    if (const Ref<Tavro::AirStrikeStation> station = AirStrikeStation())
        station->TryLaunch();
}

void CombinerCombatViewController::OnProximityRequiredToggled(bool proximityRequired)
{
    m_signalBus->Fire(CombinerCombatDidSetProximityRequiredSignal{proximityRequired});
}

void CombinerCombatViewController::OnUpdate()
{
    using namespace Veltrix::Ormek;
    // The interrupt signal turns the air strike on, and this poll turns it off again once the
    // station reports it unavailable. With no station the button stays as it was.
    if (const Ref<Tavro::AirStrikeStation> station = AirStrikeStation(); station && !station->AirStrikeAvailable())
        SetAirStrikeUI(false);
    // Only a held touch aims: the frames in which a touch begins or ends leave the reticle and the idle timer alone.
    if (PlayerAttackManager::IsTouchHeld()) {
        // Touch 0 alone aims; further fingers are ignored.
        const Vector2 touch = PlatformAgnosticInput::GetTouch(0).position;
        m_reticle->SetReticleIsVisible(true);
        // The offset is a fraction of the screen's height: at 0.1 on a screen 2000 high, a touch
        // at y 500 puts the reticle at y 700, clear of the finger.
        m_reticle->SetReticleScreenPosition(
            {touch.x, touch.y + m_reticleViewportOffset * static_cast<float>(Engine::Screen::Height())});
        m_playerNotAttackingTimer.Stop();
        m_instructionObject->SetActive(false);
        return;
    }
    m_reticle->SetReticleIsVisible(false);
    // The first idle frame starts the timer and later ones compare it. With the default delay of 5
    // the instruction appears once that much has elapsed, and it stays until a held touch hides
    // it.
    if (!m_playerNotAttackingTimer.IsTiming())
        m_playerNotAttackingTimer.Start();
    else if (m_playerNotAttackingTimer.HasElapsed(m_instructionDelay))
        m_instructionObject->SetActive(true);
}

void CombinerCombatViewController::OnSignalFired(const VivurCombatPlayerDidJoinSignal& signal)
{
    OnPlayerDidJoin(signal.Player);
}

void CombinerCombatViewController::OnSignalFired(const VivurCombatPlayerDidLeaveSignal& signal)
{
    OnPlayerDidLeave(*signal.Player);
}

void CombinerCombatViewController::OnSignalFired(const VivurCombatCharacterStatsDidChangeSignal& signal)
{
    // While the scene object is inactive the signal is dropped, so neither the flash nor the row
    // reacts.
    if (!GetSceneObject().IsActiveInHierarchy())
        return;
    // Only a loss of health flashes: 80 to 60 does, 60 to 80 does not. Other players' losses just
    // update their rows.
    if (signal.Player->IsLocalPlayer() && signal.CurrentStats().Health() < signal.PreviousStats.Health())
        m_damageFeedbackView->Flash();
    OnPlayerStatsChanged(*signal.Player);
}

void CombinerCombatViewController::OnSignalFired(const PlayerBoundsStateDidChangeSignal& signal)
{
    if (!m_outOfBoundsView)
        return;
    const auto state = static_cast<int32_t>(signal.State);
    // Hidden() guards both fades, so a warning already on show isn't faded in again. A state other
    // than these two leaves it as it is.
    if (state == OUT_OF_BOUNDS && m_outOfBoundsView->Hidden())
        m_outOfBoundsView->FadeIn();
    else if (state == IN_BOUNDS && !m_outOfBoundsView->Hidden())
        m_outOfBoundsView->FadeOut();
}

void CombinerCombatViewController::OnSignalFired(const CombinerGameStateDidChangeSignal& signal)
{
    if (signal.CurrentState == CombinerGameState::Win || signal.CurrentState == CombinerGameState::Lose)
        Dismiss();
}

void CombinerCombatViewController::OnSignalFired(const VivurCombatSessionDidUpdateSharedStateSignal& signal)
{
    m_ammoCountText->SetText(fmt::format("{}", signal.SharedState.AmmoCount));
}

void CombinerCombatViewController::OnSignalFired(const VivurCombatCommandViewDidTapSignal& signal)
{
    // The command view and this screen take turns: while one shows, the other is hidden.
    if (signal.CommandViewIsShowing)
        Hide(true);
    else
        Show(true);
}

void CombinerCombatViewController::OnSignalFired(const CombinerCombatDidInterruptCombinerSignal&)
{
    // Enabled on the signal alone, without asking for a station; if none stands, pressing the
    // button does nothing.
    SetAirStrikeUI(true);
}

void CombinerCombatViewController::OnSignalFired(const CombinerCombatEndTimeDidChangeSignal& signal)
{
    m_combatEndTimer->Configure(signal.EndTime);
}

} // namespace Tavro

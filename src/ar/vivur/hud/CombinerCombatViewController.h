/*
 * Keeps a combat screen in step with the fight by two paths: signals carry what happens in the
 * session, such as joins, ammo or a new end time, and the per-frame update covers what depends on
 * touch and elapsed time. Joins, leaves and stat changes share one map of rows. Views and the row
 * prefab are bound as fields, managers are injected, and the optional ones are tested for null
 * before use.
 */
#pragma once

#include "foundation/tarrow/Timer.h"
#include "signals/ISignalListener.h"
#include "ui/screens/UIViewController.h"

#include <map>
#include <memory>

namespace Nerin {
class UITextView;
class UIView;
} // namespace Nerin

namespace Tavro {

class AirStrikeStation;
class CombinerDealtDamageFeedbackView;
class ICombinerSessionManager;
class ReticleController;
class ReticleManager;
class StationObjectManager;
class SignalBus;
class IVivurCombatSessionPlayer;
class TimerView;
class TurretChargeIndicator;
class UIButton;
class VivurPlayerStatsView;
struct CombinerCombatDidInterruptCombinerSignal;
struct CombinerCombatEndTimeDidChangeSignal;
struct CombinerGameStateDidChangeSignal;
struct PlayerBoundsStateDidChangeSignal;
struct VivurCombatCharacterStatsDidChangeSignal;
struct VivurCombatCommandViewDidTapSignal;
struct VivurCombatPlayerDidJoinSignal;
struct VivurCombatPlayerDidLeaveSignal;
struct VivurCombatSessionDidUpdateSharedStateSignal;

/// What the player sees over the room while fighting: a health row for each player and the vivur, the shared ammo,
/// the time left, a red flash when hurt, the out-of-bounds warning, the air strike and the idle instruction.
class CombinerCombatViewController final : public UIViewController,
                                           public ISignalListener<VivurCombatPlayerDidJoinSignal>,
                                           public ISignalListener<VivurCombatPlayerDidLeaveSignal>,
                                           public ISignalListener<VivurCombatCharacterStatsDidChangeSignal>,
                                           public ISignalListener<PlayerBoundsStateDidChangeSignal>,
                                           public ISignalListener<CombinerGameStateDidChangeSignal>,
                                           public ISignalListener<VivurCombatSessionDidUpdateSharedStateSignal>,
                                           public ISignalListener<VivurCombatCommandViewDidTapSignal>,
                                           public ISignalListener<CombinerCombatDidInterruptCombinerSignal>,
                                           public ISignalListener<CombinerCombatEndTimeDidChangeSignal> {
public:
    static void Describe(TypeBuilder<CombinerCombatViewController>& type);

    // Stores the player's row, not the player, so later calls must bring the player along again.
    void OnPlayerDidJoin(const std::shared_ptr<IVivurCombatSessionPlayer>& player);
    // Does nothing for an index without an entry; otherwise the row's whole scene object goes,
    // along with the entry.
    void OnPlayerDidLeave(const IVivurCombatSessionPlayer& player);
    // Refreshes an existing row and never makes one, so stats of a player who hasn't joined are
    // dropped.
    void OnPlayerStatsChanged(const IVivurCombatSessionPlayer& player);
    // Switches the button and the attention view together, so the two cannot disagree.
    void SetAirStrikeUI(bool enabled);
    // Looks the station up at the moment of the tap and keeps no reference to it between taps.
    void OnAirStrikeLaunchButtonPressed();
    /// Bound to the layout's proximity switch.
    void OnProximityRequiredToggled(bool proximityRequired);

    void OnSignalFired(const VivurCombatPlayerDidJoinSignal& signal) override;
    void OnSignalFired(const VivurCombatPlayerDidLeaveSignal& signal) override;
    void OnSignalFired(const VivurCombatCharacterStatsDidChangeSignal& signal) override;
    void OnSignalFired(const PlayerBoundsStateDidChangeSignal& signal) override;
    void OnSignalFired(const CombinerGameStateDidChangeSignal& signal) override;
    void OnSignalFired(const VivurCombatSessionDidUpdateSharedStateSignal& signal) override;
    void OnSignalFired(const VivurCombatCommandViewDidTapSignal& signal) override;
    void OnSignalFired(const CombinerCombatDidInterruptCombinerSignal& signal) override;
    void OnSignalFired(const CombinerCombatEndTimeDidChangeSignal& signal) override;

    /// The first air-strike station of the fight, if one stands.
    Ref<Tavro::AirStrikeStation> AirStrikeStation() const;
    /// The row showing each player, by player index.
    const std::map<int32_t, Ref<VivurPlayerStatsView>>& PlayerStatsViews() const { return m_playerStatsViews; }

protected:
    void ViewWillLoad() override;
    void ViewDidLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override;
    void OnUpdate() override;

private:
    void ConfigureStatsViews();

    // Copied only for human players other than the local one; the local player and the vivur have
    // rows of their own below.
    Ref<VivurPlayerStatsView> m_statsViewPrefab;
    Ref<Transform> m_playerStatsViewContainer;
    Ref<VivurPlayerStatsView> m_localPlayerStatsView;
    Ref<VivurPlayerStatsView> m_combinerStatsView;
    Ref<CombinerDealtDamageFeedbackView> m_damageFeedbackView;
    Ref<ReticleController> m_reticle;
    Ref<TurretChargeIndicator> m_chargeIndicator;
    // Optional: without it the bounds signal is ignored.
    Ref<Nerin::UIView> m_outOfBoundsView;
    Ref<Nerin::UITextView> m_ammoCountText;
    Ref<UIButton> m_airStrikeLaunchButton;
    Ref<SceneObject> m_airStrikeAttentionView;
    Ref<TimerView> m_combatEndTimer;
    // Added to the touch's y after scaling by the screen's height; 0 puts the reticle right on the
    // touch.
    float m_reticleViewportOffset = 0.1f;
    Ref<SceneObject> m_instructionObject;
    float m_instructionDelay = 5;
    Ref<ICombinerSessionManager> m_combinerSessionManager;
    // Optional: without it AirStrikeStation() returns null.
    Ref<StationObjectManager> m_stationObjectManager;
    // Optional: without it OnUpdate still shows and moves the reticle, but no manager is told of
    // it.
    Ref<ReticleManager> m_reticleManager;
    Ref<SignalBus> m_signalBus;
    // Holds the fixed rows as well as the created ones, so lookups needn't tell them apart. A
    // row's reference is tested before use, as an entry alone doesn't prove that the row still
    // exists.
    std::map<int32_t, Ref<VivurPlayerStatsView>> m_playerStatsViews;
    // Timing means that the player is idle: a held touch stops it, and the first update without
    // one starts it.
    Tarrow::Timer m_playerNotAttackingTimer{Tarrow::TimeScale::Scaled};
};

} // namespace Tavro

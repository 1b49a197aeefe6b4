#pragma once

#include "ar/vivur/stations/CombinerStation.h"
#include "foundation/tarrow/Timer.h"

#include <string>
#include <vector>

namespace Engine {
class Camera;
class Collider;
class LineRenderer;
} // namespace Engine

namespace Tavro {

class AirStrike;
class CombinerTargetArray;
struct VivurCombatCommandViewDidTapSignal;
struct VivurCombatDidScanCombinerSignal;
struct VivurCombatHackButtonDidTapSignal;
struct VivurCombatPlayerShieldDidActivateSignal;
struct VivurCombatScanButtonDidTapSignal;

/// The bubble that the shield station raises over the players.
class StationShieldController final : public Component,
                                      public ISignalListener<VivurCombatPlayerShieldDidActivateSignal> {
public:
    static void Describe(TypeBuilder<StationShieldController>& type);

    bool IsShieldActive() const { return m_isShieldActive; }
    /// Raising a raised bubble does nothing; lowering it forgets its duration.
    void SetActive(bool active);
    /// A human player's shield raises the bubble for its own duration, unless it is up.
    void OnSignalFired(const VivurCombatPlayerShieldDidActivateSignal& signal) override;

protected:
    void OnAwake() override;
    void OnUpdate() override;

private:
    bool m_isShieldActive = false;
    double m_shieldDurationSeconds = 3;
    Ref<Engine::Animator> m_shieldEffectAnimator;
    std::string m_activateShieldParameter = "Active";
    Ref<Engine::Collider> m_shieldCollider;
    TavroAudioEventName m_powerUpAudioEvent = TavroAudioEventName::CombinerShieldPowerUp;
    TavroAudioEventName m_powerDownAudioEvent = TavroAudioEventName::CombinerShieldPowerDown;
    Ref<AudioAssetManager> m_audioAssetManager;
    double m_durationSeconds = 0;
    Tarrow::Timer m_timer{Tarrow::TimeScale::Unscaled};
};

/// The shield station: a use shields the players for a while.
class PowerStation final : public CombinerStation, public ISignalListener<VivurCombatPlayerShieldDidActivateSignal> {
public:
    static void Describe(TypeBuilder<PowerStation>& type);

    Tavro::StationType StationType() const override { return StationType::Power; }
    /// Only once the fight has started and while charged.
    void ActivateShield();
    bool IsShieldActive() const;
    void OnSignalFired(const VivurCombatPlayerShieldDidActivateSignal& signal) override;
    using CombinerStation::OnSignalFired;

private:
    Ref<StationShieldController> m_stationShieldController;
    double m_shieldDuration = 7; ///< Seconds.
    std::vector<Ref<Engine::LineRenderer>> m_powerLines;
    int32_t m_currentStationCharges = 0;
};

/// Marks the vivur's weak spots for every phone of the fight.
class ScannerStation final : public CombinerStation,
                             public ISignalListener<VivurCombatScanButtonDidTapSignal>,
                             public ISignalListener<VivurCombatDidScanCombinerSignal> {
public:
    static void Describe(TypeBuilder<ScannerStation>& type);

    Tavro::StationType StationType() const override { return StationType::Scanner; }
    void ScanTarget();
    void ShuffleWeakPoints();
    void SetWeakPoints(const std::vector<std::string>& ids);
    void ClearWeakPoints();
    const std::vector<Ref<SceneObject>>& WeakPoints() const { return m_weakpoints; }

    void OnSignalFired(const VivurCombatScanButtonDidTapSignal& signal) override;
    void OnSignalFired(const VivurCombatDidScanCombinerSignal& signal) override;
    using CombinerStation::OnSignalFired;

private:
    Ref<SceneObject> m_weakPointDisplayBase;
    int32_t m_numWeakPoints = 3;
    std::vector<Ref<SceneObject>> m_weakpoints;
    Ref<CombinerTargetArray> m_combinerTargetArray;
};

/// Shows the play area from above.
class CommandStation final : public CombinerStation, public ISignalListener<VivurCombatCommandViewDidTapSignal> {
public:
    static void Describe(TypeBuilder<CommandStation>& type);

    Tavro::StationType StationType() const override { return StationType::Command; }
    void ToggleCommandView();
    bool IsShowingCommandView() const { return m_isShowingCommandView; }
    void OnSignalFired(const VivurCombatCommandViewDidTapSignal& signal) override;
    using CombinerStation::OnSignalFired;

private:
    Ref<PowerStation> m_powerStation;
    Ref<Engine::Camera> m_commandCamera;
    float m_commandCameraHeight = 40;
    bool m_isShowingCommandView = false;
};

/// Strips the vivur's shield on this phone.
class HackingStation final : public CombinerStation, public ISignalListener<VivurCombatHackButtonDidTapSignal> {
public:
    static void Describe(TypeBuilder<HackingStation>& type);

    Tavro::StationType StationType() const override { return StationType::Hacking; }
    void HackCombiner();
    void OnSignalFired(const VivurCombatHackButtonDidTapSignal& signal) override;
    using CombinerStation::OnSignalFired;
};

/// Calls in a strike on the vivur; the strike craft flies in whenever a use of this station plays.
class AirStrikeStation final : public CombinerStation {
public:
    static void Describe(TypeBuilder<AirStrikeStation>& type);

    Tavro::StationType StationType() const override { return StationType::AirStrike; }
    bool AirStrikeAvailable() const { return IsCharged(); }
    /// Only once the fight has started and while charged.
    void TryLaunch();
    void OnSignalFired(const VivurCombatPlayerActionDidStartSignal& signal) override;
    using CombinerStation::OnSignalFired;

private:
    Ref<AirStrike> m_airStrike;
};

} // namespace Tavro

#pragma once

#include "ar/api/vivur/stations/ICombinerStation.h"
#include "ar/vivur/OrmekObjectInfos.h"
#include "ar/vivur/spawned/OrmekSpawnedObjectBase.h"
#include "core/api/audio/TavroAudioEventName.h"
#include "di/Factory.h"
#include "engine/animation/Animator.h"
#include "engine/routine/Task.h"
#include "signals/ISignalListener.h"

#include <memory>
#include <optional>

namespace Engine {
class ParticleSystem;
}

namespace Tavro {

class ARProximityOccupiedHandler;
class AudioAssetManager;
class CombinerInteractionManager;
class ICombinerSessionManager;
class IGameMasterTemplateService;
class SignalBus;
class StationObjectManager;
struct CombinerCombatDidSetProximityRequiredSignal;
struct VivurCombatPlayerActionDidDealDamageSignal;
struct VivurCombatPlayerActionDidStartSignal;

/// A station of the play area. The server owns its times; replayed uses and hits override them until they run out,
/// and charge, power and the disabled state follow from them.
class CombinerStation : public OrmekSpawnedObjectBase,
                        public ICombinerStation,
                        public ISignalListener<VivurCombatPlayerActionDidDealDamageSignal>,
                        public ISignalListener<VivurCombatPlayerActionDidStartSignal>,
                        public ISignalListener<CombinerCombatDidSetProximityRequiredSignal> {
public:
    static constexpr float CMaxPower = 100;
    static constexpr float CMinPower = 0;

    static void Describe(TypeBuilder<CombinerStation>& type);

    const IOrmekObjectInfo* Info() const override { return m_stationInfo.get(); }
    const StationOrmekObjectInfo* StationInfo() const { return m_stationInfo.get(); }
    void SetStationInfo(std::shared_ptr<StationOrmekObjectInfo> info) { m_stationInfo = std::move(info); }

    DateTime LastDamaged() const;
    DateTime LastUsed() const;
    DateTime NextUseAvailable() const;

    bool IsOccupied() const override;
    bool IsCharged() const override;
    bool IsDisabled() const override;
    float PowerLevel() const override;
    Vector3 Position() const override;
    void DoBuild() override;

    /// Once a frame: drops the replayed times once they run out, and shows whether the station is disabled.
    virtual void UpdateStation();
    /// Stops the needs-repair effect and plays the repair effect.
    virtual void Repair();
    /// What a use draws from the station; nothing yet.
    virtual void DrawPower() {}

    void OnSignalFired(const VivurCombatPlayerActionDidDealDamageSignal& signal) override;
    void OnSignalFired(const VivurCombatPlayerActionDidStartSignal& signal) override;
    void OnSignalFired(const CombinerCombatDidSetProximityRequiredSignal& signal) override;

    bool IsProximityRequired() const { return m_isProximityRequired; }
    bool IsAssignedToSelfPlayer() const { return m_isAssignedToSelfPlayer; }

protected:
    virtual void OnOccupiedStateChanged(bool isOccupied);
    void OnAwake() override;
    void OnDestroy() override;
    void OnUpdate() override { UpdateStation(); }

    /// Whether a replayed use of a station names this one.
    bool IsUseOfThisStation(const VivurCombatPlayerActionDidStartSignal& signal) const;
    void PlaySound(TavroAudioEventName sound) const;

    inline static const Engine::AnimatorName AmmoCountParameter{"AmmoCount"};
    inline static const Engine::AnimatorName BuildParameter{"Build"};
    inline static const Engine::AnimatorName FireParameter{"Fire"};
    inline static const Engine::AnimatorName DisabledParameter{"Disabled"};

    Ref<AudioAssetManager> m_audioAssetManager;
    Ref<SignalBus> m_signalBus;
    Ref<CombinerInteractionManager> m_combinerInteractionManager;
    Ref<ICombinerSessionManager> m_combinerSessionManager;
    Ref<IGameMasterTemplateService> m_gmtService;
    Ref<StationObjectManager> m_stationObjectManager;
    Ref<ARProximityOccupiedHandler> m_playerProximityOccupiedHandler;
    Ref<Engine::Animator> m_animator;
    Ref<Engine::ParticleSystem> m_needsRepairFx;
    Ref<Engine::ParticleSystem> m_repairFx;
    TavroAudioEventName m_chargeUpEvent = TavroAudioEventName::Energize;
    TavroAudioEventName m_chargeDownEvent = TavroAudioEventName::Unequip;

    std::shared_ptr<StationOrmekObjectInfo> m_stationInfo;
    std::optional<DateTime> m_peerLastDamaged;
    std::optional<DateTime> m_peerLastUsed;
    std::optional<DateTime> m_peerNextUseAvailable;
    bool m_isProximityRequired = false;
    bool m_isAssignedToSelfPlayer = false;
};

/// Makes a station's scene object from the template its info names, under the stations' container.
class CombinerStationFactory : public IFactory<Task<Ref<CombinerStation>>(std::shared_ptr<StationOrmekObjectInfo>)> {};

} // namespace Tavro

/*
 * Declares the record of a fight's set-up and outcome, and the factory that makes it. The record
 * listens to one signal for each thing it tracks and keeps the results in public fields, which
 * ToProto copies into the message. The factory is split into an interface and an implementation,
 * so callers need not know about the container or the progression manager.
 */
#pragma once

#include "ar/api/vivur/CombinerCombatContext.h"
#include "di/Factory.h"
#include "engine/base/DateTime.h"
#include "engine/object/Ref.h"
#include "protocol/Protos.h"
#include "protocol/vivur/VivurRpc.h"
#include "signals/ISignalListener.h"

namespace Tavro {

class IPlayerProgressionManager;
// Declared without their definitions, which is enough for handlers that take them by reference;
// the source file includes the full types.
struct CombinerCombatTimerDamagedSignal;
struct CombinerPlayerDidBecomeHostSignal;
struct CombinerPlayerDidBecomePeerSignal;
struct CombinerPlayerDidJoinP2PSignal;
struct CombinerPlayerDidSetupLocalARSignal;
struct VivurCombatPlayersDidLoseSignal;
struct VivurCombatPlayersDidWinSignal;
struct VivurCombatSessionDidStartSignal;

/// How far the player got through a fight's set-up and how the fight went; sent with the leave and the rewards.
class CombinerAnalytics final : public ISignalListener<CombinerPlayerDidBecomeHostSignal>,
                                public ISignalListener<CombinerPlayerDidBecomePeerSignal>,
                                public ISignalListener<CombinerPlayerDidSetupLocalARSignal>,
                                public ISignalListener<CombinerPlayerDidJoinP2PSignal>,
                                public ISignalListener<VivurCombatSessionDidStartSignal>,
                                public ISignalListener<VivurCombatPlayersDidWinSignal>,
                                public ISignalListener<VivurCombatPlayersDidLoseSignal>,
                                public ISignalListener<CombinerCombatTimerDamagedSignal> {
public:
    using SetupStepStatus = Protos::Vivur::VivurCombatClientAnalyticsProto_SetupStepStatus;
    using P2PRole = Protos::Vivur::VivurCombatClientAnalyticsProto_P2PRole;

    static void Describe(TypeBuilder<CombinerAnalytics>& type);
    // Copies the character and the region out of the context; the level is not known here and is
    // filled in by the factory.
    explicit CombinerAnalytics(const CombinerCombatContext& context);

    // Leaves the record unchanged, and uses the present server time as the end while the fight has
    // none.
    Protos::Vivur::VivurCombatClientAnalyticsProto ToProto() const;

    void OnSignalFired(const CombinerPlayerDidBecomeHostSignal& signal) override;
    void OnSignalFired(const CombinerPlayerDidBecomePeerSignal& signal) override;
    void OnSignalFired(const CombinerPlayerDidSetupLocalARSignal& signal) override;
    void OnSignalFired(const CombinerPlayerDidJoinP2PSignal& signal) override;
    // Also stores the number of human players at that moment.
    void OnSignalFired(const VivurCombatSessionDidStartSignal& signal) override;
    void OnSignalFired(const VivurCombatPlayersDidWinSignal& signal) override;
    void OnSignalFired(const VivurCombatPlayersDidLoseSignal& signal) override;
    // Each signal counts as one breach, whatever the size of the damage.
    void OnSignalFired(const CombinerCombatTimerDamagedSignal& signal) override;

    // The four steps start unset and the handlers move them to success, so an unset step in the
    // message shows how far the player got.
    SetupStepStatus LocalPlayerCompletedHostOrPeerMenu = SetupStepStatus::SETUP_STEP_UNSET;
    SetupStepStatus LocalPlayerSetUpLocalAR = SetupStepStatus::SETUP_STEP_UNSET;
    SetupStepStatus LocalPlayerJoinedP2P = SetupStepStatus::SETUP_STEP_UNSET;
    SetupStepStatus LocalPlayerStartedCombat = SetupStepStatus::SETUP_STEP_UNSET;
    // Set by the host or peer signal, along with the menu step.
    P2PRole LocalPlayerP2PRole = P2PRole::P2P_ROLE_UNSET;
    // Stays 0 until the fight starts, so 0 also marks a fight that never got that far.
    int32_t NumPlayers = 0;
    Protos::Common::Character LumariUsed{};
    // 0 when the level could not be looked up.
    int32_t LumariLevel = 0;
    // The default value means the fight has not been won or lost; ToProto tests for exactly that
    // value.
    DateTime CombatEndTime;
    int32_t NumShieldBreaches = 0;
    // Empty for a fight without a region, in which case the message carries no centre.
    std::optional<VeltrixLabs::Client::LatLng> RegionLocation;
};

/// Makes the record of a fight's set-up; the record hears its signals for as long as it lives.
class CombinerAnalyticsFactory : public IFactory<std::unique_ptr<CombinerAnalytics>(const CombinerCombatContext&)> {};

class CombinerAnalyticsFactoryImpl final : public CombinerAnalyticsFactory {
public:
    static void Describe(TypeBuilder<CombinerAnalyticsFactoryImpl>& type);
    std::unique_ptr<CombinerAnalytics> Create(const CombinerCombatContext& context) override;

private:
    // Injected as optional, so it may be null and is checked before use.
    Ref<IPlayerProgressionManager> m_progressionManager;
    // Required, since it builds the records.
    Ref<Container> m_container;
};

} // namespace Tavro

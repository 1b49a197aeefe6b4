#pragma once

#include "ar/vivur/CombinerGameStateManager.h"
#include "engine/object/Ref.h"
#include "protocol/Protos.h"
#include "protocol/vivur/VivurFwd.h"

namespace Tavro {

class ARGroundPlaneInput;
class IARHitTestController;
class ICombinerSessionManager;
class IGameStateManager;
class UIWindow;

class InitializeCombinerGameState final : public CombinerGameStateBase {
public:
    static void Describe(TypeBuilder<InitializeCombinerGameState>& type);
    CombinerGameState StateID() const override { return CombinerGameState::Initialize; }
    /// Hit tests and ground taps stay off until the host places the turret; then the AR set-up follows.
    void OnEnter() override;

private:
    Ref<IARHitTestController> m_hitTestController;
    Ref<ARGroundPlaneInput> m_groundPlaneInput;
    Ref<CombinerGameStateManager> m_stateManager;
};

/// The set-up screens run in this state.
class ARSetupCombinerGameState final : public CombinerGameStateBase {
public:
    static void Describe(TypeBuilder<ARSetupCombinerGameState>& type);
    CombinerGameState StateID() const override { return CombinerGameState::ARSetup; }
};

/// The host chooses where the turret stands.
class HostCombatSetupCombinerGameState final : public CombinerGameStateBase {
public:
    static void Describe(TypeBuilder<HostCombatSetupCombinerGameState>& type);
    CombinerGameState StateID() const override { return CombinerGameState::HostCombatSetup; }
    void OnEnter() override;
    void OnExit() override;

private:
    Ref<IARHitTestController> m_hitTestController;
    Ref<UIWindow> m_uiWindow;
};

/// The fight runs, on its screen.
class InCombatCombinerGameState final : public CombinerGameStateBase {
public:
    static void Describe(TypeBuilder<InCombatCombinerGameState>& type);
    CombinerGameState StateID() const override { return CombinerGameState::InCombat; }
    void OnEnter() override;

private:
    Ref<UIWindow> m_uiWindow;
};

/// Collects the rewards and shows the result.
class CombinerResultGameState : public CombinerGameStateBase {
public:
    void OnEnter() override;

protected:
    virtual Protos::Vivur::VivurCombatResult Result() const = 0;

    Ref<ICombinerSessionManager> m_sessionManager;
    Ref<UIWindow> m_uiWindow;
};

class WinCombinerGameState final : public CombinerResultGameState {
public:
    static void Describe(TypeBuilder<WinCombinerGameState>& type);
    CombinerGameState StateID() const override { return CombinerGameState::Win; }

private:
    Protos::Vivur::VivurCombatResult Result() const override;
};

class LoseCombinerGameState final : public CombinerResultGameState {
public:
    static void Describe(TypeBuilder<LoseCombinerGameState>& type);
    CombinerGameState StateID() const override { return CombinerGameState::Lose; }

private:
    Protos::Vivur::VivurCombatResult Result() const override;
};

/// Leaves the fight on the server and goes back to the map.
class LeaveCombinerGameState final : public CombinerGameStateBase {
public:
    static void Describe(TypeBuilder<LeaveCombinerGameState>& type);
    CombinerGameState StateID() const override { return CombinerGameState::Leave; }
    void OnEnter() override;

private:
    Ref<ICombinerSessionManager> m_sessionManager;
    Ref<IGameStateManager> m_gameStateManager;
};

} // namespace Tavro

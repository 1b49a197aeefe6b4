/*
 * Declares the object that owns a vivur fight's data from set-up until it is cleared. Callers
 * drive it through the ICombinerSessionManager methods, while ticks and game state changes reach
 * it through its other two bases. Three owning pointers hold the whole state of the fight, and the
 * accessors lend them out as raw pointers.
 */
#pragma once

#include "ar/api/vivur/ICombinerSessionManager.h"
#include "di/Lifecycle.h"
#include "engine/object/Ref.h"
#include "signals/ISignalListener.h"

#include <memory>

namespace Tavro {

class CombinerAnalyticsFactory;
class CombinerCombatSessionFactory;
class ICombinerCombatService;
class IGameStateManager;
class SignalBus;
struct GameStateDidChangeSignal;

/// Starts, leaves and collects a vivur fight through the combat service, and holds what the fight needs across its
/// scene.
class CombinerSessionManager final : public ICombinerSessionManager,
                                     public ITickable,
                                     public ISignalListener<GameStateDidChangeSignal> {
public:
    static void Describe(TypeBuilder<CombinerSessionManager>& type);
    CombinerSessionManager();
    ~CombinerSessionManager() override;

    // These three accessors return null while nothing is held. Their pointers die when the fight
    // is cleared, so fetch them anew rather than store them.
    CombinerCombatSession* Session() const override { return m_session.get(); }
    CombinerCombatContext* Context() const override { return m_context.get(); }
    CombinerAnalytics* Analytics() const override { return m_analytics.get(); }
    bool StartSetup(const CombinerCombatContext& context) override;
    void StartCombat(const std::string& combatID, Callback<void(const StartVivurCombatResult&)> callback) override;
    void LeaveCombat(Callback<void(const LeaveVivurCombatResult&)> callback = {}) override;
    void GetRewards(Callback<void(const GetVivurCombatRewardsResult&)> callback) override;

    void Tick() override;
    void OnSignalFired(const GameStateDidChangeSignal& signal) override;

private:
    void OnCombatStarted(const StartVivurCombatResult& result);
    void EndSession();
    void Clear();
    void RequestFightState();

    Ref<ICombinerCombatService> m_combatService;
    Ref<CombinerCombatSessionFactory> m_sessionFactory;
    Ref<CombinerAnalyticsFactory> m_analyticsFactory;
    Ref<IGameStateManager> m_gameStateManager;
    Ref<SignalBus> m_signalBus;

    // Exists only alongside a context: it is created after a successful start and dropped together
    // with it.
    std::unique_ptr<CombinerCombatSession> m_session;
    std::unique_ptr<CombinerCombatContext> m_context;
    std::unique_ptr<CombinerAnalytics> m_analytics;
};

} // namespace Tavro

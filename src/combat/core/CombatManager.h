#pragma once

#include "combat/api/core/ICombatManager.h"
#include "di/Lifecycle.h"
#include "foundation/tarrow/Timer.h"
#include "raid/api/emotes/EmoteLogEntry.h"
#include "signals/ISignalListener.h"

#include <memory>

namespace Tavro {

class CombatCard;
class CombatSessionManager;
class CombatUpdateQueue;
class ICombatService;
class IFTUEState;
class IGameStateManager;
class IRaidSettingsTemplate;
class SignalBus;
struct CombatDidNotLeaveSignal;
struct CombatPlayer;
struct CombatSessionStateDidChangeSignal;

/// The client's side of the fight loop. Every combat message that a reply brings goes, cut to what is new since the
/// three log cursors, onto the queue that the playback applies to the session; the manager answers the state changes
/// that follow. Raid fights are also polled, and a raid turn that runs out of time discards the card in hand.
class CombatManager final : public ICombatManager,
                            public ITickable,
                            public IDisposable,
                            public ISignalListener<CombatDidNotLeaveSignal>,
                            public ISignalListener<CombatSessionStateDidChangeSignal> {
public:
    static void Describe(TypeBuilder<CombatManager>& type);

    explicit CombatManager(float combatUpdateTimeSeconds);

    Protos::CombatV2::CombatV2Proto_CombatType CombatType() const override { return m_combatType; }
    float RemainingRaidTurnTimeSeconds() const override;
    const std::vector<EmoteLogEntry>& EmoteLog() const override { return m_emoteLog; }
    Ref<ICombatContext> Context() const override { return m_combatContext; }
    void StartTutorialCombat(
        Ref<ICombatContext> context,
        CombatCallback<Protos::Tutorial::TutorialJoinNpcCombatV2OutProto_Status> resultCallback) override;
    void StartCombat(Ref<ICombatContext> context, bool canAttemptRetry,
                     CombatCallback<StartCombatResult> resultCallback) override;
    void GetCombat(CombatCallback<GetCombatResult> resultCallback) override;
    void UseCard(CombatCallback<PickMoveCombatResult> resultCallback) override;
    void UseUltimate(CombatCallback<PickMoveCombatResult> resultCallback) override;
    void Recharge(CombatCallback<PickMoveCombatResult> resultCallback) override;
    void PickMoveForNPC(CombatCallback<PickMoveCombatResult> resultCallback) override;
    void ProcessUpkeep(CombatCallback<ProcessUpkeepResult> resultCallback) override;
    void SendEmote(Protos::Emote::EmoteType emote, const std::string& receiverCodename,
                   CombatCallback<SendCombatEmoteResult> resultCallback) override;
    void LeaveCombat(const std::optional<std::string>& combatId,
                     CombatCallback<LeaveCombatResult> resultCallback) override;
    void EndCombat(CombatCallback<Protos::CombatV2::GetCombatRewardsV2OutProto> resultCallback) override;
    void WaitForFinalFtueMove() override { m_waitingForFinalFtueMove = true; }

    void Tick() override;
    void Dispose() override;
    void OnSignalFired(const CombatDidNotLeaveSignal& signal) override;
    void OnSignalFired(const CombatSessionStateDidChangeSignal& signal) override;

private:
    using CombatMessage = std::shared_ptr<Protos::CombatV2::CombatV2Proto>;

    void SendJoin(bool canAttemptRetry, CombatCallback<StartCombatResult> resultCallback);
    void OnJoined(const StartCombatResult& result, bool canAttemptRetry, CombatCallback<StartCombatResult> callback);
    void PlayerMove(Protos::CombatV2::CombatActionV2 action, CombatCallback<PickMoveCombatResult> resultCallback);
    /// No action for the enemy's move.
    void PickMove(std::optional<Protos::CombatV2::CombatActionV2> action,
                  CombatCallback<PickMoveCombatResult> resultCallback);
    /// A refused move gives the player the turn back that the screen took away when the move went out.
    void GiveTurnBack(const Protos::CombatV2::PickCombatMoveV2OutProto& refusal);
    void ShowCombatTips(const CombatPlayer& activePlayer, const CombatCard* currentCard);
    void HandleCombatEnd();
    /// Cuts the message's logs to what is new, moves the cursors and hands the message to the playback.
    void UpdateCombat(const CombatMessage& combat);
    /// Ends the session of a fight that the player left, so that a late reply plays in no later fight.
    void EndLeftSession(const std::string& combatId);
    void ResetCursors();

    Protos::CombatV2::CombatV2Proto_CombatType m_combatType{};
    Ref<SignalBus> m_signalBus;
    Ref<ICombatService> m_combatService;
    Ref<IGameStateManager> m_gameStateManager;
    Ref<CombatSessionManager> m_sessionManager;
    Ref<CombatUpdateQueue> m_combatProtoQueue;
    Ref<IRaidSettingsTemplate> m_raidSettings;
    Ref<IFTUEState> m_ftueManager;
    Ref<ICombatContext> m_combatContext;
    int64_t m_lastLogProtoId = 0;
    int64_t m_lastSharedLogProtoId = 0;
    int64_t m_lastSharedEmoteLogProtoId = 0;
    Tarrow::Timer m_combatUpdateTimer{Tarrow::TimeScale::Unscaled};
    float m_combatUpdateTimeSeconds = 0;
    Tarrow::Timer m_raidTurnTimer{Tarrow::TimeScale::Unscaled};
    std::vector<EmoteLogEntry> m_emoteLog;
    bool m_waitingForFinalFtueMove = false;
    bool m_isQuitting = false;
};

} // namespace Tavro

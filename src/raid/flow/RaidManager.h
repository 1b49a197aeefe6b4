#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/object/Callback.h"
#include "engine/object/Ref.h"
#include "engine/routine/Task.h"
#include "protocol/combatv2/CombatV2Fwd.h"
#include "raid/api/flow/IRaidManager.h"
#include "raid/api/records/RaidMetadata.h"
#include "raid/records/RaidPlayer.h"
#include "signals/ISignalListener.h"

#include <memory>
#include <optional>

namespace Tavro {

class IPreparableCombatContext;
class ICombatSessionManager;
class ICombatGameMasterTemplates;
class ICombatManager;
class ILobby;
class IMatchmakingManager;
class IRaidService;
class SignalBus;
struct CombatDidFinishSignal;
struct CombatDidLeaveSignal;
struct CombatDidNotLeaveSignal;
struct CombatDidNotReceiveRewardsSignal;
struct CombatDidReceiveRewardsSignal;
struct CombatSessionPlayersDidUpdateSignal;
struct GetRaidDetailsResult;
struct GetRaidRewardsResult;
struct StartCombatResult;
struct StartRaidResult;

/// Runs one raid for the player, from the lobby's start to its rewards: starts it on the server, joins each floor's
/// fight, learns how each ended, and tells the screens through the raid signals. It shows nothing itself.
class RaidManager final : public IRaidManager,
                          public ISignalListener<CombatDidReceiveRewardsSignal>,
                          public ISignalListener<CombatDidNotReceiveRewardsSignal>,
                          public ISignalListener<CombatDidFinishSignal>,
                          public ISignalListener<CombatSessionPlayersDidUpdateSignal>,
                          public ISignalListener<CombatDidLeaveSignal>,
                          public ISignalListener<CombatDidNotLeaveSignal> {
public:
    using Character = Protos::Common::Character;
    using CombatResult = Protos::CombatV2::CombatV2Proto_CombatResult;

    static void Describe(TypeBuilder<RaidManager>& type);

    /// Starts the raid of the lobby, with up to three retries.
    void StartRaid(std::shared_ptr<ILobby> lobby, const MapRaidData& raidData, Character playerCharacter,
                   Callback<void(const StartRaidResult&)> resultCallback);
    /// Joins the next floor's fight, with up to three retries; a failure leaves the floor where it was.
    void StartNextFloor(Callback<void(const StartCombatResult&)> resultCallback);
    /// Collects the rewards with the running fight's result, announces the end and leaves the lobby.
    void EndRaid(Callback<void(const GetRaidRewardsResult&)> resultCallback);
    void GetRaidDetails(Callback<void(const GetRaidDetailsResult&)> resultCallback);
    void GetRaidRewards(Callback<void(const GetRaidRewardsResult&)> resultCallback);
    /// None for a name that is not in the raid.
    const IRaidPlayer* TryGetRaidPlayer(const std::string& name) const { return m_currentPlayers.TryGet(name); }

    int32_t CurrentEnemyIndex() const override { return m_currentEnemyIndex; }
    const std::optional<Tavro::RaidMetadata>& RaidMetadata() const override { return m_raidMetadata; }
    /// None outside the raid's floors.
    const RaidEnemyData* CurrentEnemy() const;
    /// The floors after the current one; 0 on the last.
    int32_t RemainingFloorCount() const override;
    bool IsAwaitingRevive() const { return m_isAwaitingRevive; }

    void OnSignalFired(const CombatDidReceiveRewardsSignal& signal) override;
    void OnSignalFired(const CombatDidNotReceiveRewardsSignal& signal) override;
    void OnSignalFired(const CombatDidFinishSignal& signal) override;
    void OnSignalFired(const CombatSessionPlayersDidUpdateSignal& signal) override;
    void OnSignalFired(const CombatDidLeaveSignal& signal) override;
    void OnSignalFired(const CombatDidNotLeaveSignal& signal) override;

    static constexpr int32_t MaxJoinCombatAttempts = 3; ///< Retries, so four attempts.
    static constexpr float CombatStartDelaySeconds = 3;

private:
    /// One start of the raid, as it goes through its attempts.
    struct StartAttempt {
        std::shared_ptr<ILobby> lobby;
        MapRaidData raidData;
        Character character{};
        bool canRetry = false;  ///< Of the first call, for every later attempt.
        bool canRejoin = false; ///< Of this attempt: a stale fight may be left once.
        int32_t number = 0;
        Callback<void(const StartRaidResult&)> callback;
    };

    Task<> RunAttempt(StartAttempt attempt);
    void SendStart(StartAttempt attempt);
    void OnRaidStarted(const StartAttempt& attempt, const StartRaidResult& result);
    void OnFirstFloorJoined(const StartAttempt& attempt, const StartRaidResult& start, const StartCombatResult& join);
    void Rejoin(StartAttempt attempt, std::string staleCombatId);
    void DecideRetry(const StartAttempt& attempt, const StartRaidResult& result);
    void JoinFloor(int32_t attempt, Callback<void(const StartCombatResult&)> resultCallback);
    Task<> RetryFloor(int32_t attempt, Callback<void(const StartCombatResult&)> resultCallback);
    void OnFloorJoined(int32_t attempt, const StartCombatResult& result,
                       Callback<void(const StartCombatResult&)> resultCallback);
    void OnFloorFinished(CombatResult result);
    void UpdateFaint();
    Task<> EndCombatAfterDelay();
    void RunFloorOutcome(CombatResult result, std::optional<DateTime> nextRaidStartTime);
    void EndRaidWith(CombatResult result, Callback<void(const GetRaidRewardsResult&)> resultCallback);
    void OnRaidEnded(CombatResult result, const GetRaidRewardsResult& rewards,
                     Callback<void(const GetRaidRewardsResult&)> resultCallback);
    void RegisterLobbyPlayers();
    bool IsRaidCombat() const;

    int32_t m_currentEnemyIndex = 0;
    std::optional<Tavro::RaidMetadata> m_raidMetadata;
    bool m_isAwaitingRevive = false;
    Ref<IRaidService> m_raidService;
    Ref<ICombatGameMasterTemplates> m_combatTemplates;
    Ref<IPreparableCombatContext> m_combatContext;
    Ref<ICombatManager> m_combatManager;
    Ref<ICombatSessionManager> m_sessionManager;
    Ref<SignalBus> m_signalBus;
    Ref<IMatchmakingManager> m_matchmakingManager;
    MapRaidData m_mapRaidData;
    std::shared_ptr<ILobby> m_lobby;
    bool m_isAwaitingRejoin = false;
    Engine::OrderedMap<std::string, RaidPlayer> m_currentPlayers;
    static constexpr int32_t m_maxGetRewardsAttempts = 3;
    int32_t m_getRewardsAttempts = 1;
    static constexpr int32_t m_endCombatDelayMilliseconds = 3000;
    /// The fight that a players update has already ended, so that later updates do not end it again.
    std::string m_endedCombatId;
};

} // namespace Tavro

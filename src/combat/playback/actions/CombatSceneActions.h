#pragma once

#include "combat/api/core/CombatPlayer.h"
#include "combat/api/playback/CombatAnimationID.h"
#include "combat/api/session/CombatSessionLog.h"
#include "combat/playback/actions/ActionList.h"
#include "engine/object/Callback.h"
#include "signals/ISignalListener.h"

namespace Tavro {

class IRaidManager;

class CombatReactionAnimationHelper;
class CombatUI;
class CombatSessionManager;
class ICombatGameMasterTemplates;
class ICombatManager;
class ICombatant;
class ICombatantsManager;
class ITinkrelGameMasterTemplates;
class SignalBus;
struct CombatDidSkipIntroSignal;

using CombatRecord = std::shared_ptr<const Protos::CombatV2::CombatV2Proto>;
using PlayerStateCallback = Callback<void()>;

/// The base of the actions that change the session at once: they finish in the frame in which they start.
class SetterAction : public IAction {
public:
    bool IsRunning() const override { return m_isRunning; }
    bool IsFinished() const override { return m_isFinished; }
    bool IsBlocking() const override { return false; }
    void Start() override
    {
        m_isRunning = true;
        m_isFinished = true;
        Apply();
    }
    void Stop() override {}
    void Tick() override {}

protected:
    virtual void Apply() = 0;

private:
    bool m_isRunning = false;
    bool m_isFinished = false;
};

/// Hands the record's logs to the session.
class SetCombatLogsAction final : public SetterAction {
public:
    static void Describe(TypeBuilder<SetCombatLogsAction>& type);
    explicit SetCombatLogsAction(CombatRecord record)
        : m_record(std::move(record))
    {
    }
    std::string DebugInfo() const override;

private:
    void Apply() override;

    CombatRecord m_record;
    Ref<CombatSessionManager> m_combatSessionManager;
};

/// Hands the record's players to the session.
class SetPlayerStatesAction final : public SetterAction {
public:
    static void Describe(TypeBuilder<SetPlayerStatesAction>& type);
    explicit SetPlayerStatesAction(CombatRecord record)
        : m_record(std::move(record))
    {
    }
    std::string DebugInfo() const override { return {}; }

private:
    void Apply() override;

    CombatRecord m_record;
    Ref<CombatSessionManager> m_combatSessionManager;
};

/// Hands the record's combat state to the session.
class SetCombatStateAction final : public SetterAction {
public:
    static void Describe(TypeBuilder<SetCombatStateAction>& type);
    explicit SetCombatStateAction(CombatRecord record)
        : m_record(std::move(record))
    {
    }
    bool IsBlocking() const override { return true; }
    std::string DebugInfo() const override;

private:
    void Apply() override;

    CombatRecord m_record;
    Ref<CombatSessionManager> m_combatSessionManager;
};

/// Sends the recharge move, which moves a won fight on to its end.
class ForceStateUpdateAction final : public SetterAction {
public:
    static void Describe(TypeBuilder<ForceStateUpdateAction>& type);
    bool IsBlocking() const override { return true; }
    std::string DebugInfo() const override { return {}; }

private:
    void Apply() override;

    Ref<ICombatManager> m_combatManager;
};

/// Waits, with no time-out, until a player's combatant has its model.
class SpawnCharacterCombatAction final : public IAction {
public:
    static void Describe(TypeBuilder<SpawnCharacterCombatAction>& type);
    explicit SpawnCharacterCombatAction(CombatPlayer player)
        : m_player(std::move(player))
    {
    }

    std::string DebugInfo() const override;
    bool IsRunning() const override { return m_isRunning; }
    bool IsFinished() const override { return m_isFinished; }
    bool IsBlocking() const override { return true; }
    void Start() override;
    void Stop() override {}
    void Tick() override;

private:
    CombatPlayer m_player;
    Ref<ICombatantsManager> m_combatantsManager;
    Ref<ICombatant> m_combatant;
    bool m_isRunning = false;
    bool m_isFinished = false;
};

/// Plays the companion of a played card, and lands the player states at each of its hits.
class UseTinkrelAction final : public TimedAction {
public:
    static void Describe(TypeBuilder<UseTinkrelAction>& type);
    UseTinkrelAction(CombatSessionLog log, std::optional<float> timeout, PlayerStateCallback onPlayerState)
        : TimedAction(timeout)
        , m_log(std::move(log))
        , m_onPlayerState(std::move(onPlayerState))
    {
    }

    bool IsBlocking() const override { return true; }
    std::string DebugInfo() const override;
    void Start() override;
    void Stop() override;

private:
    std::optional<Protos::Tinkrel::TinkrelV3Type> GetDesiredTinkrel() const;
    void OnFinished() { m_isFinished = true; }
    void OnEventTriggered(CombatantActionEventType eventType);

    CombatSessionLog m_log;
    PlayerStateCallback m_onPlayerState;
    bool m_hasTriggeredPlayerState = false;
    Ref<ICombatGameMasterTemplates> m_combatTemplates;
    Ref<ITinkrelGameMasterTemplates> m_tinkrelTemplates;
    Ref<ICombatantsManager> m_combatantsManager;
    Ref<CombatReactionAnimationHelper> m_reactionHelper;
};

/// Plays one animation of a combatant's model and waits for its end; the player states land at its hit.
class CharacterAnimationAction final : public TimedAction, public ISignalListener<CombatDidSkipIntroSignal> {
public:
    static void Describe(TypeBuilder<CharacterAnimationAction>& type);
    /// The animation that the log's step calls for.
    CharacterAnimationAction(CombatSessionLog log, std::optional<float> timeout, PlayerStateCallback onPlayerState,
                             bool skipIntro = false);
    CharacterAnimationAction(Ref<ICombatant> combatant, CombatAnimationID animationID, std::optional<float> timeout,
                             PlayerStateCallback onPlayerState);

    bool IsBlocking() const override { return true; }
    std::string DebugInfo() const override;
    void Start() override;
    void Stop() override;
    void OnSignalFired(const CombatDidSkipIntroSignal& signal) override;

private:
    std::optional<CombatAnimationID> GetDesiredAnimation() const;
    void OnAnimationFinished(const CombatAnimationID& id);
    void OnEventTriggered(const CombatAnimationID& id, CombatantActionEventType eventType);
    void TriggerPlayerState();

    std::optional<CombatSessionLog> m_log;
    Ref<ICombatant> m_combatant;
    std::optional<CombatAnimationID> m_animationID;
    PlayerStateCallback m_onPlayerState;
    bool m_hasTriggeredPlayerState = false;
    bool m_skipIntro = false;
    Ref<ICombatantsManager> m_combatantsManager;
    Ref<ICombatManager> m_combatManager;
    Ref<IRaidManager> m_raidManager;
    Ref<SignalBus> m_signalBus;
    Ref<CombatReactionAnimationHelper> m_reactionHelper;
};

/// Shows whose turn it now is, and waits for the banner.
class ShowTurnInfoAction final : public TimedAction {
public:
    static void Describe(TypeBuilder<ShowTurnInfoAction>& type);
    ShowTurnInfoAction(CombatPlayer player, std::optional<float> timeout)
        : TimedAction(timeout)
        , m_player(std::move(player))
    {
    }

    bool IsBlocking() const override { return true; }
    std::string DebugInfo() const override { return m_player.Codename; }
    void Start() override;

private:
    void OnFinished() { m_isFinished = true; }

    CombatPlayer m_player;
    Ref<CombatUI> m_combatUI;
};

/// Shows the opponent's card before its animations; it holds back its list only for its blocking time, so the
/// animations begin while the preview is still up.
class ShowCardPreviewAction final : public TimedAction {
public:
    static void Describe(TypeBuilder<ShowCardPreviewAction>& type);
    ShowCardPreviewAction(CombatSessionLog log, float blockingTime, std::optional<float> timeout)
        : TimedAction(timeout)
        , m_log(std::move(log))
        , m_blockingTime(blockingTime)
    {
    }

    bool IsBlocking() const override { return ElapsedTime() <= m_blockingTime; }
    std::string DebugInfo() const override;
    void Start() override;

private:
    void OnFinished() { m_isFinished = true; }

    CombatSessionLog m_log;
    float m_blockingTime = 0;
    Ref<CombatUI> m_combatUI;
};

/// Shows the cards that a played card adds to the player's deck, over a hand that cannot be played meanwhile.
class DeckManipulationFeedbackAction final : public TimedAction {
public:
    static void Describe(TypeBuilder<DeckManipulationFeedbackAction>& type);
    DeckManipulationFeedbackAction(CombatCard card, Protos::CombatV2::CombatTargetV2 target,
                                   std::optional<float> timeout);

    bool IsBlocking() const override { return true; }
    std::string DebugInfo() const override { return {}; }
    void Start() override;

private:
    void OnFinished();

    CombatCard m_card;
    Protos::CombatV2::CombatTargetV2 m_target{};
    Ref<CombatUI> m_combatUI;
};

} // namespace Tavro

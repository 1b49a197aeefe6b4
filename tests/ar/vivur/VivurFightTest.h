/*
 * Gives the fight tests a common base: the signals a fight sends, a mocked local player, the
 * factories a session needs, a fixed server time and builders for wire messages. The builders
 * stack, from a character to a player, to a log entry, to a whole fight that a session can be
 * started from. The constructor declares and binds but does not start the container, so a derived
 * fixture can add its own signals and bindings and then call StartContainer itself.
 */
#pragma once

#include "ar/api/vivur/VivurCombatCombinerShieldDidUpdateSignal.h"
#include "ar/vivur/CombinerCombatSession.h"
#include "ar/vivur/VivurCombatSignals.h"
#include "core/api/rpc/ServerTime.h"
#include "tests/support/MockPlayerManager.h"
#include "tests/support/SignalTest.h"

namespace Tavro {

/// A fight's records on a bus of their own, with the local player "ada", at a fixed server time.
class VivurFightTest : public SignalTest {
protected:
    using Action = Protos::Vivur::VivurCombatAction;

    // As large as real Unix milliseconds, so that arithmetic which overflows at such sizes shows
    // up: its square is about 3.2e24, while a signed 64-bit integer ends near 9.2e18.
    static constexpr int64_t NOW_MS = 1'800'000'000'000;

    VivurFightTest()
    {
        // Derived fixtures declare the further signals they use with a Declare of their own,
        // before they start the container.
        Declare<
            VivurCombatOrmekSessionDidUpdateSignal, VivurCombatSessionDidStartSignal, VivurCombatSessionDidEndSignal,
            VivurCombatSessionDidLogSignal, VivurCombatSessionDidUpdatePlayersSignal,
            VivurCombatSessionDidUpdateSharedStateSignal, VivurCombatStateDidChangeSignal,
            VivurCombatPlayerDidJoinSignal, VivurCombatPlayerDidLeaveSignal, VivurCombatPlayerActionDidStartSignal,
            VivurCombatPlayerActionDidDealDamageSignal, VivurCombatPlayerActionDidEndSignal,
            VivurCombatPlayerCharacterDidDieSignal, VivurCombatCharacterStatsDidChangeSignal,
            VivurCombatPlayersDidWinSignal, VivurCombatPlayersDidLoseSignal, VivurCombatPlayerShieldDidActivateSignal,
            VivurCombatCharacterActivateShieldSignal, VivurCombatCombinerShieldDidUpdateSignal,
            CombinerCombatDidInterruptCombinerSignal, CombinerCombatEndTimeDidChangeSignal,
            CombinerCombatTimerDamagedSignal, CombinerCombatWeakpointAddedSignal, CombinerCombatWeakpointRemovedSignal,
            CombinerCombatWeakpointReceivedDamageSignal, CombinerGameStateDidChangeSignal,
            VivurCombatDidPlaceTurretSignal, VivurCombatHostDidFinishARSetupSignal, VivurCombatDidScanCombinerSignal,
            VivurCombatPlayerMovementUpdatedSignal>();
        // Codename is returned by reference, so the mock hands out m_codename itself. Changing
        // that member in a test changes the local player's name from then on.
        ON_CALL(m_playerManager, Codename()).WillByDefault(testing::ReturnRef(m_codename));
        // The container gets a reference to the fixture's own mock instead of creating a player
        // manager, so expectations set on the member apply to the code under test.
        GetContainer().BindInstance(Ref<IPlayerManager>(&m_playerManager));
        GetContainer().Bind<CombinerCombatWeakpointFactoryImpl>().As<CombinerCombatWeakpointFactory>();
        GetContainer().Bind<VivurCombatSessionPlayerFactoryImpl>().As<VivurCombatSessionPlayerFactory>();
        SetServerMs(NOW_MS);
    }
    // The server time is static and would outlive the fixture, so the fixed value is replaced
    // before another test runs.
    ~VivurFightTest() override { ServerTime::SetUTCNow({}); }

    static void SetServerMs(int64_t ms) { ServerTime::SetUTCNow(DateTime::FromUnixMilliseconds(ms)); }

    static Protos::Vivur::VivurCombatPlayerProto Human(int32_t index, const std::string& codename, int32_t health = 100)
    {
        // The human and AI details are alternatives, so they are set after the common fields
        // through a setter that also marks which of them is present.
        Protos::Vivur::VivurCombatPlayerProto player{.PlayerIndex = index, .Character = Character(health)};
        player.SetHuman({.Codename = codename});
        return player;
    }

    static Protos::Vivur::VivurCombatPlayerProto Vivur(int32_t health = 100)
    {
        // Index -1 marks the vivur's side, while the human in Fight() has index 0; the tests use
        // -1 again for actions the vivur takes.
        Protos::Vivur::VivurCombatPlayerProto player{.PlayerIndex = -1, .Character = Character(health)};
        // An empty AI part is enough to mark the player as the AI, and leaves it in place for a
        // test to fill, for example with future actions.
        player.SetAi({});
        return player;
    }

    static Protos::Vivur::VivurCombatCharacterProto Character(int32_t health)
    {
        Protos::Vivur::VivurCombatCharacterProto character;
        // The health argument goes to stat 1 alone; stat 2 stays at 100 whatever health is asked
        // for.
        character.CombatStats[1] = health;
        character.CombatStats[2] = 100;
        return character;
    }

    static Protos::Vivur::VivurCombatLogEntryProto Join(int32_t logIndex,
                                                        const Protos::Vivur::VivurCombatPlayerProto& p)
    {
        Protos::Vivur::VivurCombatActionProto action{.CombatAction = Action::VIVUR_COMBAT_ACTION_JOIN,
                                                     .ActionStartMs = NOW_MS};
        action.SetJoin({.Player = p});
        // The entry's index is taken from the player it carries, so the two cannot disagree.
        return {.LogIndex = logIndex, .PlayerIndex = p.PlayerIndex, .CombatAction = action};
    }

    static Protos::Vivur::VivurCombatLogEntryProto Leave(int32_t logIndex,
                                                         const Protos::Vivur::VivurCombatPlayerProto& p)
    {
        Protos::Vivur::VivurCombatActionProto action{.CombatAction = Action::VIVUR_COMBAT_ACTION_LEAVE,
                                                     .ActionStartMs = NOW_MS};
        action.SetLeave({.Player = p});
        return {.LogIndex = logIndex, .PlayerIndex = p.PlayerIndex, .CombatAction = action};
    }

    /// An active fight that "ada" and the vivur have joined.
    static Protos::Vivur::VivurCombatProto Fight()
    {
        // The fight ends one minute after the fixed server time, so a test that moves the clock a
        // few seconds stays inside it.
        Protos::Vivur::VivurCombatProto combat{.CombatId = "0A1B", .VivurId = 7, .CombatEndMs = NOW_MS + 60'000};
        combat.CombatState = Protos::Vivur::VivurCombatState::VIVUR_COMBAT_STATE_ACTIVE;
        // The log indices rise from 1 in the order of joining. The vivur appears both as a joined
        // player and as the opponent below, built with the same values.
        combat.CombatLog = {Join(1, Human(0, "ada")), Join(2, Vivur())};
        combat.Opponent = Vivur();
        return combat;
    }

    // Made through the container so that the session can be given the bindings from the
    // constructor. The caller owns the result and has to keep it as long as the session is used.
    std::unique_ptr<CombinerCombatSession> StartedSession(const Protos::Vivur::VivurCombatProto& combat = Fight())
    {
        auto session = GetContainer().Make<CombinerCombatSession>(combat);
        session->Start();
        return session;
    }

    // NiceMock keeps calls without an expectation quiet; apart from Codename they return gmock's
    // default values.
    testing::NiceMock<MockPlayerManager> m_playerManager;
    std::string m_codename = "ada";
};

} // namespace Tavro

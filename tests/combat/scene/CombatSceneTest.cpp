/*
 * Plays fights on the stage and checks what the session, the robots' animators, labels, popups and
 * effects show for them. A record can take three paths: Queue sends it through the update queue,
 * AddCombatActions hands it straight to the playback, and SetState or SetPlayerStates changes the
 * session directly. The direct calls let a test choose what a hit is measured against. Tests that
 * look at a robot play the join out first, since the model and its label come with it.
 */
#include "combat/effects/popups/EffectPopup.h"
#include "combat/effects/popups/EffectPopupController.h"
#include "combat/views/hud/CombatantUIView.h"
#include "core/options/GameOptions.h"
#include "engine/animation/Animator.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/base/Enum.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "foundation/tarrow/effects/Effect.h"
#include "sandbox/device/Device.h"
#include "tests/combat/scene/CombatSceneFixture.h"
#include "ui/kit/UITextView.h"
#include "ui/progress/UIProgressBarView.h"

namespace Tavro {
namespace {

using Corvane::SharedProtos::CombatV2::CombatCardActionV2;

// Adds the opening of a fight and readers for what a combatant shows. The readers use the label
// and the model without a null check, so they may be called only once the join has been played.
class CombatSceneTest : public CombatSceneFixture {
protected:
    /// Both sides join, as the server's first record says.
    void Join()
    {
        Start();
        auto join = Message(State::PICK_MOVE, "ada");
        // The join takes ids 1 and 2, so the tests number their own steps from 3 or from 11.
        join->CombatLog = {Step("ada", Action::COMBAT_ACTION_JOIN_COMBAT, 1),
                           Step("npc", Action::COMBAT_ACTION_JOIN_COMBAT, 2)};
        Queue(join);
    }

    // The label hangs under the combatant's own object, beside the model and not inside it, so the
    // search starts there.
    static Ref<CombatantUIView> LabelOf(const Ref<ICombatant>& combatant)
    {
        return combatant->Transform().GetSceneObject().GetComponentInChildren<CombatantUIView>();
    }

    // The bar gives a fraction of the maximum, not points: 40 health out of 100 reads as 0.4.
    static float HealthShownBy(const Ref<CombatantUIView>& label)
    {
        return label->GetTransform()
            .Find("Face/Row/Health")
            ->GetSceneObject()
            .GetComponent<UIProgressBarView>()
            ->Progress();
    }

    // Reads the state of this moment only. A reaction that comes and goes has to be sampled while
    // the playback runs, as the tests below do with a list of seen states.
    static std::string StateOf(const Ref<ICombatant>& combatant)
    {
        return std::string(combatant->Model()->Animator()->CurrentState().name);
    }
};

// Uses the longest run of any timed action as the sign of a lost callback: an action that never
// hears its animation end would go on until its safety time and pass the limit of 3 seconds.
TEST_F(CombatSceneTest, AnOrdinaryFightPlaysBackWithoutWaitingOutItsSafetyTime)
{
    // Recording must begin before the join, or the two spawn signals would already have gone by.
    // The reference fills up as signals arrive.
    const auto& spawns = Record<CombatantDidSpawnSignal>();
    Join();
    // The player attacks, the upkeeps run, the enemy attacks, recharges, and the player wins.
    auto attack = Message(State::OPPONENT_UPKEEP, "npc", 100, 70);
    // The health in a record is what each side has after the step: the enemy goes from 100 to 70
    // and at last to 0, the player from 100 to 80.
    attack->CombatLog = {Step("ada", Action::COMBAT_ACTION_USE_CARD, 3)};
    auto upkeep = Message(State::OPPONENT_PICK_MOVE, "npc", 100, 70);
    upkeep->CombatLog = {Step("npc", Action::COMBAT_ACTION_PROCESS_UPKEEP, 4, 70)};
    auto reply = Message(State::UPKEEP, "ada", 80, 70);
    reply->CombatLog = {Step("npc", Action::COMBAT_ACTION_USE_CARD, 5, 70),
                        Step("npc", Action::COMBAT_ACTION_DISCARD_CARD, 6, 70)};
    auto ownUpkeep = Message(State::PICK_MOVE, "ada", 80, 70);
    ownUpkeep->CombatLog = {Step("ada", Action::COMBAT_ACTION_PROCESS_UPKEEP, 7, 80)};
    auto won = Message(State::END_COMBAT, "ada", 80, 0);
    won->CombatResult = Protos::CombatV2::CombatV2Proto_CombatResult::COMBAT_RESULT_WIN;
    won->CombatLog = {Step("ada", Action::COMBAT_ACTION_USE_CARD, 8, 80)};
    // Each reply comes once the playback has applied the one before, as the fight's moves wait for their turn.
    float longest = PlayBack();
    for (const CombatRecordPtr& record : {attack, upkeep, reply, ownUpkeep, won}) {
        Queue(record);
        longest = std::max(longest, PlayBack());
    }
    EXPECT_LT(longest, 3.0f) << "an action waited for an animation that did not report back";
    // Asserted rather than expected, because the next checks index both entries.
    ASSERT_EQ(spawns.size(), 2u);
    // Each spawn says its side and its robot, as its player's record has them.
    EXPECT_FALSE(spawns[0].IsNpc());
    EXPECT_TRUE(spawns[1].IsNpc());
    // Compares addresses, so the signal has to hand out the character inside the combatant's
    // record and not a copy of it.
    EXPECT_EQ(spawns[1].Character(), &spawns[1].Combatant->Player().Character);
    // A signal without a combatant must answer null instead of reaching through an empty Ref.
    EXPECT_EQ(CombatantDidSpawnSignal{}.Character(), nullptr);
    EXPECT_EQ(m_sessions->Session()->State(), State::END_COMBAT);
    // 80 is the player's last health while the enemy ends at 0, so this also shows that the player
    // is the first entry.
    EXPECT_EQ(m_sessions->Session()->Players().front().Character.Stats.Health, 80);
    EXPECT_EQ(StateOf(CombatantOf(true)), "Down");
}

// Plays two different moves in turn and, for each, waits for an impact to appear close to the
// enemy and then to vanish.
TEST_F(CombatSceneTest, ABoltAndASwingStrikeTheOtherRobotWhereItStands)
{
    Join();
    PlayBack();
    // Taken once, before any hit, so a reaction that moves the robot does not move the place that
    // is measured against.
    const Vector3 npc = CombatantOf(true)->Model()->GetTransform().Position();
    const auto impactsAtTheEnemy = [&] {
        int count = 0;
        for (const Ref<Tarrow::Effect>& effect : Scenes::FindComponents<Tarrow::Effect>()) {
            const Vector3 at = effect->GetTransform().Position();
            // Matches by prefix, because an instance's name can carry an ending such as (Clone).
            // Height is left out of the distance. The two slots stand 5 apart along z, so an
            // impact on the attacker lies outside the 1.5 and is not counted.
            if (effect->ObjectName().starts_with("Impact") && std::abs(at.x - npc.x) < 1.5f
                && std::abs(at.z - npc.z) < 1.5f)
                ++count;
        }
        return count;
    };
    int64_t id = 10;
    for (const CombatCardActionV2 move :
         {CombatCardActionV2::COMBAT_CARD_ACTION_SPECIAL_ATTACK_1, CombatCardActionV2::COMBAT_CARD_ACTION_ATTACK_1}) {
        auto hit = Message(State::OPPONENT_UPKEEP, "npc", 100, 70);
        auto step = Step("ada", Action::COMBAT_ACTION_USE_CARD, ++id);
        // Replaces the basic attack that Step puts on a card step.
        step.CombatCard.Mutable().PlayerAction = move;
        hit->CombatLog = {step};
        Queue(hit);
        EXPECT_TRUE(RunUntil([&] { return impactsAtTheEnemy() > 0; }, 5)) << Engine::EnumName(move);
        PlayBack();
        // Sets the enemy back to 100 health, so that the second move again takes 30 from it.
        m_sessions->SetState(*Message(State::PICK_MOVE, "ada"));
        // The count has to reach zero before the next move, or that move would pass on the impact
        // of the one before. The stage's impact lives 0.5 seconds, well within the 3 allowed.
        EXPECT_TRUE(RunUntil([&] { return impactsAtTheEnemy() == 0; }, 3)) << "the impacts go once their sparks die";
    }
}

// Checks where the join puts each robot, then that a repeated spawn returns the combatant already
// there, and last that a new floor removes both.
TEST_F(CombatSceneTest, EachPlayerStandsInItsSidesSlotOnItsSidesLayer)
{
    Join();
    PlayBack();
    ASSERT_EQ(m_combatants->Combatants().size(), 2u);
    const Ref<ICombatant> player = CombatantOf(false);
    const Ref<ICombatant> npc = CombatantOf(true);
    ASSERT_TRUE(player && npc);
    EXPECT_EQ(player->SpawnSlot()->Type(), SlotType::Player);
    EXPECT_EQ(npc->SpawnSlot()->Type(), SlotType::NPC);
    EXPECT_TRUE(npc->Model()->GetTransform().IsChildOf(npc->SpawnSlot()->Transform()));
    // The layer is read from the object that holds the collider, not from the model's root: 24 on
    // the enemy's side, 23 on the player's.
    EXPECT_EQ(npc->Model()->GetComponentInChildren<Engine::Collider>()->GetSceneObject().Layer(), 24);
    EXPECT_EQ(player->Model()->GetComponentInChildren<Engine::Collider>()->GetSceneObject().Layer(), 23);
    EXPECT_EQ(m_combatants->GetOpponentCombatant(*player), npc);
    EXPECT_TRUE(npc->AnimationController());

    // A second join of the same player spawns nothing new; a raid's next floor takes everyone down.
    EXPECT_EQ(m_combatants->SpawnCombatant(player->Player()), player);
    Bus().Fire(CombatRaidWillStartFloorSignal{.CurrentFloor = 1});
    // The combatants' objects need a frame to go after the signal.
    RunFrames();
    EXPECT_TRUE(m_combatants->Combatants().empty());
    // The variable itself was never reset: a Ref to a destroyed object tests as empty.
    EXPECT_FALSE(npc);
}

// Gives the session a state before the hit and the playback a record after it, then looks for the
// reaction that fits the difference between the two.
TEST_F(CombatSceneTest, TheReceiverReactsToAnAttackByWhatItLost)
{
    Join();
    PlayBack();
    struct Case {
        int32_t health, armor, previousHealth, previousArmor;
        std::string reaction;
    };
    // From 100 to 70 health is damage. Armor falling from 5 to 0 with health kept is a block.
    // Nothing lost at all is a zero attack. From 20 to 0 health is a defeat, although the loss is
    // smaller than in the first case.
    const Case cases[] = {{70, 0, 100, 0, "FullDamage"},
                          {100, 0, 100, 5, "FullBlock"},
                          {100, 5, 100, 5, "IncomingZeroAttack"},
                          {0, 0, 20, 0, "Defeat"}};
    int64_t id = 10;
    for (const Case& c : cases) {
        auto before = Message(State::PICK_MOVE, "ada");
        before->Players["npc"] = Player("npc", c.previousHealth, c.previousArmor);
        // Has to come before the hit is added, since this is the state the loss is measured from.
        m_sessions->SetPlayerStates(before);
        auto hit = Message(State::OPPONENT_UPKEEP, "npc");
        hit->Players["npc"] = Player("npc", c.health, c.armor);
        hit->CombatLog = {Step("ada", Action::COMBAT_ACTION_USE_CARD, ++id)};
        // Goes past the update queue, so the hit is played against exactly the state set above.
        m_playback->AddCombatActions(hit);
        std::vector<std::string> seen;
        // The predicate also notes the animator's state on each check, because the reaction may be
        // over by the time the list is empty.
        ASSERT_TRUE(RunUntil([&] {
            seen.push_back(StateOf(CombatantOf(true)));
            return m_list->Count() == 0;
        }));
        EXPECT_THAT(seen, testing::Contains(c.reaction)) << c.reaction;
        m_sessions->SetState(*Message(State::PICK_MOVE, "ada"));
    }
}

// Removes the enemy from the record before a hit and expects the playback to finish all the same,
// with two logged errors and no reaction.
TEST_F(CombatSceneTest, WithoutTheReceiversEarlierRecordAnAttackPlaysNoReactionAndSaysSo)
{
    Join();
    PlayBack();
    // Kept from before the hit, to show at the end that the bar has not moved.
    const float healthShown = HealthShownBy(LabelOf(CombatantOf(true)));
    // The record before the hit knows only the player, so the enemy has nothing to measure its loss against.
    auto before = Message(State::PICK_MOVE, "ada");
    // Message puts both sides into every record, so the enemy has to be taken out by hand.
    before->Players.erase("npc");
    m_sessions->SetPlayerStates(before);
    auto hit = Message(State::OPPONENT_UPKEEP, "npc", 100, 70);
    hit->CombatLog = {Step("ada", Action::COMBAT_ACTION_USE_CARD, 11)};
    m_playback->AddCombatActions(hit);
    std::vector<std::string> seen;
    ASSERT_TRUE(RunUntil([&] {
        seen.push_back(StateOf(CombatantOf(true)));
        return m_list->Count() == 0;
    }));
    for (const char* reaction : {"FullDamage", "FullBlock", "IncomingZeroAttack", "Defeat"})
        EXPECT_THAT(seen, testing::Not(testing::Contains(reaction))) << reaction;
    // Nor does the enemy's label run its health down from a health it never knew.
    RunSeconds(1);
    // Compared exactly: the hit's record gives the enemy 70 health, yet the bar must stay where it
    // was, even after a second in which it could have run.
    EXPECT_EQ(HealthShownBy(LabelOf(CombatantOf(true))), healthShown);
    // The errors are matched by their text, so a change to the wording of either message has to be
    // made here too.
    EXPECT_EQ(TakeErrors("[NullObject] Previous player (codename:npc) not found in the current combat session."), 1);
    EXPECT_EQ(TakeErrors("[Null Object] Player previous around info does not exists! Unable to select approperiate "
                         "combat animation"),
              1);
}

// Follows two effects with different rules: the shield depends on the armor in the latest record,
// while the halo, once asked for, stays whatever the records say.
TEST_F(CombatSceneTest, AStatusEffectShowsOnceWhileTheRecordHasItAndAnAutoReviveStays)
{
    Join();
    PlayBack();
    const Ref<ICombatant> player = CombatantOf(false);
    const Ref<ICombatant> npc = CombatantOf(true);
    // Counts direct children of the model only, by the effect's name with the ending an instance
    // gets, so "Shield" looks for "Shield(Clone)".
    const auto shown = [](const Ref<ICombatant>& combatant, std::string_view name) {
        return std::ranges::count_if(combatant->Model()->GetTransform().Children(), [&](const Ref<Transform>& child) {
            return child->GetSceneObject().Name() == std::string(name) + "(Clone)";
        });
    };
    // Two armours, one from the stat and one for a few turns, show one shield.
    auto armored = Message(State::PICK_MOVE, "ada");
    armored->Players["ada"] = Player("ada", 100, 5);
    armored->Players["ada"].Character.Mutable().TempStatMods.push_back(
        {.Stat = Protos::CombatV2::CombatStatV2::COMBAT_STAT_ARMOR, .StatDelta = 3, .RemainingTurns = 2});
    // No frame is run before the check, so the shield must be there as soon as the session has
    // taken the record.
    m_sessions->SetPlayerStates(armored);
    EXPECT_EQ(shown(player, "Shield"), 1);
    // An auto-revive asked for here is shown on the player's robot alone, and outlasts records that lack it.
    Bus().Fire<CombatRaidDidRequestAutoRevive>();
    EXPECT_EQ(shown(player, "Halo"), 1);
    EXPECT_EQ(shown(npc, "Halo"), 0);
    // This record has no armor of either kind, which ends the shield, and does not mention an
    // auto-revive.
    m_sessions->SetPlayerStates(Message(State::PICK_MOVE, "ada", 90));
    // Taking an effect away needs a frame, unlike showing it.
    RunFrames();
    EXPECT_EQ(shown(player, "Shield"), 0);
    EXPECT_EQ(shown(player, "Halo"), 1);
    Bus().Fire<CombatRaidDidRequestAutoRevive>();
    // Asking a second time must not put a second halo beside the first.
    EXPECT_EQ(shown(player, "Halo"), 1);
}

// Here the armor is known at the join, before the robot has a model to carry the shield, so the
// effect has to wait for the model and must not be left behind elsewhere in the scene.
TEST_F(CombatSceneTest, AnEffectTheRobotBringsIntoTheFightStandsOnItsModelAndGoesWithIt)
{
    // Walks each scene root and everything below it with a stack of its own, so a shield is
    // counted even when it hangs outside the robot. The name must match in full, with its (Clone)
    // ending.
    const auto anywhere = [](std::string_view name) {
        int count = 0;
        std::vector<Ref<Transform>> open;
        for (const Ref<SceneObject>& root : Scenes::AllRoots())
            open.emplace_back(&root->GetTransform());
        while (!open.empty()) {
            const Ref<Transform> next = open.back();
            open.pop_back();
            count += next->GetSceneObject().Name() == name;
            for (const Ref<Transform>& child : next->Children())
                open.push_back(child);
        }
        return count;
    };
    Start();
    auto join = Message(State::PICK_MOVE, "ada");
    join->Players["ada"] = Player("ada", 100, 5);
    join->CombatLog = {Step("ada", Action::COMBAT_ACTION_JOIN_COMBAT, 1),
                       Step("npc", Action::COMBAT_ACTION_JOIN_COMBAT, 2)};
    // The log entry holds its own copy of the player, which Step builds without armor. Setting the
    // armor only in the record's Players would leave the joining robot without it.
    join->CombatLog[0].CombatPlayer = Player("ada", 100, 5);
    Queue(join);
    PlayBack();
    const Ref<ICombatant> player = CombatantOf(false);
    EXPECT_TRUE(player->Model()->GetTransform().Find("Shield(Clone)")) << "the shield waits for the model";
    // One in the whole scene: the shield found on the model is not a second copy of one placed
    // earlier.
    EXPECT_EQ(anywhere("Shield(Clone)"), 1);
    Bus().Fire(CombatRaidWillStartFloorSignal{.CurrentFloor = 2});
    RunFrames(2);
    EXPECT_EQ(anywhere("Shield(Clone)"), 0) << "the shield goes with its robot";
}

// Skips while the first intro is under way; the second side's intro, which comes later, has to be
// cut short as well.
TEST_F(CombatSceneTest, SkippingTheIntroEndsItAndTheNextIntroAtOnce)
{
    Join();
    // Gives the queued join a few frames to get going, so that the skip meets a running playback.
    RunFrames(5);
    Bus().Fire<CombatDidSkipIntroSignal>();
    // The limit of 2 seconds covers what is left of both intros.
    const float longest = PlayBack(2);
    EXPECT_LT(longest, 1.0f);
}

// The counterpart of the companion test below: an ordinary attack card must neither bring out a
// companion nor hold the playback up in waiting for one.
TEST_F(CombatSceneTest, ACardThatNoCompanionBringsLeavesNoCompanionBehind)
{
    Resolve<CombatGameMasterTemplates>()->AddOrUpdateCard(
        "CARD_ATTACK", {.CombatCard = Protos::CombatV2::CombatCardV2::COMBAT_CARD_ATTACK});
    Join();
    PlayBack();
    const Ref<ICombatant> player = CombatantOf(false);
    auto attack = Message(State::OPPONENT_UPKEEP, "npc", 100, 70);
    attack->CombatLog = {Step("ada", Action::COMBAT_ACTION_USE_CARD, 3)};
    // Gives the hit an earlier record with the enemy at 100 health, so that its 70 is read as a
    // loss of 30.
    m_sessions->SetState(*Message(State::PICK_MOVE, "ada"));
    m_playback->AddCombatActions(attack);
    EXPECT_LT(PlayBack(), 3.0f);
    RunFrames();
    EXPECT_FALSE(player->Transform().GetSceneObject().GetComponentInChildren<CombatantTinkrel>(true));
}

// Follows a companion through its cut: it appears in its slot, plays its activation, lands the
// damage and is gone afterwards.
TEST_F(CombatSceneTest, ACompanionsCardBringsItOutBesideItsRobotToStrikeTheEnemyAndLeave)
{
    using Companion = Protos::Tinkrel::TinkrelV3Type;
    // Both templates are registered before the fight starts, so the companion and its card are
    // known when the step is played.
    Resolve<TinkrelGameMasterTemplates>()->SetTinkrel({.Type = Companion::TINKRELV3_FIRST_COMPANION_ABILITY_1});
    Resolve<CombatGameMasterTemplates>()->AddOrUpdateCard(
        "CARD_SPARK", {.CombatCard = Protos::CombatV2::CombatCardV2::COMBAT_CARD_ATTACK});
    Join();
    PlayBack();
    const Ref<ICombatant> player = CombatantOf(false);
    const Ref<ICombatant> npc = CombatantOf(true);
    // The robot's own move only buffs, so whatever the enemy feels comes from the companion.
    auto hit = Message(State::OPPONENT_UPKEEP, "npc", 100, 70);
    auto step = Step("ada", Action::COMBAT_ACTION_USE_CARD, 3);
    auto& card = step.CombatCard.Mutable();
    card.PlayerAction = CombatCardActionV2::COMBAT_CARD_ACTION_USE_TINKREL_1;
    // The card's source names the companion type registered above, which ties the step to it.
    card.CombatCardDisplay.Mutable().Source.Mutable().SetTinkrelType(Companion::TINKRELV3_FIRST_COMPANION_ABILITY_1);
    hit->CombatLog = {step};
    m_sessions->SetState(*Message(State::PICK_MOVE, "ada"));
    m_playback->AddCombatActions(hit);

    // Looked up afresh on each call, since the companion exists only for part of the playback.
    const auto companion = [&] {
        return player->Transform().GetSceneObject().GetComponentInChildren<CombatantTinkrel>(true);
    };
    const auto enemyHealth = [&] { return m_sessions->Session()->GetNpcPlayer(0)->Character.Stats.Health; };
    // The flags are set with |= so that a moment seen on one check is kept: by the end of the
    // playback the companion may be gone.
    bool stoodInItsSlot = false;
    bool activated = false;
    bool struckWhileOut = false;
    std::vector<std::string> reactions;
    ASSERT_TRUE(RunUntil([&] {
        const Ref<CombatantTinkrel> out = companion();
        // The companion can be there before its model is, so both are checked before the model is
        // read.
        if (out && out->Model()) {
            stoodInItsSlot |= out->Model()->GetTransform().Parent()->GetSceneObject().Name() == "TinkrelSlot";
            activated |= out->Model()->Animator()->CurrentState().name == "Activate";
        }
        // True only if the new health of 70 is in the session while the companion is out and
        // actions remain. Health that changed before it came or after the list ran empty would not
        // count.
        struckWhileOut |= out && enemyHealth() == 70 && m_list->Count() > 0;
        reactions.push_back(StateOf(npc));
        return m_list->Count() == 0;
    }));
    EXPECT_TRUE(stoodInItsSlot);
    EXPECT_TRUE(activated) << "its model plays its activation";
    EXPECT_TRUE(struckWhileOut) << "the enemy's new health lands with the companion's strike";
    EXPECT_THAT(reactions, testing::Contains("FullDamage"));
    // Lets the companion's object go before the last look for it.
    RunFrames(2);
    EXPECT_FALSE(companion()) << "the companion leaves when its cut ends";
}

// Plays a small timeline on the enemy and checks which tracks are muted while it runs and that
// nothing of it remains afterwards.
TEST_F(CombatSceneTest, ACutSceneOfOneSidePlaysOnlyThatSidesTracksAndGoesWhenItEnds)
{
    Join();
    PlayBack();
    // Half a second long, with one track for each side and one that belongs to neither.
    const auto cut = Content::Parse<Engine::TimelinePlayer>(R"({"TimelinePlayer": {"timeline": {"length": 0.5,
        "tracks": [{"type": "ActivationTrack", "name": "Player"}, {"type": "ActivationTrack", "name": "NPC"},
                   {"type": "ActivationTrack", "name": "Camera"}]}}})");
    const auto controller = CombatantOf(true)->Model()->GetComponent<CombatantTimelineController>();
    EXPECT_FALSE(controller->TriggerTimeline(cut).IsEmpty());
    // The controller plays an instance placed below its own object, so the tracks are read from
    // that and not from the parsed content.
    const auto played = controller->GetSceneObject().GetComponentInChildren<Engine::TimelinePlayer>();
    ASSERT_TRUE(played);
    std::vector<bool> muted;
    for (const auto& track : played->Tracks())
        muted.push_back(track->isMuted);
    // On the enemy's controller the Player track is muted, while the NPC track and the neutral
    // Camera track play.
    EXPECT_THAT(muted, testing::ElementsAre(true, false, false));
    // One second is past the timeline's 0.5, so the instance should have been removed and the Ref
    // to it should read as empty.
    RunSeconds(1);
    EXPECT_FALSE(played);
    EXPECT_EQ(controller->PlayingCount(), 0u);
}

// The camera is made before there is a robot to look at. Its targets must stay empty without harm
// and be filled once the models have come.
TEST_F(CombatSceneTest, ACameraLooksAtItsSidesRobotOnceItHasLoaded)
{
    const auto camera = Instantiate(Content::Parse<Engine::VirtualCamera>(R"({"VirtualCamera": {},
        "DynamicCameraTarget": {"m_targets": [{"Type": "LookAt", "Source": "NonPlayerCharacter"},
                                              {"Type": "Follow", "Source": "PlayerCharacter"}]}})"));
    RunFrames(3);
    EXPECT_FALSE(camera->LookAt());
    Join();
    PlayBack();
    EXPECT_EQ(camera->LookAt(), CombatantOf(true)->Model()->CameraLookatTargetTransform());
    EXPECT_EQ(camera->Follow(), CombatantOf(false)->Model()->CameraLookatTargetTransform());
}

// The options are bound before the popup controller is made, so that it finds them when its own
// container is set up.
TEST_F(CombatSceneTest, EachSidesChangesPopUpFromItsSecondRecordAndAgainAfterANewEnemyComes)
{
    const Sandbox::Device phone(GetRuntime(), Folder()); // Where the options are kept.
    const auto options = Instantiate(Content::Parse<GameOptions>(R"({"GameOptions": {}})"));
    options->CurrentOptions().StatusEffectPopupsEnabled = true;
    GetContainer().BindInstance(options);
    // Both sides use the same canvas as their root, so one search finds the popups of both. A
    // lifetime of 5 seconds keeps the early ones alive until the last check.
    const auto popups = Instantiate(Content::Parse<SceneObject>(R"({
        "ObjectContext": {}, "EffectPopupControllerInstaller": {},
        "EffectPopupController": {"m_canvas": "Canvas", "m_allyRootTransform": "Canvas", "m_opponentRootTransform": "Canvas",
            "m_popupPrefab": {"Label": {}, "EffectPopup": {}, "EffectPopupTween": {}},
            "m_effectPopupInfoList": [{"PopupType": "Damage", "LifeTime": 5}, {"PopupType": "Heal", "LifeTime": 5},
                                      {"PopupType": "Energy", "LifeTime": 5}]},
        "children": {"Canvas": {"Canvas": {}}, "Combat": {"EffectPopupController_Combat": {}}}})"));
    const auto shown = [&] {
        std::vector<std::string> texts;
        for (const auto& popup : popups->GetComponentsInChildren<EffectPopup>(true))
            texts.push_back(popup->Text());
        // Sorting makes the check independent of the order of creation. As text, "+" comes before
        // "-", so a heal stands ahead of the losses.
        std::ranges::sort(texts);
        return texts;
    };
    Join();
    PlayBack();
    EXPECT_THAT(shown(), testing::IsEmpty()); // The first records only seed each side.
    // From 100 each, the first record takes the enemy to 70, which shows "-30". The next takes the
    // player to 80 for "-20" and brings the enemy from 70 to 80 for "+10".
    m_sessions->SetPlayerStates(Message(State::PICK_MOVE, "ada", 100, 70));
    m_sessions->SetPlayerStates(Message(State::PICK_MOVE, "ada", 80, 80));
    EXPECT_THAT(shown(), testing::ElementsAre("+10", "-20", "-30"));

    // A raid's next enemy starts at its own health: that is no heal.
    Bus().Fire(CombatRaidWillStartFloorSignal{.CurrentFloor = 1});
    RunFrames();
    // The new enemy must be spawned before its record arrives, so that the record starts a new
    // count for that side.
    m_combatants->SpawnCombatant(CombatPlayer(Player("npc", 150)));
    // Measured against the old enemy's 80, this would show "+70". The list must stay as it was,
    // and the player's unchanged 80 adds nothing either.
    m_sessions->SetPlayerStates(Message(State::PICK_MOVE, "ada", 80, 150));
    EXPECT_THAT(shown(), testing::ElementsAre("+10", "-20", "-30"));
}

} // namespace
TEST_F(CombatSceneTest, EachRobotCarriesItsNumbersOverItsHeadSeenThroughTheFightsCameraAndTurnedToIt)
{
    // The map's camera is the main one while a fight is shown; the labels must not be drawn through it.
    Instantiate(Content::Parse(R"({"tag": "MainCamera", "position": [0, 50, 0], "Camera": {}})"));
    Join();
    PlayBack();
    // Both sides are tried because their slots face opposite ways, and a label that merely took
    // over its robot's rotation would be wrong on one of them.
    for (const bool isNPC : {false, true}) {
        SCOPED_TRACE(isNPC ? "npc" : "ada");
        const Ref<ICombatant> combatant = CombatantOf(isNPC);
        const Ref<CombatantUIView> label = LabelOf(combatant);
        ASSERT_TRUE(label);
        EXPECT_EQ(label->GetSceneObject().GetComponent<Engine::Canvas>()->GetCamera(), m_stage->camera);
        EXPECT_GT(label->GetCanvasGroup().Alpha(), 0);

        // The expected height starts at the pelvis and adds the distance to the head and the
        // offset: a pelvis at 1.0 and a head at 1.6 put the label at 2.2.
        const Vector3 pelvis = combatant->Model()->PelvisBoneTransform()->Position();
        const Vector3 head = combatant->Model()->HeadBoneTransform()->Position();
        const Vector3 at = label->GetTransform().Position();
        const float breath = 0.01f;           // The idle loop moves the bones after the label has followed them.
        const Vector3 offset{-0.2f, 0.6f, 0}; // As the label is authored: over the head, a little to the left.
        EXPECT_NEAR(at.x, pelvis.x + offset.x, breath);
        EXPECT_NEAR(at.y, pelvis.y + std::abs(head.y - pelvis.y) + offset.y, breath);
        EXPECT_NEAR(at.z, pelvis.z + offset.z, breath);

        // Its face looks along the camera's view, about the upright only, so that it reads the right way round.
        const Transform& face = *label->GetTransform().Find("Face");
        // The height is dropped before the direction is normalized, so the camera's downward tilt
        // does not count. A dot product above 0.999 allows about 2.5 degrees.
        const Vector3 away = (face.Position() - m_stage->camera->GetTransform().Position()).WithY(0).Normalized();
        EXPECT_GT(Dot(face.Forward(), away), 0.999f);

        const auto text = [&](std::string_view path) {
            return label->GetTransform().Find(path)->GetSceneObject().GetComponent<Nerin::UITextView>()->GetText();
        };
        EXPECT_EQ(text("Face/Name"), combatant->Player().Character.DisplayName);
        EXPECT_EQ(text("Face/Row/Armor/Value"), "0");
        EXPECT_FLOAT_EQ(HealthShownBy(label), 1);
    }
}

// Checks the bar while it is moving and again after it has arrived, then with a record that does
// not change the enemy's health.
TEST_F(CombatSceneTest, ALabelsHealthBarRunsFromTheLastRecordToTheNewOne)
{
    Join();
    PlayBack();
    const Ref<CombatantUIView> label = LabelOf(CombatantOf(true));
    ASSERT_TRUE(label);
    m_sessions->SetPlayerStates(Message(State::PICK_MOVE, "ada", 100, 40));
    RunSeconds(0.15);
    // After 0.15 seconds the bar must be on its way from 1 to 0.4: clear of the start and not yet
    // at the end.
    EXPECT_GT(HealthShownBy(label), 0.45f);
    EXPECT_LT(HealthShownBy(label), 0.95f);
    // With 0.45 seconds gone in all, the bar has to stand at 40 of 100.
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(HealthShownBy(label), 0.4f);

    // A record with the same health leaves the bar where it is.
    m_sessions->SetPlayerStates(Message(State::PICK_MOVE, "ada", 90, 40));
    RunFrames(3);
    EXPECT_FLOAT_EQ(HealthShownBy(label), 0.4f);
    EXPECT_EQ(TakeErrors("[NullObject]"), 0);
}

} // namespace Tavro

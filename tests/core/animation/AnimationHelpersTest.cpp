/*
 * Runs small animation helpers on inline scenes: triggers and options, effects played from
 * animator states, timeline clips that wait for input, slow motion, and state changes on inactive
 * objects. The tests build an object from JSON, let frames or seconds pass, and look at the
 * outcome. Timing carries the meaning, so the waits are chosen to fall clearly before or after the
 * moment under test.
 */
#include "core/animation/PlayableAnimationBase.h"
#include "core/effects/EffectFactory.h"
#include "core/effects/PrefabFactory.h"
#include "core/scenes/SceneNodeActiveStateChanger.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/content/Content.h"
#include "engine/input/Input.h"
#include "engine/runtime/Time.h"
#include "tests/support/ContainerTest.h"

namespace Tavro {

namespace {

using AnimationHelpersTest = ContainerTest;

TEST_F(AnimationHelpersTest, OptionsAreSetAtOnceAndTheTriggerAfterItsDelay)
{
    const auto animation =
        Instantiate(Content::Parse<PlayableAnimationBase>(R"({"Animator": {}, "PlayableAnimationBase": {
        "m_animationTriggerName": "Go", "m_delayInSeconds": 0.5, "m_additionalAnimationOptions": [
            {"ParameterType": "Bool", "Name": "Loud", "Value": "TRUE"},
            {"ParameterType": "Bool", "Name": "Fast", "Value": "yes"}]}})"));
    const auto animator = animation->GetComponent<Animator>();
    // Lets the components start before Play uses the animator.
    RunFrames();
    animation->Play();
    EXPECT_TRUE(animator->GetBool("Loud"));
    // "TRUE" counts as true whatever its case, but "yes" does not. Go must still be unset, as its
    // 0.5 s delay has just begun.
    EXPECT_FALSE(animator->GetBool("Fast") || animator->GetBool("Go"));
    RunSeconds(0.6);
    EXPECT_TRUE(animator->GetBool("Go"));
}

TEST_F(AnimationHelpersTest, AStatePlaysEachEffectOnceAtItsPointAndThenSwitchesItsObjectOff)
{
    GetContainer().Bind<PrefabFactory>();
    GetContainer().Bind<EffectFactory>();
    // The scene refers to this file as @builtin/Spark, so it has to be added before the scene is
    // parsed and run.
    Content::AddFile("Spark.json", R"({"Effect": {"m_destructionEvent": "AdHoc"}})");
    const auto model = Instantiate(Content::Parse(R"({
        "EffectController": {"m_spawnLocations": [{"ID": "Hand", "Location": {"Parent": "Hand"}}]},
        "AnimationEffectController": {"m_animationEvents": [{"m_eventID": "Hit", "m_triggers": [
            {"SpawnpointId": "Hand", "EffectPrefab": "@builtin/Spark", "TriggerTime": 0},
            {"SpawnpointId": "Hand", "EffectPrefab": "@builtin/Spark", "TriggerTime": 0.8}]}]},
        "Animator": {"graph": {"states": [
            {"name": "Hit", "length": 1, "transitions": [{"to": "Rest"}], "behaviours": [
                {"type": "PlayEffectStateMachineBehavior", "m_eventID": "Hit"},
                {"type": "ToggleRootActive", "m_toggleEvent": "OnExit"}]},
            {"name": "Rest"}]}},
        "children": {"Hand": {}}})"));
    const auto hand = model->GetTransform().Find("Hand");
    // The state lasts 1 s with triggers at 0 and 0.8, so at 0.5 s only the first spark hangs under
    // the hand.
    RunSeconds(0.5);
    EXPECT_EQ(hand->ChildCount(), 1);
    RunSeconds(1);
    // At 1.5 s the state has passed into Rest. Two children mean that neither trigger fired again,
    // and leaving the state switched the root off.
    EXPECT_EQ(hand->ChildCount(), 2);
    EXPECT_FALSE(model->IsActiveSelf());
}

TEST_F(AnimationHelpersTest, ATouchEndsAPauseAndAnotherSkipsAClip)
{
    const auto player =
        Instantiate(Content::Parse<TimelinePlayer>(R"({"TimelinePlayer": {"playOnEnable": true, "timeline": {
        "length": 20, "tracks": [{"clips": [{"start": 0, "asset": {"type": "PauseForInputAsset"}},
                                            {"start": 1, "duration": 9, "asset": {"type": "SkipOnInputAsset"}}]}]}}})"));
    RunSeconds(2);
    // Two seconds have passed, yet the pause clip at 0 holds the timeline at its start.
    EXPECT_EQ(player->CurrentTime(), 0);
    InputFeed::Tap({1, 1});
    RunSeconds(2);
    // The tap releases the pause and 2 s of play lead to 2, inside the skip clip that runs from 1
    // to 10.
    EXPECT_NEAR(player->CurrentTime(), 2, 0.1);
    InputFeed::Tap({1, 1});
    RunFrames(3);
    // The second tap jumps to the clip's end, 1 + 9 = 10, within three frames rather than eight
    // seconds.
    EXPECT_NEAR(player->CurrentTime(), 10, 0.1);
}

TEST_F(AnimationHelpersTest, SlowMotionRunsOnUnscaledTime)
{
    // The curve is 0 from 0 to 1 s. On scaled time it would stop its own clock and never end; here
    // its end falls between frames 30 and 65, and the scale returns to 1.
    Instantiate(Content::Parse(R"({"Slowmo": {"m_timeCurve": [[0, 0, 0, 0], [1, 0, 0, 0]]}})"));
    RunFrames(30);
    EXPECT_EQ(Time::Scale(), 0);
    RunFrames(35);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(AnimationHelpersTest, AStateAskedOfAnInactiveObjectWaits)
{
    const auto changer = Instantiate(Content::Parse<SceneNodeActiveStateChanger>(R"({"active": false,
        "SceneNodeActiveStateChanger": {"m_states": [{"m_name": "Dark", "m_states": [{"m_sceneNode": "Lamp"}]}]},
        "children": {"Lamp": {}}})"));
    const SceneObject& lamp = changer->GetTransform().Find("Lamp")->GetSceneObject();
    changer->SetState("Dark");
    // The empty name neither runs nor replaces the waiting request: Dark is still what gets
    // applied on activation.
    changer->SetState("");
    EXPECT_TRUE(lamp.IsActiveSelf());
    changer->GetSceneObject().SetActive(true);
    EXPECT_FALSE(lamp.IsActiveSelf() || changer->HasCachedStateRequest());
}

} // namespace

} // namespace Tavro

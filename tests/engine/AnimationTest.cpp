/*
 * Tests state graphs, animation curves, timelines, particles and sounds by reading authored JSON
 * into a component and then stepping time. The fixture copies a small actor, and the tests advance
 * it by frames, by seconds or by direct calls. Results are read from fields, from the lamp's
 * light, or from two logs: m_events on the actor itself, filled by animation and timeline events,
 * and m_reports on a separate object, filled by state behaviours. Both logs keep their order, so
 * comparing a whole list also shows that nothing extra was sent.
 */
#include "engine/animation/AnimatorController.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "tests/support/ContainerTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Log of what was called, in order. Write is registered as a method so that authored events can
// reach it by name, with their "argument" as the line.
struct Diary final : Component {
    static void Describe(TypeBuilder<Diary>& type) { type.Method<&Diary::Write>(); }
    void Write(std::string line) { lines.push_back(std::move(line)); }

    std::vector<std::string> lines;
};

// Logs "+name" when its state is entered and "-name" when it is left. The diary is injected from
// the container rather than read from JSON, so the behaviour works only on a copy made through
// Author, which binds one.
struct Reporter final : StateBehaviour {
    static void Describe(TypeBuilder<Reporter>& type) { type.Field<&Reporter::hides>().Inject(&Reporter::diary); }

    void OnStateEnter(Animator&, const AnimatorStateInfo& state, int) override
    {
        diary->Write(fmt::format("+{}", state.name));
    }

    void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int) override
    {
        diary->Write(fmt::format("-{}", state.name));
        // Switching the actor off from inside the exit callback interrupts the transition halfway:
        // the old state has been left and the next one not yet reported.
        if (hides)
            animator.GetSceneObject().SetActive(false);
    }

    bool hides = false;
    Ref<Diary> diary;
};

/// Holds the timeline at its start, or jumps to its end.
struct Gate final : ClipAsset, ClipBehaviour {
    static void Describe(TypeBuilder<Gate>& type) { type.Field<&Gate::skips>(); }

    // The asset serves as its own behaviour, so each call hands out a copy that carries the
    // authored value of skips.
    std::unique_ptr<ClipBehaviour> CreateBehaviour() override { return std::make_unique<Gate>(*this); }
    // Length of a clip that is authored without a "duration": a gate placed at 0.505 ends at
    // 0.506.
    double DefaultDuration() const override { return 0.001; }

    void OnClipStart(TimelinePlayer& player, double duration) override
    {
        // A skipping gate adds its whole length to the time, so one at 1 with duration 9 lands on
        // 10. A holding gate stops the clock instead, and the test has to set the speed back to 1
        // before the clip can end.
        if (skips)
            player.SetTime(player.CurrentTime() + duration);
        else
            player.speed = 0;
    }

    void OnClipEnd(TimelinePlayer& player) override { player.GetComponent<Diary>()->Write("passed"); }

    bool skips = false;
};

// Builds the actor for each test and keeps hold of the parts that the tests look at.
class AnimationTest : public Di::ContainerTest {
protected:
    /// A copy of a template with the authored component, a diary and a child "Lamp".
    template <class T>
    Ref<T> Author(std::string_view json)
    {
        // The parts are put together on a template, and the test receives a copy. Fields are
        // therefore complete before the copy exists, which matters for components that start by
        // themselves, such as a timeline with playOnEnable.
        const Ref<SceneObject> original = SceneObject::CreateTemplate("Actor");
        SceneObject::Create("Lamp", original->GetTransform())->AddComponent<Light>();
        original->AddComponent<Diary>();
        FieldReader reader;
        ReadFields(Json::Parse(json), TypeOf<T>(), original->AddComponent<T>().Get(), reader);

        // Copying through the container lets Reporter::diary be injected. The extra binding offers
        // m_reports, not the diary on the actor, so the two logs stay apart.
        const Ref<SceneObject> copy = GetContainer().Instantiate(
            original, nullptr, Unowned([this](Di::Container& sub) { sub.BindInstance(m_reports); }));
        // Both members refer to the latest copy, so a second call to Author in one test moves them
        // to the new actor.
        m_events = copy->GetComponent<Diary>();
        m_lamp = copy->GetComponentInChildren<Light>();
        return copy->GetComponent<T>();
    }

    // Stands on an object of its own, so deactivating the actor does not touch it.
    Ref<Diary> m_reports = SceneObject::Create("Reports")->AddComponent<Diary>();
    Ref<Diary> m_events;
    Ref<Light> m_lamp;
};

TEST_F(AnimationTest, StatesFollowParametersAndTime)
{
    const auto animator = Author<Animator>(R"({"graph": {
        "parameters": {"Jump": "Trigger", "Speed": "Float", "Tired": "Bool"}, "defaults": {"Tired": 1},
        "fromAnyState": [{"to": "Jump", "when": ["Jump"]}],
        "states": [
            {"name": "Idle", "behaviours": ["Reporter"], "transitions": [{"to": "Walk", "when": ["Speed > 0.5", "!Tired"]}]},
            {"name": "Walk", "loop": true, "behaviours": ["Reporter"]},
            {"name": "Jump", "length": 0.5, "behaviours": [{"type": "Reporter", "hides": true}], "transitions": [{"to": "Walk"}]}
        ]}})");
    // Speed alone meets half of the condition for Walk. Tired starts at 1 by its default, so
    // "!Tired" fails and Idle must hold.
    animator->SetFloat("Speed", 1);
    RunFrames(2);
    EXPECT_EQ(animator->CurrentState().name, "Idle");

    // Addresses the parameter by its hash, while the other calls use the name; both must reach the
    // same one.
    animator->SetBool(Animator::Hash("Tired"), false);
    RunFrames();
    animator->SetTrigger("Jump");
    // Jump lasts 0.5 seconds, so it is still current after 0.4. Its trigger must already read
    // false, since taking the transition uses it up.
    RunSeconds(0.4);
    EXPECT_EQ(animator->CurrentState().name, "Jump");
    EXPECT_FALSE(animator->GetBool("Jump"));

    // 0.6 seconds in total pass the end of Jump, whose exit hides the actor. Activating it again
    // starts the graph afresh in Idle.
    RunSeconds(0.2);
    animator->GetSceneObject().SetActive(true);
    RunFrames(2);
    // No "+Walk" follows "-Jump", because the actor was hidden during that exit. The list ends at
    // "+Idle" although two frames ran, so the earlier Speed and Tired values, which would lead on
    // to Walk, no longer apply after the restart.
    EXPECT_THAT(m_reports->lines, ElementsAre("+Idle", "-Idle", "+Walk", "-Walk", "+Jump", "-Jump", "+Idle"));
}

// Checks curves on the actor, on a child's component and on a child's active flag, together with
// events, over a loop that lasts two seconds by its last key.
TEST_F(AnimationTest, ClipsDriveFieldsAndSendEachEventOncePerLoop)
{
    const auto animator = Author<Animator>(R"({"graph": {"states": [{"name": "Spin", "loop": true,
        "curves": [{"field": "rotation", "keys": [[0, [0, 0, 0]], [2, [0, 360, 0]]]},
                   {"path": "Lamp", "component": "Light", "field": "color", "keys": [[0, "#000000"], [1, "#ff0000"]]},
                   {"path": "Lamp", "field": "active", "keys": [[0, true], [1.5, false]]}],
        "events": [{"time": 0, "method": "Write", "argument": "start"}, {"time": 1, "method": "Write", "argument": "half"}]
        }]}})");
    // A quarter of the loop: 360 degrees over 2 seconds give 90 at 0.5, and the colour is halfway
    // from black to red.
    animator->Advance(0.5f);
    EXPECT_NEAR(animator->GetTransform().LocalEulerAngles().y, 90, 0.01);
    EXPECT_EQ(m_lamp->color, (Color{0.5f, 0, 0}));

    // One large step from 0.5 to 3.75, which is 1.75 into the second loop and past the key at 1.5
    // that hides the lamp. It crosses the events at 1, 2 and 3, and each must be sent once and in
    // order.
    animator->Advance(3.25f);
    EXPECT_FALSE(m_lamp->IsActiveAndEnabled());
    EXPECT_THAT(m_events->lines, ElementsAre("start", "half", "start", "half"));

    // The start is given as a fraction of the loop: 0.125 of 2 seconds is 0.25, hence 45 degrees.
    // With speed 0 the frames add no time, yet the pose must still be written, and the lamp shown
    // again.
    animator->speed = 0;
    animator->Play("Spin", Animator::ANY_LAYER, 0.125f);
    RunFrames(3);
    EXPECT_NEAR(animator->GetTransform().LocalEulerAngles().y, 45, 0.01);
    EXPECT_TRUE(m_lamp->IsActiveAndEnabled());
}

// Each case binds the curve for "Arm/Lamp", alters the tree, and then expects the next step to
// write to whichever light the path means now.
TEST_F(AnimationTest, CurvesFindTheirTargetsAgainWhenTheTreeBelowChanges)
{
    using Change = Ref<Light> (*)(SceneObject& actor, Light& lamp);
    const auto lampAt = [](SceneObject& parent, const char* name) {
        return SceneObject::Create(name, parent.GetTransform())->AddComponent<Light>();
    };
    // Static, so that the lambdas in the table can use it without a capture; with a capture they
    // would not convert to the plain function pointer Change.
    static constexpr auto arm = [](SceneObject& actor) -> SceneObject& {
        return actor.GetTransform().Find("Arm")->GetSceneObject();
    };
    struct Case {
        const char* name;
        const char* firstName; ///< Of Arm's two lights; none at first if empty.
        const char* secondName;
        // Alters the tree and returns the light that the curve must drive from then on, or an
        // empty Ref if the path should lead nowhere.
        Change change;
    };
    const Case cases[] = {
        {"re-parented under the path", "", "Bulb",
         [](SceneObject& actor, Light& lamp) {
             // The fixture's own lamp hangs directly below the actor, outside the path, until this
             // moves it under Arm.
             lamp.GetTransform().SetParent(arm(actor).GetTransform());
             return Ref(&lamp);
         }},
        {"renamed into the path", "Other", "Bulb",
         [](SceneObject& actor, Light&) {
             const Ref<Light> bulb = arm(actor).GetTransform().Find("Bulb")->GetComponent<Light>();
             bulb->GetSceneObject().SetName("Lamp");
             return bulb;
         }},
        {"object replaced", "Lamp", "Bulb",
         [](SceneObject& actor, Light&) {
             // Destroyed at once rather than later, so that the old Lamp is gone before another of
             // the same name takes its place.
             DestroyImmediate(arm(actor).GetTransform().Find("Lamp")->GetSceneObject());
             return SceneObject::Create("Lamp", arm(actor).GetTransform())->AddComponent<Light>();
         }},
        {"component replaced", "Lamp", "Bulb",
         [](SceneObject& actor, Light&) {
             // Here the object and its path stay as they were and just the component changes, so
             // comparing objects alone would not notice.
             const Ref<SceneObject> lamp = arm(actor).GetTransform().Find("Lamp")->GetSceneObject();
             DestroyImmediate(lamp->GetComponent<Light>());
             return lamp->AddComponent<Light>();
         }},
        {"another of the name moved first", "Lamp", "Lamp",
         [](SceneObject& actor, Light&) {
             // Both lights are called Lamp, and the path means the first sibling of that name.
             // Moving the second to the front changes the answer without anything being created,
             // renamed or destroyed.
             Transform& second = arm(actor).GetTransform().GetChild(1);
             second.SetAsFirstSibling();
             return second.GetComponent<Light>();
         }},
        {"moved out of the path", "Lamp", "Bulb",
         [](SceneObject& actor, Light&) {
             arm(actor).GetTransform().Find("Lamp")->SetParent(actor.GetTransform());
             return Ref<Light>();
         }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // A fresh actor for each case. Arm is added after the animator was authored, so the path
        // has no target until the first step.
        const auto animator = Author<Animator>(R"({"graph": {"states": [{"name": "Red", "loop": true,
            "curves": [{"path": "Arm/Lamp", "component": "Light", "field": "color", "keys": [[0, "#ff0000"]]}]}]}})");
        SceneObject& actor = animator->GetSceneObject();
        const Ref<SceneObject> armObject = SceneObject::Create("Arm", actor.GetTransform());
        if (*each.firstName)
            lampAt(*armObject, each.firstName);
        lampAt(*armObject, each.secondName);
        // Binds the curve to the tree as it is before the change; without this step the case would
        // test a first lookup instead of a repeated one.
        animator->Advance(0.1f);

        const Ref<Light> driven = each.change(actor, *m_lamp);
        // Wipes the red left by the first step, so any red seen below was written by the second.
        for (const Ref<Light>& light : actor.GetComponentsInChildren<Light>(true))
            light->color = Color::Black();
        animator->Advance(0.1f);
        // Checks the lights that must stay black as well: a curve still writing to its old target
        // would fail here.
        for (const Ref<Light>& light : actor.GetComponentsInChildren<Light>(true))
            EXPECT_EQ(light->color, light == driven ? Color::Red() : Color::Black()) << light->GetSceneObject().Path();
        // The loop above looks only below the actor, so this checks the expected light directly.
        // An empty one passes.
        EXPECT_TRUE(!driven || driven->color == Color::Red());
    }
}

// Uses curves without an animator: Bind looks up the target once, and Apply writes to that stored
// target, even after it has died.
TEST_F(AnimationTest, ACurvePassesOverADestroyedTarget)
{
    Author<Animator>(R"({"graph": {}})");
    SceneObject& actor = *m_lamp->GetSceneObject().ParentObject();
    const auto colour =
        FromJson<FieldCurve>(R"({"path": "Lamp", "component": "Light", "field": "color", "keys": [[0, "#ff0000"]]})");
    // Without a "component" the curve drives the object itself, so its target is checked through
    // object and not through component.
    const auto shown = FromJson<FieldCurve>(R"({"path": "Lamp", "field": "active", "keys": [[0, false]]})");
    const CurveTarget light = colour.Bind(actor);
    const CurveTarget lamp = shown.Bind(actor);
    colour.Apply(light, 0);
    EXPECT_EQ(m_lamp->color, Color::Red());

    DestroyImmediate(m_lamp->GetSceneObject());
    RunFrames(); // Frees it; a write through the old target would now be caught.
    colour.Apply(light, 0);
    shown.Apply(lamp, 0);
    // Stored targets must turn empty by themselves once the lamp is gone, and a new lookup must
    // come back empty instead of throwing.
    EXPECT_FALSE(light.component);
    EXPECT_FALSE(lamp.object);
    EXPECT_FALSE(colour.Bind(actor).component);
}

// Mistakes that the graph can detect alone make reading throw, with the offending name or rule in
// the message. An event's method depends on the actor, so a missing one is logged as an error
// while running.
TEST_F(AnimationTest, FaultsInContentAreNamed)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"({"states": [{"transitions": [{"to": "Nowhere"}]}]})", "no state is named 'Nowhere'"},
        {R"({"states": [{"name": "A", "transitions": [{"to": "A", "when": ["Go"]}]}]})", "no parameter is named 'Go'"},
        {R"({"states": [{"curves": [{"field": "colour", "keys": [[0, 1]]}]}]})", "no field 'colour'"},
        {R"({"states": [{"curves": [{"field": "scale", "keys": [[1, 1], [0, 1]]}]}]})", "in order of time"},
        {R"({"states": [{"behaviours": ["Light"]}]})", "a kind of StateBehaviour"},
    };
    for (const auto& [json, message] : cases)
        EXPECT_THAT([&] { FromJson<AnimatorGraph>(json); }, testing::ThrowsMessage<FormatError>(HasSubstr(message)));

    Author<Animator>(R"({"graph": {"states": [{"events": [{"method": "Missing"}]}]}})");
    // Two frames, yet a single error is expected, so the fault must not be repeated on each frame.
    RunFrames(2);
    EXPECT_EQ(TakeErrors("animation event 'Missing'"), 1);
}

// Walks a timeline through a gate that holds, a gate that skips, a muted track and an activation
// track. The muted gate would start at 0 and hold there, so getting past 0 shows that its track is
// ignored.
TEST_F(AnimationTest, TimelineWaitsSkipsAndStops)
{
    const auto player = Author<TimelinePlayer>(R"({"timeline": {
        "events": [{"time": 0, "method": "Write", "argument": "first"}, {"time": 5, "method": "Write", "argument": "skipped"},
                   {"time": 11, "method": "Write", "argument": "last"}],
        "tracks": [{"clips": [{"start": 0.505, "asset": "Gate"}, {"start": 1, "duration": 9, "asset": {"type": "Gate", "skips": true}}]},
                   {"muted": true, "clips": [{"asset": "Gate"}]},
                   {"type": "ActivationTrack", "clips": [{"start": 10, "duration": 0.9}]}]}})");
    // The activation track is the third, and it shows the bound object while its clip runs, from
    // 10 to 10.9.
    player->Tracks()[2]->binding = m_lamp->GetSceneObject();
    player->Stopped += {m_events, [this](TimelinePlayer&) { m_events->Write("stopped"); }};

    player->Play();
    RunSeconds(3);
    // Compared exactly: the clock must stop on the clip's start and not on the first frame after
    // it, however long the run goes on.
    EXPECT_EQ(player->CurrentTime(), 0.505);
    EXPECT_FALSE(m_lamp->IsActiveAndEnabled());

    // Releases the gate. About 0.495 seconds lead to the second gate at 1, which jumps to 10, and
    // the rest of the second brings the time to about 10.5, inside the lamp's clip.
    player->speed = 1;
    RunSeconds(1);
    EXPECT_TRUE(m_lamp->IsActiveAndEnabled());
    RunSeconds(1);
    EXPECT_EQ(player->State(), PlayState::Paused);
    // One "passed" comes from each unmuted gate. "skipped" at 5 is missing because the jump from 1
    // to 10 leaps over it, and "last" at 11 still comes before the stop.
    EXPECT_THAT(m_events->lines, ElementsAre("first", "passed", "passed", "last", "stopped"));
}

// Two events share the time 0.1, and the first stops the player. The second must then not be sent,
// although it was due in the same step.
TEST_F(AnimationTest, AMarkerMayStopItsOwnTimeline)
{
    const auto player = Author<TimelinePlayer>(R"({"playOnEnable": true, "timeline": {"length": 1,
        "events": [{"time": 0.1, "method": "Stop"}, {"time": 0.1, "method": "Write"}]}})");
    RunFrames();
    EXPECT_EQ(player->State(), PlayState::Playing);
    // Passes 0.1 but stays well short of the length 1, so the pause can only come from the event.
    RunSeconds(0.2);
    EXPECT_EQ(player->State(), PlayState::Paused);
    EXPECT_THAT(m_events->lines, IsEmpty());
}

TEST_F(AnimationTest, ParticlesAndSoundsRunOut)
{
    const auto particles = Author<ParticleSystem>(R"({"loop": true, "duration": 0.5, "rate": 20, "lifetime": 1})");
    const auto sound = particles->GetSceneObject().AddComponent<AudioSource>();
    sound->clip = CreateAsset<AudioClip>();
    sound->clip->length = 2.25f;
    RunSeconds(2);
    // 20 particles a second that live for 1 second settle at 20 alive. Looping keeps the emission
    // going beyond the duration of 0.5.
    EXPECT_NEAR(particles->ParticleCount(), 20, 1);
    EXPECT_TRUE(sound->IsPlaying());

    // Stopping ends the emission but leaves living particles alone: some remain after 0.5 seconds
    // and none after 1.1, beyond their lifetime of 1. The sound of 2.25 seconds ends on its own
    // between 2 and 2.5.
    particles->Stop();
    RunSeconds(0.5);
    EXPECT_TRUE(particles->IsAlive());
    EXPECT_FALSE(sound->IsPlaying());
    RunSeconds(0.6);
    EXPECT_FALSE(particles->IsAlive());
}

TEST_F(AnimationTest, ParticlesEndOnTheCollidersOfTheirLayersAndSayWhere)
{
    // A wall 5 units ahead on layer 5, and one as near on layer 6, which the particles pass through.
    for (const auto& [layer, z] : {std::pair(5, 5.0f), std::pair(6, 2.0f)}) {
        const Ref<SceneObject> wall = SceneObject::Create("Wall");
        wall->SetLayer(layer);
        // The box is 1 deep and centred half a unit further on, so its near face lies at z: 5 for
        // layer 5 and 2 for layer 6. A hit on the wrong wall would thus show in the reported
        // position.
        wall->GetTransform().SetPosition({0, 0, z + 0.5f});
        wall->AddComponent<BoxCollider>()->size = {10, 10, 1};
    }
    // Without spread the three particles fly as one, and at speed 10 they reach z 5 after half a
    // second. Their lifetime of 2 outlasts the run, so a count of 0 must be the wall's doing.
    const auto particles = Author<ParticleSystem>(
        R"({"burst": 3, "rate": 0, "spread": 0, "velocity": [0, 0, 10], "lifetime": 2, "collidesWith": [5]})");
    std::vector<ParticleCollisionEvent> events;
    int collisions = 0;
    particles->OnParticleCollision += Unowned([&](Collider& wall) {
        ++collisions;
        particles->GetCollisionEvents(wall, events);
    });
    RunSeconds(1);
    EXPECT_EQ(collisions, 1) << "one call for the wall that all three met in one frame";
    ASSERT_EQ(events.size(), 3u);
    EXPECT_NEAR(events[0].intersection.z, 5, 0.01f);
    EXPECT_EQ(particles->ParticleCount(), 0) << "they end at the wall";
}

} // namespace
} // namespace Engine

/*
 * Tests scene objects, from the order of their hooks up to random changes made inside those hooks.
 * Recorder and its subclass Panel write each hook into s_calls, which Calls empties as it reads,
 * so a comparison covers just what happened since the last one. Other tests compare a tree's
 * version or a world matrix before and after single changes to a freshly built tree. Chaos goes
 * further: its hooks call Act, which changes objects picked at random and so sets off more hooks,
 * until a budget is spent.
 */
#include "engine/scene/Scene.h"
#include "engine/animation/AnimatorController.h"
#include "engine/base/Random.h"
#include "engine/reflect/AuthoredEvent.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

std::vector<std::string> s_calls;

class INamed : public virtual Object {
public:
    virtual std::string Label() const = 0;
};

class Recorder : public Component {
public:
    // The field's name here differs from the C++ member's. Note is listed so that an authored call
    // can find it by name.
    static void Describe(TypeBuilder<Recorder>& type)
    {
        type.Field<&Recorder::other>("m_other").Method<&Recorder::Note>();
    }

    void Note(const std::string& what) { s_calls.push_back(ObjectName() + "." + what); }

    Ref<Recorder> other;

protected:
    void OnAwake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

struct Slot {
    static void Describe(TypeBuilder<Slot>& type) { type.Field<&Slot::target>("Target").Field<&Slot::count>("Count"); }

    Ref<Transform> target;
    int count = 0;
};

class Panel final : public Recorder, public INamed {
public:
    static void Describe(TypeBuilder<Panel>& type)
    {
        type.Field<&Panel::slots>("m_slots").Field<&Panel::onClose>("m_onClose");
    }

    std::string Label() const override { return ObjectName(); }

    std::vector<Slot> slots;
    AuthoredEvent<> onClose;
};

class Scenery : public EngineTest {
protected:
    static std::vector<std::string> Calls() { return std::exchange(s_calls, {}); }
    void SetUp() override { s_calls.clear(); }
};

TEST_F(Scenery, HooksRunInOrderAndDestructionWaitsForTheFrame)
{
    const auto parent = SceneObject::Create("a");
    parent->SetActive(false);
    const auto recorder = parent->AddComponent<Recorder>();
    // A wake order of -1 puts b ahead of its parent in awake, enable, start and update. Disable
    // and destroy still go from the parent down.
    SceneObject::Create("b", parent->GetTransform())->AddComponent<Recorder>()->SetWakeOrder(-1);
    EXPECT_THAT(Calls(), ElementsAre());

    parent->SetActive(true);
    EXPECT_THAT(Calls(), ElementsAre("b.awake", "b.enable", "a.awake", "a.enable"));
    // Destroy only marks the object: the coming frame still starts and updates it and then takes
    // it down, after which the reference tests false and throws on use.
    Destroy(parent);
    EXPECT_TRUE(recorder);
    RunFrames();
    EXPECT_THAT(Calls(), ElementsAre("b.start", "a.start", "b.update", "a.update", "a.disable", "b.disable",
                                     "a.destroy", "b.destroy"));
    EXPECT_FALSE(recorder);
    EXPECT_THROW(recorder->Note("late"), NullReferenceError);
}

TEST_F(Scenery, ACopyRemapsInnerReferencesAndIsPreparedBeforeItWakes)
{
    const auto outside = SceneObject::Create("outside");
    // A template's hooks do not run, so only the copy's calls show up below, and FindComponents
    // does not count the template.
    const auto original = SceneObject::CreateTemplate("panel")->AddComponent<Panel>();
    original->other = SceneObject::Create("child", original->GetTransform())->AddComponent<Recorder>();
    // One target lies inside the copied tree and one outside: the first must become the copy's own
    // child, the second must stay as it is.
    original->slots = {{original->other->GetTransform(), 3}, {outside->GetTransform(), 4}};
    original->onClose.calls = {{original->other, "Note", "closed"}};
    // A handler added in code, unlike the authored call above, is not carried over to a copy.
    original->onClose += [] { s_calls.push_back("not copied"); };
    SetDefaultPreparation([](auto) { s_calls.push_back("prepare"); });

    const Ref<Panel> copy = Instantiate(original, outside->GetTransform());
    EXPECT_THAT(Calls(),
                ElementsAre("prepare", "panel(Clone).awake", "panel(Clone).enable", "child.awake", "child.enable"));
    EXPECT_EQ(copy->other->GetSceneObject().Path(), "outside/panel(Clone)/child");
    EXPECT_EQ(copy->slots[0].target, &copy->other->GetTransform());
    EXPECT_EQ(copy->slots[1].target, &outside->GetTransform());
    EXPECT_EQ(copy->slots[1].count, 4);
    // Renaming just the copy's child shows which object the authored call reaches: the original
    // child would answer "child.closed".
    copy->other->GetSceneObject().SetName("renamed");
    copy->onClose();
    EXPECT_THAT(Calls(), ElementsAre("renamed.closed"));

    EXPECT_EQ(Scenes::FindComponents<INamed>(), std::vector<Ref<INamed>>{copy});
    EXPECT_EQ(CastTo(*copy, TypeOf<INamed>()), static_cast<INamed*>(copy.Get()));
    EXPECT_EQ(FindType("Panel"), &TypeOf(*copy));
}

TEST_F(Scenery, ReparentingKeepsTheWorldPoseAndLastingObjectsSurviveTheirScene)
{
    Transform& parent = SceneObject::Create("parent")->GetTransform();
    parent.SetLocalPosition({1, 2, 3});
    parent.SetLocalEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});
    const Ref<Transform> child = SceneObject::Create("child")->GetTransform();
    child->SetPosition({5, 2, 3});
    child->SetParent(parent);
    // From (1, 2, 3) to (5, 2, 3) is 4 along world x. The quarter turn lays the parent's z along
    // world x and its scale of 2 halves local lengths, hence (0, 0, 2).
    EXPECT_LT(Distance(child->LocalPosition(), {0, 0, 2}), 1e-5f);
    EXPECT_EQ(child->LocalScale(), (Vector3{0.5f, 0.5f, 0.5f}));
    EXPECT_THROW(parent.SetParent(child), ArgumentError);

    const auto passing = SceneObject::Create("passing");
    Scenes::KeepAcrossLoads(child->GetSceneObject());
    Scenes::Unload(Scenes::Active());
    EXPECT_TRUE(child);
    EXPECT_FALSE(passing);
}

TEST_F(Scenery, TheTreeVersionCountsWhatLookUpsBelowDependOn)
{
    using Change = void (*)(SceneObject& below);
    const std::pair<const char*, Change> changes[] = {
        {"renamed", [](SceneObject& below) { below.SetName("Renamed"); }},
        {"child added", [](SceneObject& below) { SceneObject::Create("Child", below.GetTransform()); }},
        {"child destroyed",
         [](SceneObject& below) { DestroyImmediate(below.GetTransform().GetChild(0).GetSceneObject()); }},
        {"moved away", [](SceneObject& below) { below.GetTransform().SetParent(nullptr); }},
        {"reordered", [](SceneObject& below) { below.GetTransform().SetAsFirstSibling(); }},
        {"component added", [](SceneObject& below) { below.AddComponent<Recorder>(); }},
        {"component destroyed", [](SceneObject& below) { DestroyImmediate(below.GetComponent<Panel>()); }},
        {"copied beside", [](SceneObject& below) { Instantiate(Ref(&below), below.GetTransform().Parent()); }},
    };
    // None of these alters a name, a place in the tree or a list of components, so what was looked
    // up before still holds.
    const std::pair<const char*, Change> others[] = {
        {"deactivated", [](SceneObject& below) { below.SetActive(false); }},
        {"moved", [](SceneObject& below) { below.GetTransform().SetLocalPosition({1, 2, 3}); }},
        {"tagged", [](SceneObject& below) { (below.SetTag("Tag"), below.SetLayer(3)); }},
        {"disabled", [](SceneObject& below) { below.GetComponent<Panel>()->SetEnabled(false); }},
    };
    // Builds a new tree for each change and tells whether root's version moved, though the change
    // is made two levels down. First stands ahead of Below so that reordering has an effect, and
    // Panel and Child are there to be destroyed. Aside is a tree of its own, whose version must
    // stay.
    const auto counts = [](Change change) {
        const Ref<SceneObject> root = SceneObject::Create("Root");
        const Ref<SceneObject> aside = SceneObject::Create("Aside");
        const Ref<SceneObject> middle = SceneObject::Create("Middle", root->GetTransform());
        SceneObject::Create("First", middle->GetTransform());
        const Ref<SceneObject> below = SceneObject::Create("Below", middle->GetTransform());
        below->AddComponent<Panel>();
        SceneObject::Create("Child", below->GetTransform());
        const uint64_t before = root->TreeVersion();
        const uint64_t asideBefore = aside->TreeVersion();
        change(*below);
        EXPECT_EQ(aside->TreeVersion(), asideBefore);
        return root->TreeVersion() != before;
    };
    for (const auto& [name, change] : changes)
        EXPECT_TRUE(counts(change)) << name;
    for (const auto& [name, change] : others)
        EXPECT_FALSE(counts(change)) << name;
}

/// The product of the poses from the root down, made afresh.
Matrix4 ChainProduct(const Transform& transform)
{
    const Ref<Transform> parent = transform.Parent();
    return parent ? ChainProduct(*parent) * transform.LocalToParent() : transform.LocalToParent();
}

TEST_F(Scenery, AWorldMatrixFollowsEveryChangeUpItsChain)
{
    using Change = void (*)(Transform& root, Transform& middle, Transform& leaf);
    const std::pair<const char*, Change> changes[] = {
        {"root moved", [](Transform& root, Transform&, Transform&) { root.SetLocalPosition({4, 0, -2}); }},
        {"middle turned", [](Transform&, Transform& middle, Transform&) { middle.SetLocalEulerAngles({0, 30, 10}); }},
        {"leaf stretched", [](Transform&, Transform&, Transform& leaf) { leaf.SetLocalScale({2, 1, -1}); }},
        // The leaf is anchored to the middle's upper corner, which moves as the middle grows.
        {"anchor moved",
         [](Transform&, Transform& middle, Transform&) { RectTransform::Of(middle).SetSizeDelta({40, 20}); }},
        {"reparented", [](Transform& root, Transform&, Transform& leaf) { leaf.SetParent(root, false); }},
    };
    for (const auto& [name, change] : changes) {
        const Ref<SceneObject> root = SceneObject::Create("Root");
        root->GetTransform().SetLocalScale({1, 2, 1});
        const Ref<SceneObject> middle = SceneObject::Create("Middle", root->GetTransform());
        middle->GetTransform().SetLocalPosition({0, 1, 3});
        RectTransform::Of(*middle).SetSizeDelta({10, 10});
        const Ref<SceneObject> leaf = SceneObject::Create("Leaf", middle->GetTransform());
        RectTransform& leafRect = RectTransform::Of(*leaf);
        leafRect.SetAnchors({1, 1}, {1, 1});
        leafRect.SetAnchoredPosition({1, -1});
        // Read before the change, so that a matrix kept from here would show up as stale
        // afterwards.
        const Matrix4 before = leaf->GetTransform().LocalToWorld();
        EXPECT_EQ(before, ChainProduct(leaf->GetTransform())) << name;

        change(root->GetTransform(), middle->GetTransform(), leaf->GetTransform());
        EXPECT_NE(leaf->GetTransform().LocalToWorld(), before) << name;
        EXPECT_EQ(leaf->GetTransform().LocalToWorld(), ChainProduct(leaf->GetTransform())) << name;
    }
}

/// Does something at random from every hook, and checks that its hooks come in pairs.
class Chaos final : public Component {
public:
    // A copy has to begin with m_isOn false, or its first OnEnable would fail the check in Switch.
    // Describing that field for copying would break this.
    static void Describe(TypeBuilder<Chaos>& type) { type.NoMembers(); }

    static inline std::vector<Ref<Chaos>> all;
    static inline Event<> shaken;
    // The actions left for this frame. Act spends one before acting and Sometimes stops at zero,
    // which ends the recursion through the hooks.
    static inline int budget = 0;
    static inline int standing = 0;

    // Runs one random action. Hooks set off by it may call Act again and reshape the list
    // meanwhile, so a and b refer to the components and not to places in the list. Both picks may
    // give the same one.
    static void Act()
    {
        Random& random = SharedRandom();
        std::erase_if(all, [](const Ref<Chaos>& chaos) { return !chaos; });
        // With fewer than three live components a new one is spawned without a parent. With a
        // budget of 1 the decrement leaves 0, and Spawn then does nothing.
        if (budget <= 0 || (budget--, all.size() < 3))
            return Spawn(nullptr);
        Chaos& a = *random.Pick(all);
        Chaos& b = *random.Pick(all);
        try {
            ActOn(a, b, random.Range(0, 14));
        } catch (const ArgumentError&) {         // A cycle of parents.
        } catch (const InvalidOperationError&) { // Adding to what is being destroyed.
        }
    }

private:
    static void Spawn(const Ref<Transform>& parent)
    {
        // The cap of 40 binds spawning alone: copies made by Instantiate can go past it.
        if (budget <= 0 || all.size() >= 40)
            return;
        if (const auto object = SceneObject::Create("chaos", parent)) // Its parent's hook may destroy it.
            object->AddComponent<Chaos>();
    }

    static void ActOn(Chaos& a, Chaos& b, int action)
    {
        // clang-format off
        switch (action) {
        case 0: case 1: return Spawn(action ? Ref(&a.GetTransform()) : nullptr);
        case 2: return a.GetTransform().SetParent(b.GetTransform());
        case 3: return a.GetSceneObject().SetActive(!a.GetSceneObject().IsActiveSelf());
        case 4: return a.SetEnabled(!a.IsEnabled());
        case 5: return Destroy(a.GetSceneObject(), 0.02f);
        case 6: return DestroyImmediate(a.GetSceneObject());
        case 7: return DestroyImmediate(a);
        case 8: return shaken += {&a, &Chaos::Sometimes};
        case 9: return shaken();
        // Guarded because starting a routine on an inactive object logs an error. The body is b's
        // while the routine is started on a, so either may be destroyed while it waits.
        case 10: if (a.IsActiveAndEnabled()) a.m_routine = a.StartRoutine(b.Wander(2)); return;
        case 11: return a.m_routine.Stop();
        case 12: return Animate(a.GetSceneObject());
        // Only trees of fewer than four transforms are copied, as repeated copying could otherwise
        // keep doubling a tree.
        default: if (a.GetComponentsInChildren<Transform>(true).size() < 4) Instantiate(Ref(&a), b.GetTransform());
        }
        // clang-format on
    }

    /// Switches what lies below, so that the hooks run while the animator poses.
    static void Animate(SceneObject& object)
    {
        if (object.GetComponent<Animator>())
            return;
        // The paths name a child and a grandchild as Spawn names them. In a loop of 0.1 seconds
        // the child goes inactive at 0.05, while the grandchild's Chaos is disabled at 0 and
        // enabled at 0.03.
        FieldReader reader;
        ReadFields(Json::Parse(R"({"graph": {"states": [{"loop": true, "length": 0.1, "curves": [
            {"path": "chaos", "field": "active", "keys": [[0, true], [0.05, false]]},
            {"path": "chaos/chaos", "component": "Chaos", "field": "enabled", "keys": [[0, false], [0.03, true]]},
            {"path": "chaos", "field": "scale", "keys": [[0, 1], [0.1, 2]]}]}]}})"),
                   TypeOf<Animator>(), object.AddComponent<Animator>().Get(), reader);
    }

    Routine Wander(int depth)
    {
        Sometimes();
        co_await NextFrame();
        if (depth > 0)
            co_await Wander(depth - 1);
        // The condition itself may change the scene, this object included, each time it is asked.
        co_await WaitUntil([this] { return (Sometimes(), SharedRandom().Range(0, 2) == 0); });
        Sometimes();
        // If a and b were the same component, m_routine can be this very routine, which then waits
        // on itself.
        co_await m_routine;
    }

    void Sometimes()
    {
        if (budget > 0 && SharedRandom().Range(0, 3) == 0)
            Act();
    }

    void OnAwake() override { (all.emplace_back(this), ++standing, Sometimes()); }
    void OnStart() override { Sometimes(); }
    void OnParentChanged() override { Sometimes(); }
    void OnChildrenChanged() override { Sometimes(); }
    void OnEnable() override { Switch(true); }
    void OnDisable() override { Switch(false); }

    void OnUpdate() override
    {
        EXPECT_TRUE(m_isOn && IsActiveAndEnabled());
        Sometimes();
    }

    void OnDestroy() override
    {
        EXPECT_FALSE(m_isOn);
        --standing;
        Sometimes();
    }

    void Switch(bool isOn)
    {
        // The old state must differ from the new, so two enables or two disables in a row fail. It
        // is stored before Sometimes, whose actions may switch this component again.
        EXPECT_NE(std::exchange(m_isOn, isOn), isOn);
        Sometimes();
    }

    RoutineHandle m_routine;
    bool m_isOn = false;
};

TEST_F(Scenery, SurvivesRandomChangesFromInsideEveryCallback)
{
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        // The random choices follow from the seed, and the trace names it, so a failure can be
        // repeated from that seed.
        SharedRandom().Seed(seed);
        for (int frame = 0; frame < 150; ++frame) {
            Chaos::budget = 40;
            for (int i = 0; i < 4; ++i)
                Chaos::Act();
            RunFrames();
        }
        RestartEngine();
        EXPECT_EQ(Chaos::standing, 0);
    }
    // Errors with these words are expected, and their number depends on the random actions, so
    // they are taken without checking the count.
    TakeErrors("is being destroyed");
}

} // namespace
} // namespace Engine

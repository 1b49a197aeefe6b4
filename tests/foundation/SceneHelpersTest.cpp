/*
 * Drives a prefab pool and a singleton component through live scene objects. Pooled cards write
 * their callbacks into a string, so a test can check which copy the pool hands out and also at
 * what point the pool called it. The singleton tests count log entries and use an inactive object
 * to control the order in which components wake.
 */
#include "engine/reflect/TypeBuilder.h"
#include "foundation/tarrow/scene/PrefabPool.h"
#include "foundation/tarrow/scene/SingletonBehavior.h"
#include "tests/support/EngineTest.h"

namespace Tarrow {
namespace {

struct PooledCard : Component, IPoolable {
    static void Describe(TypeBuilder<PooledCard>& type) { type.NoMembers(); }
    // The word records the state at the moment of the call, so "out back out " proves that a copy
    // is activated before OnPoolInstantiate and deactivated after OnPoolDestroy.
    void OnPoolInstantiate() override { calls += IsActiveAndEnabled() ? "out " : "inactive "; }
    void OnPoolDestroy() override { calls += IsActiveAndEnabled() ? "back " : "inactive "; }

    std::string calls;
};

class PrefabPoolTest : public EngineTest {
protected:
    // Must be declared before the pool, which takes it as it is built.
    Ref<Transform> parking = SceneObject::Create("Parking")->GetTransform();
    Ref<PooledCard> card = SceneObject::CreateTemplate("Card")->AddComponent<PooledCard>();
    PrefabPool pool{parking};
};

TEST_F(PrefabPoolTest, ReusesEachTemplatesCopiesOldestFirst)
{
    const Ref<Transform> hand = SceneObject::Create("Hand")->GetTransform();
    hand->SetPosition({5, 0, 0});
    const auto first = pool.Instantiate(card);
    const auto second = pool.Instantiate(card, hand, false);
    EXPECT_EQ(second->GetTransform().Position(), hand->Position());
    // Returned before the first copy, so it is the oldest parked one and the one expected at the
    // next request for this card.
    pool.Destroy(second);
    pool.Destroy(first);
    EXPECT_EQ(first->GetTransform().Parent(), parking);
    EXPECT_FALSE(first->IsActiveAndEnabled());

    EXPECT_NE(pool.Instantiate(SceneObject::CreateTemplate("Other")->AddComponent<PooledCard>()), second);
    EXPECT_EQ(pool.Instantiate(card, {1, 2, 3}, {}, hand), second);
    // World x 1 under a parent at x 5 gives a local x of 1 - 5 = -4.
    EXPECT_EQ(second->GetTransform().LocalPosition(), (Vector3{-4, 2, 3}));
    EXPECT_EQ(second->calls, "out back out ");
    EXPECT_EQ(pool.ObjectCount(), 3);
}

TEST_F(PrefabPoolTest, PreloadedCopiesWaitUntouched)
{
    pool.PreloadObjects(card, 2);
    const auto parked = parking->GetComponentsInChildren<PooledCard>(true);
    ASSERT_EQ(parked.size(), 2);
    EXPECT_THROW(pool.Destroy(parked[0]), InvalidOperationError);
    // Done behind the pool's back: it has to pass over the dead copy, and the count below still
    // includes it.
    DestroyImmediate(parked[0]->GetSceneObject());

    EXPECT_EQ(pool.Instantiate(card), parked[1]);
    EXPECT_EQ(parked[1]->calls, "out ");
    EXPECT_EQ(pool.ObjectCount(), 2);
}

struct Lone : SingletonBehavior<Lone> {};

struct EarlyUser : Component {
    void OnAwake() override { Lone::Instance(); }
};

using SingletonTest = EngineTest;

TEST_F(SingletonTest, IsMadeOnDemandAndRefusesASecond)
{
    const Ref<Lone> first = Lone::Instance();
    DestroyImmediate(SceneObject::Create("Second")->AddComponent<Lone>());

    EXPECT_EQ(first, &Lone::Instance());
    EXPECT_EQ(TakeLog(LogLevel::Info, "creating a new one"), 1);
    EXPECT_EQ(TakeErrors("already exists"), 1);
    DestroyImmediate(first);
    EXPECT_FALSE(Lone::HasInstance());
}

TEST_F(SingletonTest, FoundBeforeItWokeIsNotItsOwnDuplicate)
{
    const auto object = SceneObject::Create("Both");
    // Holds back OnAwake until both components are there, so that activation wakes EarlyUser first
    // and it asks for Lone before Lone has woken.
    object->SetActive(false);
    object->AddComponent<EarlyUser>();
    const auto lone = object->AddComponent<Lone>();
    object->SetActive(true);

    EXPECT_EQ(lone, &Lone::Instance());
}

} // namespace
} // namespace Tarrow

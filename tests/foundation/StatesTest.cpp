/*
 * Checks a state machine, both as a component run by frames and on its own, and a stack of UI
 * panels. States and panels write their callbacks into strings, so one comparison covers which
 * calls came, in what order and in what condition. The remaining checks cover lookup by type,
 * ownership of panels and the errors for wrong use.
 */
#include "engine/scene/SceneObject.h"
#include "foundation/tarrow/states/StateMachineBehavior.h"
#include "foundation/tarrow/states/UIStack.h"
#include "tests/support/EngineTest.h"

namespace Tarrow {
namespace {

using testing::EndsWith;
using testing::ThrowsMessage;
using StatesTest = EngineTest;

// The letter makes a separate type of each instantiation, which matters because the machine finds
// its states by type.
template <char Letter>
struct Step : State {
    explicit Step(std::string& log)
        : calls(log)
    {
    }
    void Enter() override { calls += {'+', Letter}; }
    void Tick() override { calls += Letter; }
    void Exit() override { calls += {'-', Letter}; }

    std::string& calls;
};

TEST_F(StatesTest, FirstSatisfiedLinkIsFollowedAndTheNewStateTicksAtOnce)
{
    std::string calls;
    const auto machine = SceneObject::Create("Machine")->AddComponent<StateMachineBehavior>();
    const auto a = std::make_shared<Step<'a'>>(calls);
    const auto b = std::make_shared<Step<'b'>>(calls);
    a->AddStateLink(a, [] { return false; });
    a->AddStateLink(b, [] { return true; });
    a->AddStateLink(a, []() -> bool { throw Error("asked"); });
    machine->AddState(a);
    RunFrames();

    machine->SetState<Step<'a'>>();
    machine->SetState<Step<'a'>>();
    RunFrames();
    machine->RevertToPrevState();

    // The first SetState gives "+a" and the second nothing, as the state is already current. The
    // frame follows the second link with "-a+b" and ticks the new state in the same frame, "b",
    // without asking the third link. The revert adds "-b+a".
    EXPECT_EQ(calls, "+a-a+bb-b+a");
    EXPECT_EQ(machine->PreviousState(), b);
}

TEST_F(StatesTest, StatesAreKnownByTheTypeTheyWereAddedWith)
{
    std::string calls;
    StateMachine machine;
    const auto a = std::make_shared<Step<'a'>>(calls);
    machine.AddState<State>(a);
    EXPECT_THROW(machine.AddState<State>(a), ArgumentError);
    EXPECT_THROW(machine.GetState<Step<'a'>>(), KeyNotFoundError);

    machine.SetState<State>();
    // Takes the state out of the lookup and leaves it without a machine, yet it stays the current
    // state and there is still nothing to revert to.
    machine.RemoveState<State>();
    EXPECT_THAT([&] { machine.SetState<State>(); }, ThrowsMessage<KeyNotFoundError>(EndsWith("'Tarrow.State.'")));
    EXPECT_THROW(machine.RevertToPrevState(), InvalidOperationError);
    EXPECT_EQ(machine.CurrentState(), a);
    EXPECT_FALSE(a->StateMachine);
}

struct Panel : IUIPanel {
    bool IsActive() const override { return isActive; }
    void SetIsActive(bool value) override { isActive = value; }
    void OnPush(bool doTransition) override { Note("push", doTransition); }
    void OnPop(bool doTransition) override { Note("pop", doTransition); }
    void OnShow(bool doTransition) override { Note("show", doTransition); }
    void OnHide(bool doTransition) override { Note("hide", doTransition); }
    void Note(const char* call, bool moves)
    {
        // The sign is the active flag at the time of the call, so "-hide" shows that the panel was
        // switched off before OnHide; "~" marks a transition.
        calls += fmt::format("{}{}{} ", isActive ? '+' : '-', call, moves ? "~" : "");
    }

    bool isActive = false;
    std::string calls;
};

TEST_F(StatesTest, UIStackTellsPanelsTheirPlaceAndTransition)
{
    UIStack stack;
    const auto a = std::make_shared<Panel>();
    const auto b = std::make_shared<Panel>();
    stack.Push(a);
    // Outro animates the panel that leaves: a hides with a transition and b arrives without.
    // Intro, in the pop below, animates a as it returns and not b.
    stack.Push(b, UIStack::Transition::Outro);
    EXPECT_EQ(stack.Pop(UIStack::Transition::Intro), b);
    // Makes no callbacks, so the log of a ends with its show.
    stack.Clear();

    EXPECT_EQ(a->calls, "+push~ -hide~ +show~ ");
    EXPECT_EQ(b->calls, "+push -pop ");
    EXPECT_THROW(stack.Pop(), InvalidOperationError);
}

TEST_F(StatesTest, UIStackKeepsAPanelThatOnlyItHolds)
{
    UIStack stack;
    std::weak_ptr<Panel> watch;
    {
        const auto panel = std::make_shared<Panel>();
        watch = panel;
        stack.Push(panel);
        // One panel may be stacked twice. It is hidden as the old top, then pushed as the new one,
        // and the pop shows it again as the entry below.
        stack.Push(panel);
    }
    ASSERT_FALSE(watch.expired());
    EXPECT_TRUE(stack.Contains(watch.lock().get()));

    const std::shared_ptr<IUIPanel> popped = stack.Pop();
    EXPECT_EQ(popped, watch.lock());
    EXPECT_EQ(watch.lock()->calls, "+push~ -hide~ +push~ -pop~ +show~ ");
    stack.Clear();
    EXPECT_FALSE(stack.Contains(popped.get()));
}

} // namespace
} // namespace Tarrow

/*
 * Checks how signal buses pick listeners, order their calls and cope with lists that change during
 * a fire. Small listeners append letters to a shared text, so one string shows who was called and
 * in what order: the latest added comes first, and a bus's own listeners come before its parent's.
 * The later tests build buses by hand, without a container, and the last one plays random steps
 * against a model that predicts each call.
 */
#include "engine/runtime/Time.h"
#include "tests/support/SignalTest.h"

#include <random>
#include <ranges>

namespace Tavro {
namespace {

struct Ping {
    int number = 0;
};
struct Pong {};
// A generic signal that is left undeclared, so that the error text has to spell out a type with
// its argument.
template <class T>
struct Echo {};

/// Appends its letter to a text for each Ping.
struct Ear : ISignalListener<Ping> {
    // Keeps a reference to the text, which must therefore outlive the ear.
    Ear(std::string& heard, char letter)
        : onPing([&heard, letter] { heard += letter; })
    {
    }
    explicit Ear(std::function<void()> onPing)
        : onPing(std::move(onPing))
    {
    }
    void OnSignalFired(const Ping&) override { onPing(); }

    std::function<void()> onPing;
};

struct EarComponent final : Component, Ear {
    using Ear::Ear;
};

// Hears three signals. Its own OnSignalFired overloads would hide the one for Ping, so that one is
// brought back with a using line.
struct Ears final : Ear, ISignalListener<Pong>, ISignalListener<Echo<Pong>> {
    using Ear::Ear;
    using Ear::OnSignalFired;
    void OnSignalFired(const Pong&) override { onPing(); }
    void OnSignalFired(const Echo<Pong>&) override { onPing(); }
};

class SignalBusTest : public SignalTest {
protected:
    std::string Hear(Container& container)
    {
        // Cleared first, so the result holds the letters of this fire alone.
        m_heard.clear();
        container.Resolve<SignalBus>()->Fire<Ping>();
        return m_heard;
    }

    std::string m_heard;
};

TEST_F(SignalBusTest, ListenersSitOnTheNearestDeclaringBusAndFiresClimb)
{
    // The ears are added in the order a, c, b and called from the last back. If the child declares
    // nothing, all three sit on the root: "bca". If it declares Ping, c sits on the child and is
    // called before the fire climbs to b and a: "cba". With PreventParentDispatch the climb stops
    // after "c".
    const struct {
        std::optional<SignalOptions> childDeclares;
        const char* fromChild;
        const char* fromRoot;
    } cases[] = {
        {std::nullopt, "bca", "bca"},
        {SignalOptions::None, "cba", "ba"},
        {SignalOptions::PreventParentDispatch, "c", "ba"},
    };
    DeclareSignal<Ping>(GetContainer());
    for (const auto& [childDeclares, fromChild, fromRoot] : cases) {
        Container child(&GetContainer());
        if (childDeclares)
            DeclareSignal<Ping>(child, *childDeclares);
        Container grandchild(&child);
        const auto a = GetContainer().Make<Ear>(m_heard, 'a');
        const auto c = grandchild.Make<Ear>(m_heard, 'c');
        const auto b = GetContainer().Make<Ear>(m_heard, 'b');

        EXPECT_EQ(Hear(grandchild), fromChild);
        EXPECT_EQ(Hear(GetContainer()), fromRoot);
        // Asked of the grandchild's bus although b sits on the root, so a removal has to climb as
        // a fire does.
        grandchild.Resolve<SignalBus>()->RemoveListener<Ping>(*b);
        EXPECT_THAT(Hear(GetContainer()), testing::Not(testing::HasSubstr("b")));
    }
}

TEST_F(SignalBusTest, AnUndeclaredSignalIsReportedAndTheOthersAreStillHeard)
{
    DeclareSignals<Ping, Pong>(GetContainer());
    const auto ears = GetContainer().Make<Ears>(m_heard, 'e');
    EXPECT_EQ(
        TakeErrors("Error adding signal listener 'Tavro.Ears': Signal type 'Echo<Tavro.Pong>' not declared. The "
                   "signal must first be declared in an installer via `Container.DeclareSignal<Echo<Tavro.Pong>>`"),
        1);

    // The first round adds one letter for Ping and one for Pong, none for the undeclared signal.
    // The text is not cleared, so the same "ee" after the second round shows that the removal
    // silenced both.
    for (int round = 0; round < 2; ++round) {
        Bus().Fire<Ping>();
        Bus().Fire<Pong>();
        Bus().Fire<Echo<Pong>>();
        EXPECT_EQ(m_heard, "ee");
        Bus().RemoveAllListeners(*ears, TypeOf<Ears>());
    }
}

TEST_F(SignalBusTest, AListenerThatThrowsIsLoggedAndStays)
{
    Declare<Ping>();
    GetContainer().Create<Ear>([] { throw ArgumentError("No"); }); // The last to be called.
    const auto& pings = Record<Ping>();
    GetContainer().Create<Ear>([] { throw ArgumentError("No"); });
    Bus().Fire(Ping{7});
    Bus().Fire<Ping>();

    // Two throwing ears times two fires. Four errors mean that neither was dropped after its first
    // throw, and the recorder between them still heard both fires.
    EXPECT_EQ(
        TakeErrors("Encountered exception while firing signal '<color=cyan>Ping</color>': Engine.ArgumentError: No"),
        4);
    ASSERT_EQ(pings.size(), 2u);
    EXPECT_EQ(pings[0].number, 7);
}

TEST_F(SignalBusTest, DisposalUnsubscribesPlainObjectsButNotComponentsThatLiveOn)
{
    DeclareSignal<Ping>(GetContainer());
    Container child(&GetContainer());
    child.Start();
    const auto shared = GetContainer().Make<Ear>(m_heard, 's');
    // Injecting subscribes the same ear a second time, now on behalf of the child; hence the two
    // letters s below.
    child.Inject(*shared);
    const auto plain = child.Make<Ear>(m_heard, 'p');
    child.AddComponent<EarComponent>(*SceneObject::Create("Ear"), m_heard, 'c');
    EXPECT_EQ(Hear(GetContainer()), "cpss");

    child.Dispose();
    // The child's disposal takes p and the subscription made by its Inject. The root's own s
    // stays, and so does c, whose scene object was not destroyed.
    EXPECT_EQ(Hear(GetContainer()), "cs");
}

TEST_F(ContainerTest, TheBusSweepsDeadListenersOnTheUnscaledClock)
{
    SignalBusInstaller::SetStaleSignalFlushPeriodSeconds(2);
    GetContainer().Install<SignalBusInstaller>();
    DeclareSignal<Ping>(GetContainer());
    const auto live = CreateComponent<EarComponent>([] {});
    DestroyImmediate(CreateComponent<EarComponent>([] {})->GetSceneObject());
    // Reads the list afresh at each call, since sweeps and fires change it.
    const auto listeners = [] { return Resolve<SignalBus>()->Listeners().at(&SignalType::Of<Ping>()); };

    // With game time stopped, only unscaled time can bring the sweep: it is still due after 1.9
    // seconds and done after 2.1, for a period of 2. Until then the destroyed ear stays in the
    // list as null.
    Time::SetScale(0);
    RunSeconds(1.9);
    EXPECT_THAT(listeners(), testing::ElementsAre(live, nullptr));
    RunSeconds(0.2);
    EXPECT_THAT(listeners(), testing::ElementsAre(live));

    DestroyImmediate(CreateComponent<EarComponent>([] {})->GetSceneObject());
    Resolve<SignalBus>()->Fire<Ping>(); // A fire drops what it meets dead.
    EXPECT_THAT(listeners(), testing::ElementsAre(live));
}

TEST_F(SignalBusTest, AListThatGrowsDuringAFireIsWalkedToItsEnd)
{
    SignalBus bus(nullptr, {}, 0);
    bus.AddSignalDeclaration<Ping>();
    std::string heard;
    // Held by pointer, so the ears keep their addresses while this vector grows.
    std::vector<std::unique_ptr<Ear>> added;
    Ear a(heard, 'a');
    bool first = true;
    Ear b([&] {
        heard += 'b';
        if (!std::exchange(first, false)) // Enough new ears to move the list, then a removal below the walk.
            return;
        for (int ear = 0; ear < 8; ++ear)
            bus.AddListener(*added.emplace_back(std::make_unique<Ear>(heard, 'n')));
        bus.RemoveListener(a);
        bus.Fire<Ping>();
    });
    Ear c(heard, 'c');
    for (Ear* ear : {&a, &b, &c})
        bus.AddListener(*ear);

    bus.Fire<Ping>();
    // The outer fire calls c and b. Inside b, eight ears are added, a is removed and a nested fire
    // calls the eight, c and b. Back in the outer walk nothing is left below b, and the new ears
    // are not called again.
    EXPECT_EQ(heard, "cbnnnnnnnncb");
    heard.clear();
    bus.Fire<Ping>();
    EXPECT_EQ(heard, "nnnnnnnncb");
    EXPECT_EQ(bus.Listeners().at(&SignalType::Of<Ping>()).size(), 10u);
}

/// Plays random steps on two chained buses, also from inside calls, and follows them with plain lists.
class BusModel {
public:
    explicit BusModel(unsigned seed)
        : m_random(seed)
    {
        m_root.AddSignalDeclaration<Ping>();
        m_child.AddSignalDeclaration<Ping>();
        for (size_t ear = 0; ear < m_ears.size(); ++ear)
            Replace(ear);
    }

    // One random change or fire, applied to the model before the bus so that calls made from
    // inside the bus meet an up-to-date model. A tick changes nothing in the model: sweeping must
    // not alter who is heard.
    void Step()
    {
        const size_t ear = m_random() % m_ears.size();
        const size_t level = m_random() % 2;
        switch (m_random() % 8) {
        case 0:
            Forget(ear, 0);
            return Replace(ear);
        case 1:
            Forget(ear, level);
            return BusAt(level).RemoveListener(*m_ears[ear]);
        case 2:
            return BusAt(level).Tick();
        case 3:
        case 4:
            return Fire(level);
        default:
            m_entries[level].push_back({++m_lastId, ear});
            return BusAt(level).AddListener(*m_ears[ear]);
        }
    }

    int Calls() const { return m_calls; }

private:
    struct Entry {
        // Grows with each addition on either level, so each list stays sorted by it and a walk can
        // tell older entries from newer ones.
        int id;
        size_t ear;
    };
    /// A fire under way: on this level it has yet to call the entries below this id.
    struct Walk {
        size_t level;
        int below;
    };

    SignalBus& BusAt(size_t level) { return level == 0 ? m_child : m_root; }

    void Replace(size_t ear)
    {
        // A step can run inside a call, so the old ear may be the one whose function is still
        // running; it goes to Retire instead of being destroyed here. In the constructor it is
        // null.
        Retire(std::exchange(m_ears[ear], std::make_unique<Ear>([this, ear] { OnCalled(ear); })));
    }

    // Drops the ear's entries on this level and those above, as a removal on a bus reaches its
    // parents too.
    void Forget(size_t ear, size_t level)
    {
        for (; level < m_entries.size(); ++level)
            std::erase_if(m_entries[level], [ear](const Entry& entry) { return entry.ear == ear; });
    }

    void Fire(size_t level)
    {
        // One above the last id, so the entries present now are all to be called and those added
        // to this level later are not.
        m_walks.push_back({level, m_lastId + 1});
        BusAt(level).Fire<Ping>();
        EXPECT_EQ(NextCalled(), std::nullopt) << "a listener was skipped";
        m_walks.pop_back();
    }

    // Predicts the next call of the innermost fire: the newest entry below the walk's mark, else
    // the same on the next level. The mark is renewed on the way up, so an entry added to the root
    // while the child is still being walked does count. With the last id at 5 the child's mark is
    // 6; if entry 6 joins the root meanwhile, the root's mark is 7 and includes it.
    std::optional<size_t> NextCalled()
    {
        for (Walk& walk = m_walks.back(); walk.level < m_entries.size(); walk = {walk.level + 1, m_lastId + 1}) {
            for (const Entry& entry : std::views::reverse(m_entries[walk.level])) {
                if (entry.id < walk.below) {
                    walk.below = entry.id;
                    return entry.ear;
                }
            }
        }
        return std::nullopt;
    }

    void OnCalled(size_t ear)
    {
        ++m_calls;
        ASSERT_EQ(NextCalled(), ear);
        // Lets fires nest at most three deep, which keeps the recursion bounded.
        while (m_walks.size() < 3 && m_random() % 3 == 0)
            Step();
    }

    std::mt19937 m_random;
    // The child takes the root's address, so the root comes first. The ears are declared after
    // both buses and are destroyed before them.
    SignalBus m_root{nullptr, {}, 0};
    SignalBus m_child{&m_root, {}, 0};
    std::array<std::unique_ptr<Ear>, 6> m_ears;
    std::array<std::vector<Entry>, 2> m_entries;
    std::vector<Walk> m_walks;
    int m_lastId = 0;
    int m_calls = 0;
};

TEST_F(SignalBusTest, FollowsAModelThroughChangesDuringFires)
{
    // Stops at the first seed that fails, and the trace names it, so the run can be repeated.
    for (unsigned seed = 1; seed <= 20 && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        BusModel model(seed);
        for (int step = 0; step < 200; ++step)
            model.Step();
        // Guards against a run that passes because hardly any listener was called.
        EXPECT_GT(model.Calls(), 200);
        RunFrames();
    }
}

} // namespace
} // namespace Tavro

/*
 * Puts a CombatStage into the test's own container and gives the tests short names for its parts
 * and its record builders. A test calls Start, queues records and then calls PlayBack, which runs
 * until the action list and the update queue are both empty. The handles are shared with the
 * stage, so a test can also change its session or playback directly.
 */
#pragma once

#include "tests/combat/scene/CombatStage.h"
#include "tests/support/SignalTest.h"

namespace Tavro {

/// The combat stage in a test's root container.
class CombatSceneFixture : public SignalTest {
protected:
    using State = CombatStage::State;
    using Action = CombatStage::Action;
    using CombatRecordPtr = CombatStage::CombatRecordPtr;

    // The bundles are declared ahead of the stage, so they are open before its constructor runs,
    // and the handles are copied once the stage has resolved them.
    CombatSceneFixture()
        : m_bundles(Sandbox::Authored::OpenAllBundles())
        , m_stage(std::make_unique<CombatStage>(GetContainer()))
        , m_sessions(m_stage->sessions)
        , m_playback(m_stage->playback)
        , m_list(m_stage->list)
        , m_combatants(m_stage->combatants)
    {
    }

    // The body runs before the members are destroyed, so the engine stops while the stage and the
    // bundles still exist.
    ~CombatSceneFixture() override { StopEngine(); }

    static auto Player(const std::string& codename, int32_t health, int32_t armor = 0)
    {
        return CombatStage::Player(codename, health, armor);
    }
    static CombatRecordPtr Message(State state, const std::string& active, int32_t adaHealth = 100,
                                   int32_t npcHealth = 100)
    {
        return CombatStage::Message(state, active, adaHealth, npcHealth);
    }
    static auto Step(const std::string& codename, Action action, int64_t id, int32_t health = 100)
    {
        return CombatStage::Step(codename, action, id, health);
    }
    void Start() { m_stage->Start(); }
    void Queue(CombatRecordPtr record) { m_stage->queue->Enqueue(std::move(record)); }

    /// Runs until the playback is idle; the longest that any timed action ran meanwhile, in seconds.
    float PlayBack(double seconds = 60)
    {
        float longest = 0;
        // Times are sampled on each check, because once the list is empty there is nothing left to
        // read them from.
        const auto idle = [&] {
            for (const Ref<IAction>& action : m_list->Actions())
                longest = std::max(longest, LongestRunning(*action));
            return m_list->Count() == 0 && m_stage->queue->Count() == 0;
        };
        EXPECT_TRUE(RunUntil(idle, seconds));
        return longest;
    }

    // Takes the larger of the action's own time and its inner actions' times: an untimed group
    // holding actions at 0.4 and 1.2 seconds gives 1.2. A stopped action adds 0.
    static float LongestRunning(const IAction& action)
    {
        float longest = 0;
        if (const auto* timed = dynamic_cast<const TimedAction*>(&action); timed && timed->IsRunning())
            longest = timed->ElapsedTime();
        if (const auto* multi = dynamic_cast<const IMultiAction*>(&action)) {
            for (const Ref<IAction>& inner : multi->Actions())
                longest = std::max(longest, LongestRunning(*inner));
        }
        return longest;
    }

    Ref<ICombatant> CombatantOf(bool isNPC) const
    {
        Ref<ICombatant> combatant;
        m_combatants->TryGetCombatant(isNPC, combatant);
        return combatant;
    }

    std::vector<Ref<BundleArchive>> m_bundles;
    std::unique_ptr<CombatStage> m_stage;
    Ref<CombatSessionManager> m_sessions;
    Ref<CombatActionManager> m_playback;
    Ref<CombatActionList> m_list;
    Ref<CombatantsManager> m_combatants;
};

} // namespace Tavro

#pragma once

#include "combat/playback/actions/ActionList.h"
#include "di/Lifecycle.h"

namespace Di {
class Container;
}

namespace Tavro {

/// The combat scene's root list of playback actions, ticked every frame. Each action that is added is injected
/// first, with all the actions inside it, so a nested list must be whole before it is added.
class CombatActionList final : public ITickable {
public:
    static void Describe(TypeBuilder<CombatActionList>& type);

    void Add(ActionPtr action);
    void AddParallel(std::vector<ActionPtr> actions);
    size_t Count() const { return m_actionList.Count(); }
    std::vector<Ref<IAction>> Actions() const { return m_actionList.Actions(); }
    void Tick() override { m_actionList.Tick(); }
    void Clear() { m_actionList.Clear(); }

private:
    void InjectAll(IAction& action);

    Ref<Container> m_container;
    ActionList m_actionList;
};

} // namespace Tavro

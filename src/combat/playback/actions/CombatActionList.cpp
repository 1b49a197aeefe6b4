/*
 * Injects an action's dependencies before it joins the list, so that they are there by the time
 * the list starts it.
 */
#include "combat/playback/actions/CombatActionList.h"

#include "di/Container.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void CombatActionList::Describe(TypeBuilder<CombatActionList>& type)
{
    type.Inject(&CombatActionList::m_container);
}

void CombatActionList::Add(ActionPtr action)
{
    if (!action)
        return;
    InjectAll(*action);
    m_actionList.AddLast(std::move(action));
}

void CombatActionList::AddParallel(std::vector<ActionPtr> actions)
{
    Add(std::make_unique<ParallelAction>(std::move(actions)));
}

void CombatActionList::InjectAll(IAction& action)
{
    m_container->Inject(action);
    // An action that holds others is walked to any depth, so a ParallelAction's children are
    // injected too; empty entries are skipped.
    if (const auto* multi = dynamic_cast<const IMultiAction*>(&action)) {
        for (const Ref<IAction>& inner : multi->Actions()) {
            if (inner)
                InjectAll(*inner);
        }
    }
}

} // namespace Tavro

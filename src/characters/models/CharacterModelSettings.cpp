/*
 * Turns an authored list of states and trigger names into a map for lookup by state. The map is
 * filled by Construct after injection, so a lookup before that finds nothing.
 */
#include "characters/models/CharacterModelSettings.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void AnimationTriggerUI::Describe(TypeBuilder<AnimationTriggerUI>& type)
{
    type.Field<&AnimationTriggerUI::State>().Field<&AnimationTriggerUI::AnimationTriggerName>();
}

void CharacterModelSettings::Describe(TypeBuilder<CharacterModelSettings>& type)
{
    type.Field<&CharacterModelSettings::m_animationUITriggers>().AfterInject(&CharacterModelSettings::Construct);
}

void CharacterModelSettings::Construct()
{
    // Emptied first, so that a repeated run keeps no state that has left the list.
    m_cachedUITriggers.clear();
    for (const AnimationTriggerUI& entry : m_animationUITriggers)
        m_cachedUITriggers[int32_t(entry.State)] = entry.AnimationTriggerName;
}

bool CharacterModelSettings::TryGetUITriggerName(CharacterModelUIState state, std::string& trigger) const
{
    const std::string* found = m_cachedUITriggers.TryGet(int32_t(state));
    // The output is overwritten even on a miss, so no earlier name survives in it.
    trigger = found ? *found : std::string();
    return found != nullptr;
}

} // namespace Tavro

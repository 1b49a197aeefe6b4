/*
 * Applies a named set of active flags to scene objects, or remembers the name until that is
 * possible. A request made before awake or while the object is inactive is cached, and OnEnable
 * replays it through SetState. The replay relies on OnAwake having run before OnEnable, as
 * otherwise it would only be cached again.
 */
#include "core/scenes/SceneNodeActiveStateChanger.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace Tavro {

void SceneNodeActiveStateChanger::ActiveState::Describe(TypeBuilder<ActiveState>& type)
{
    type.Field<&ActiveState::m_sceneNode>().Field<&ActiveState::m_isActive>();
}

void SceneNodeActiveStateChanger::ActiveState::Apply() const
{
    m_sceneNode->SetActive(m_isActive);
}

void SceneNodeActiveStateChanger::SwitchState::Describe(TypeBuilder<SwitchState>& type)
{
    type.Field<&SwitchState::m_name>().Field<&SwitchState::m_states>();
}

void SceneNodeActiveStateChanger::SwitchState::Apply() const
{
    for (const ActiveState& state : m_states)
        state.Apply();
}

void SceneNodeActiveStateChanger::Describe(TypeBuilder<SceneNodeActiveStateChanger>& type)
{
    type.Field<&SceneNodeActiveStateChanger::m_name>()
        .Field<&SceneNodeActiveStateChanger::m_states>()
        .Method<&SceneNodeActiveStateChanger::SetState>();
}

void SceneNodeActiveStateChanger::SetState(std::string targetStateName)
{
    if (!m_isInitialized || !GetSceneObject().IsActiveInHierarchy()) {
        CacheEarlyStateRequest(std::move(targetStateName));
        return;
    }
    ClearCachedEarlyStateRequest();
    // Searching from the back makes the later of two equal names win: with A, B, A the third entry
    // is applied.
    const auto found = std::ranges::find(m_states.rbegin(), m_states.rend(), targetStateName, &SwitchState::m_name);
    if (found != m_states.rend())
        found->Apply();
}

void SceneNodeActiveStateChanger::CacheEarlyStateRequest(std::string targetStateName)
{
    // An empty name means that nothing is cached, so it must not overwrite a request that is
    // waiting. Otherwise the latest request wins.
    if (!targetStateName.empty())
        m_cachedRequestedStateName = std::move(targetStateName);
}

void SceneNodeActiveStateChanger::ApplyCachedEarlyStateRequest()
{
    // SetState takes its own copy of the name, so it can clear the member before it searches.
    if (HasCachedStateRequest())
        SetState(m_cachedRequestedStateName);
    ClearCachedEarlyStateRequest();
}

} // namespace Tavro

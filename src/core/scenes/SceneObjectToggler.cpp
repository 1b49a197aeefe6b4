/*
 * Sets its object's active flag on awake and again after each finished scene load, by asking the
 * scene manager about the configured scenes.
 */
#include "core/scenes/SceneObjectToggler.h"

#include "core/api/scenes/ISceneManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "signals/SceneSignals.h"

namespace Tavro {

void SceneObjectToggler::Describe(TypeBuilder<SceneObjectToggler>& type)
{
    type.Field<&SceneObjectToggler::m_activeSceneID>().Field<&SceneObjectToggler::m_allActiveSceneIds>().Inject(
        &SceneObjectToggler::m_sceneManager);
}

void SceneObjectToggler::Evaluate()
{
    const auto isActive = [this](SceneID id) { return m_sceneManager->IsSceneActive(id); };
    // An unset m_activeSceneID is None, which SceneManager reports as inactive, so the list then
    // decides alone.
    GetSceneObject().SetActive(isActive(m_activeSceneID) || std::ranges::any_of(m_allActiveSceneIds, isActive));
}

} // namespace Tavro

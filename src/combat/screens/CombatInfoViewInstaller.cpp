/*
 * Binds the toast pool and the toast archive, with the pool's parent taken from an authored
 * rectangle.
 */
#include "combat/screens/CombatInfoViewInstaller.h"

#include "combat/archives/CombatInfoToastAssetArchive.h"
#include "di/Container.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace Tavro {

void CombatInfoViewInstaller::Describe(TypeBuilder<CombatInfoViewInstaller>& type)
{
    type.Field<&CombatInfoViewInstaller::m_infoToastViewParentTransform>()
        .Field<&CombatInfoViewInstaller::m_infoToastArchive>();
}

void CombatInfoViewInstaller::InstallBindings(Container& container)
{
    // Without an authored rectangle both pools are given a null parent.
    const Ref<Transform> parent =
        m_infoToastViewParentTransform ? Ref<Transform>(&m_infoToastViewParentTransform->GetTransform()) : nullptr;
    // The inner prefab pool is reserved for CombatToastViewPool and shares its parent, so other
    // consumers do not receive it from this binding.
    container.Bind<Tarrow::PrefabPool>(parent).OnlyFor<CombatToastViewPool>();
    container.Bind<CombatToastViewPool>(parent).WithInterfaces();
    container.BindInstance(m_infoToastArchive).WithInterfaces().AsOwnClass().Queued();
}

} // namespace Tavro

/*
 * Registers the override types with reflection; both templates are optional, so a scene can
 * replace a moment's content, its guide or both.
 */
#include "ar/moments/ARMomentAssetOverrideArchive.h"

#include "ar/moments/ARMomentController.h"
#include "protocol/armoment/ArMoment.h"

namespace Tavro {

void ARMomentPrefabOverride::Describe(TypeBuilder<ARMomentPrefabOverride>& type)
{
    type.Field<&ARMomentPrefabOverride::ControllerPrefab>(Optional).Field<&ARMomentPrefabOverride::SetupPrefab>(
        Optional);
}

void ARMomentAssetOverrideArchive::Describe(TypeBuilder<ARMomentAssetOverrideArchive>& type)
{
    type.NoMembers();
}

} // namespace Tavro

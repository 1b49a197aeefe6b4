/*
 * Binds every archive in an authored list to the container, under its own class and its
 * interfaces.
 */
#include "assets/archives/IconAssetArchiveInstaller.h"

#include "di/Container.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void IconAssetArchiveInstaller::Describe(TypeBuilder<IconAssetArchiveInstaller>& type)
{
    type.Field<&IconAssetArchiveInstaller::m_iconArchives>();
}

void IconAssetArchiveInstaller::InstallBindings(Container& container)
{
    for (const Ref<Asset>& archive : m_iconArchives) {
        // An empty slot in the authored list is skipped, so the rest still get bound.
        if (archive)
            container.BindInstance(archive).AsOwnClass().WithInterfaces().Eager().Queued();
    }
}

} // namespace Tavro

/*
 * Registers the raid's background character manager with the container, together with a character
 * factory and a tick frequency that are both bound for that manager alone.
 */
#include "raid/RaidInstaller.h"

#include "engine/reflect/TypeBuilder.h"
#include "raid/background/RaidBackgroundCharacterManager.h"
#include "robots/art/CharacterPrefabArchives.h"
#include "robots/models/CharacterFactory.h"

namespace Tavro {

void RaidInstaller::Describe(TypeBuilder<RaidInstaller>& type)
{
    type.Field<&RaidInstaller::m_backgroundCharacterTickFrequencyFrames>(Optional);
}

void RaidInstaller::InstallBindings(Container& container)
{
    container.Bind<RaidBackgroundCharacterManager>().WithInterfaces().AsOwnClass().Eager();
    container.Bind<CharacterFactoryImpl<RaidBackgroundCharacterPrefabArchive>>()
        .As<CharacterFactory>()
        .OnlyFor<RaidBackgroundCharacterManager>();
    // Passes on what the field holds when this runs, which is 30 unless it was set before.
    container.BindValue(m_backgroundCharacterTickFrequencyFrames).OnlyFor<RaidBackgroundCharacterManager>();
}

} // namespace Tavro

#pragma once

#include "di/Installer.h"
#include "engine/scene/Transform.h"

namespace Tavro {

class LocalStoryNPC;
class MapCharacter;
class MapRegionDecoratorObject;
class MapEnemyPatrolsManager;
class MapVivurManager;
class VivurLocations;

/// Binds what stands and walks on the map's regions: the enemies standing in them and their models, the walking
/// patrols and vivurs with their models, the characters of local stories and the regions' decorations.
class MapCharactersInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<MapCharactersInstaller>& type);

    void InstallBindings(Container& container) override;

private:
    void BindDecorators(Container& container);

    /// No enemy stands on a map authored without one.
    Ref<MapCharacter> m_mapCharacterPrefab;
    Ref<Engine::Transform> m_characterParentTransform;
    Ref<Engine::Transform> m_patrolParentTransform;
    /// The regions where vivurs appear; none are known without it.
    Ref<VivurLocations> m_vivurLocations;
    /// The template of the titans on the map, made anew for it.
    Ref<MapVivurManager> m_mapVivurManager;
    /// The template of the walking patrols, which a tapped patrol is looked up in, made anew for the map.
    Ref<MapEnemyPatrolsManager> m_mapPatrolsManager;
    /// The character of a region's local story; no story stands on the map without one.
    Ref<LocalStoryNPC> m_localStoryNPCPrefab;
    /// The deposit on regions that raids may come to; no decorations without it.
    Ref<MapRegionDecoratorObject> m_decoratorPrefab;
    Ref<Engine::Transform> m_decoratorParentTransform;
};

} // namespace Tavro

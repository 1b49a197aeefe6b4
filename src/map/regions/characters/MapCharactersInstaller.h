#pragma once

#include "di/Installer.h"
#include "engine/scene/Transform.h"

namespace Tavro {

class MapCharacter;
class VivurLocations;

/// Binds what stands and walks on the map's regions: the enemies standing in them and their models, and the
/// walking patrols and vivurs with their models.
class MapCharactersInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<MapCharactersInstaller>& type);

    void InstallBindings(Container& container) override;

private:
    /// No enemy stands on a map authored without one.
    Ref<MapCharacter> m_mapCharacterPrefab;
    Ref<Engine::Transform> m_characterParentTransform;
    Ref<Engine::Transform> m_patrolParentTransform;
    /// The regions where vivurs appear; none are known without it.
    Ref<VivurLocations> m_vivurLocations;
};

} // namespace Tavro

/*
 * Puts the sky in place and feeds the shaders a position. The loader fetches one material by its
 * type and stores it in the global render settings, while a separate component switches a sky
 * object on and off as the game state changes. The position component works alone, on every
 * update.
 */
#include "map/visuals/Skybox.h"

#include "engine/base/Log.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Tavro {

void SkyboxAssetArchive::Describe(TypeBuilder<SkyboxAssetArchive>& type)
{
    type.NoMembers();
}

void SkyboxLoader::Describe(TypeBuilder<SkyboxLoader>& type)
{
    type.Field<&SkyboxLoader::m_skyboxType>(Optional).Inject(&SkyboxLoader::m_assetArchive);
}

Task<> SkyboxLoader::LoadSkybox()
{
    // The material arrives later, so until then the render settings keep the sky they had. They
    // also keep it after a failed load.
    const Ref<Material> material = co_await m_assetArchive->GetAsync(m_skyboxType);
    if (!material) {
        LogError("Error loading map skybox");
        co_return;
    }
    RenderSettings::Current().skybox = material;
}

void MapSkyboxEnableComponent::Describe(TypeBuilder<MapSkyboxEnableComponent>& type)
{
    type.Field<&MapSkyboxEnableComponent::m_skybox>(Optional);
}

void MapSkyboxEnableComponent::OnStart()
{
    // Shown at start without asking for the game state; only a later change to another state hides
    // it.
    SetShown(true);
}

// Only the plain map state counts: a combined state, or the first map, is not the map.
void MapSkyboxEnableComponent::OnSignalFired(const GameStateWillChangeSignal& signal)
{
    // Showing happens on the earlier signal and hiding on the later one, so the sky is present
    // through both ends of a transition.
    if (signal.CurrentState == GameState::Map)
        SetShown(true);
}

void MapSkyboxEnableComponent::OnSignalFired(const GameStateDidChangeSignal& signal)
{
    if (signal.CurrentState != GameState::Map)
        SetShown(false);
}

void MapSkyboxEnableComponent::SetShown(bool isShown) const
{
    if (m_skybox)
        m_skybox->SetActive(isShown);
}

void PlayerPositionShader::Describe(TypeBuilder<PlayerPositionShader>& type)
{
    type.Field<&PlayerPositionShader::m_globalPlayerPosPropertyName>(Optional);
}

void PlayerPositionShader::OnUpdate()
{
    const Vector3 position = GetTransform().Position();
    // The property is global, so two of these components with the same name would overwrite each
    // other. A position of (3, 0, 5) is sent as (3, 0, 5, 0).
    ShaderProperties::Global().SetVector(m_globalPlayerPosPropertyName, {position.x, position.y, position.z, 0});
}

} // namespace Tavro

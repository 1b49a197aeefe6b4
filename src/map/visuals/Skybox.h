#pragma once

#include "assets/archives/BundledAssetArchiveBase.h"
#include "engine/graphics/Material.h"
#include "engine/scene/Component.h"
#include "signals/GameStateSignals.h"
#include "signals/ISignalListener.h"

namespace Tavro {

/// The skies of the map's scenes. Content stores their numbers.
enum class SkyboxTypeId : int32_t { Map = 0, FTUEMap = 1 };

/// The sky material of each kind of map, inside a content bundle.
class SkyboxAssetArchive final : public BundledAssetArchiveBase<SkyboxTypeId, Material> {
public:
    static void Describe(TypeBuilder<SkyboxAssetArchive>& type);
};

/// Loads its scene's sky and makes it the one the cameras clear to.
class SkyboxLoader final : public Component {
public:
    static void Describe(TypeBuilder<SkyboxLoader>& type);

private:
    void OnStart() override { LoadSkybox(); }
    Task<> LoadSkybox();

    Ref<IAsyncAssetArchive<SkyboxTypeId, Material>> m_assetArchive;
    SkyboxTypeId m_skyboxType = SkyboxTypeId::Map;
};

/// Shows the sky on the map alone: hidden once the game has left the map, back before it returns.
class MapSkyboxEnableComponent final : public Component,
                                       public ISignalListener<GameStateWillChangeSignal>,
                                       public ISignalListener<GameStateDidChangeSignal> {
public:
    static void Describe(TypeBuilder<MapSkyboxEnableComponent>& type);

    void OnSignalFired(const GameStateWillChangeSignal& signal) override;
    void OnSignalFired(const GameStateDidChangeSignal& signal) override;

private:
    void OnStart() override;
    void SetShown(bool isShown) const;

    Ref<SceneObject> m_skybox;
};

/// Tells the shaders where its object stands, as the global vector they read for the player's place.
class PlayerPositionShader final : public Component {
public:
    static void Describe(TypeBuilder<PlayerPositionShader>& type);

private:
    void OnUpdate() override;

    std::string m_globalPlayerPosPropertyName = "PlayerPosition";
};

} // namespace Tavro

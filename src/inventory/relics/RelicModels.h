#pragma once

#include "assets/archives/BundledAssetArchiveBase.h"
#include "di/Factory.h"
#include "protocol/Protos.h"
#include "protocol/relic/RelicCommon.h"

namespace Engine {
class Animator;
class Camera;
} // namespace Engine

namespace Tavro {

/// The 3-D model of a relic unlocker, with the camera that films it inside a screen.
class RelicUnlockerModel final : public Component {
public:
    static void Describe(TypeBuilder<RelicUnlockerModel>& type);

    const Ref<Engine::Animator>& Animator() const { return m_animator; }
    const Ref<Engine::Camera>& TargetCamera() const { return m_camera; }

private:
    Ref<Engine::Animator> m_animator;
    Ref<Engine::Camera> m_camera;
};

/// The model of each kind of unlocker, alone.
class UnpairedRelicUnlockerPrefabArchive final
    : public BundledAssetArchiveBase<Protos::Relic::RelicUnlockerType, RelicUnlockerModel> {
public:
    static void Describe(TypeBuilder<UnpairedRelicUnlockerPrefabArchive>& type) { type.NoMembers(); }
};

/// Makes the model of an unlocker kind, alone, under a parent.
class UnpairedRelicUnlockerFactory
    : public IFactory<Task<Ref<RelicUnlockerModel>>(Protos::Relic::RelicUnlockerType, Ref<Transform>)> {};

class UnpairedRelicUnlockerFactoryImpl final : public UnpairedRelicUnlockerFactory {
public:
    static void Describe(TypeBuilder<UnpairedRelicUnlockerFactoryImpl>& type);

    /// Empty, with a warning, for a kind without a model.
    Task<Ref<RelicUnlockerModel>> Create(Protos::Relic::RelicUnlockerType type, Ref<Transform> parent) override;

private:
    Ref<Container> m_container;
    Ref<IAsyncAssetArchive<Protos::Relic::RelicUnlockerType, RelicUnlockerModel>> m_assetArchive;
};

} // namespace Tavro

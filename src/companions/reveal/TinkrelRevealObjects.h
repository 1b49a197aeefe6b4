#pragma once

#include "assets/archives/BundledAssetArchiveBase.h"
#include "di/Factory.h"
#include "engine/routine/Task.h"
#include "engine/scene/Component.h"
#include "protocol/Protos.h"
#include "protocol/relic/RelicCommonFwd.h"
#include "protocol/tinkrel/TinkrelCommonFwd.h"

namespace Engine {
class Animator;
class Camera;
} // namespace Engine

namespace Tavro {

class CharacterModel;
class IInventory;
class ITinkrelGameMasterTemplates;
class SignalBus;
class TinkrelFactory;
class TinkrelRevealCartridgeEventListener;

/// What the collection screen's 3-D view shows of a companion that was just collected: an animated cartridge with
/// the companion inside. Only the newest spawn request's model is ever shown.
class TinkrelRevealObjectBase : public Component {
public:
    static void Describe(TypeBuilder<TinkrelRevealObjectBase>& type);

    const Ref<Engine::Camera>& Camera() const { return m_camera; }
    /// Called through the event listener when the cartridge's animation has transformed it.
    virtual void OnCartridgeTransformed() = 0;

protected:
    virtual void SpawnTinkrelAsync(Protos::Tinkrel::Tinkrel tinkrel) = 0;
    void OnEnable() override;
    void OnDisable() override;
    /// The model of the key under the container, inactive and on the reveal's render layer; none without one.
    static Task<Ref<CharacterModel>> CreateHiddenModel(Ref<TinkrelRevealObjectBase> self,
                                                       Protos::Tinkrel::Tinkrel tinkrel);

    Ref<Engine::Animator> m_cartridgeAnimator;
    Ref<Transform> m_tinkrelContainer;
    Ref<TinkrelRevealCartridgeEventListener> m_eventListener;
    Ref<Engine::Camera> m_camera;
    Ref<TinkrelFactory> m_tinkrelFactory;
    Ref<IInventory> m_inventory;
    Ref<ITinkrelGameMasterTemplates> m_tinkrelTemplates;
    uint32_t m_spawnTinkrelAsyncTaskID = 0;
};

/// A cartridge that opens and lets its companion out once it has transformed.
class TinkrelRevealCartridge final : public TinkrelRevealObjectBase {
public:
    class Factory : public IFactory<Task<Ref<TinkrelRevealCartridge>>(Protos::Relic::Relic)> {};
    class FactoryImpl;

    static void Describe(TypeBuilder<TinkrelRevealCartridge>& type);

    void RevealTinkrel(Protos::Tinkrel::Tinkrel tinkrel);
    void OnCartridgeTransformed() override { m_canShowTinkrel = true; }

private:
    void SpawnTinkrelAsync(Protos::Tinkrel::Tinkrel tinkrel) override;
    static Task<> Spawn(Ref<TinkrelRevealCartridge> self, Protos::Tinkrel::Tinkrel tinkrel, uint32_t request);

    std::string m_openCartTrigger = "Open";
    bool m_canShowTinkrel = false;
};

/// The companion standing in its cartridge, which both hop into their reveal.
class TinkrelRevealModel final : public TinkrelRevealObjectBase {
public:
    class Factory : public IFactory<Task<Ref<TinkrelRevealModel>>(Protos::Tinkrel::Tinkrel)> {};
    class FactoryImpl;

    static void Describe(TypeBuilder<TinkrelRevealModel>& type);

    void Initialize(Protos::Tinkrel::Tinkrel tinkrel);
    void RevealCard();
    /// Hides the companion and the cartridge, and says that the reveal has ended.
    void OnCartridgeTransformed() override;
    const Ref<CharacterModel>& Model() const { return m_characterModel; }

private:
    void SpawnTinkrelAsync(Protos::Tinkrel::Tinkrel tinkrel) override;
    static Task<> Spawn(Ref<TinkrelRevealModel> self, Protos::Tinkrel::Tinkrel tinkrel, uint32_t request);

    std::string m_openCartTrigger = "Reveal";
    std::string m_tinkrelHopOutTrigger = "Reveal";
    Ref<SceneObject> m_effect;
    Ref<SignalBus> m_signalBus;
    Ref<CharacterModel> m_characterModel;
};

/// The reveal cartridge of each relic kind.
class TinkrelRevealCartridgeAssetArchive final
    : public BundledAssetArchiveBase<Protos::Relic::Relic, TinkrelRevealCartridge> {
public:
    static void Describe(TypeBuilder<TinkrelRevealCartridgeAssetArchive>& type) { type.NoMembers(); }
};

/// The reveal model of each companion model key.
class TinkrelRevealModelAssetArchive final
    : public BundledAssetArchiveBase<Protos::Tinkrel::Tinkrel, TinkrelRevealModel> {
public:
    static void Describe(TypeBuilder<TinkrelRevealModelAssetArchive>& type) { type.NoMembers(); }
};

class TinkrelRevealCartridge::FactoryImpl final : public TinkrelRevealCartridge::Factory {
public:
    static void Describe(TypeBuilder<FactoryImpl>& type);
    Task<Ref<TinkrelRevealCartridge>> Create(Protos::Relic::Relic relic) override;

private:
    static Task<Ref<TinkrelRevealCartridge>> Make(Ref<FactoryImpl> self, Protos::Relic::Relic relic);

    Ref<Container> m_container;
    Ref<TinkrelRevealCartridgeAssetArchive> m_archive;
};

class TinkrelRevealModel::FactoryImpl final : public TinkrelRevealModel::Factory {
public:
    static void Describe(TypeBuilder<FactoryImpl>& type);
    Task<Ref<TinkrelRevealModel>> Create(Protos::Tinkrel::Tinkrel tinkrel) override;

private:
    static Task<Ref<TinkrelRevealModel>> Make(Ref<FactoryImpl> self, Protos::Tinkrel::Tinkrel tinkrel);

    Ref<Container> m_container;
    Ref<TinkrelRevealModelAssetArchive> m_archive;
};

} // namespace Tavro

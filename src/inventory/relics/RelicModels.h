#pragma once

#include "assets/archives/BundledAssetArchiveBase.h"
#include "assets/archives/IconArchives.h"
#include "assets/archives/StaticSpriteArchiveBase.h"
#include "assets/views/AsyncImageViewBase.h"
#include "di/Factory.h"
#include "engine/graphics/Layers.h"
#include "protocol/Protos.h"
#include "protocol/relic/RelicCommon.h"

namespace Engine {
class Animator;
class Camera;
class ParticleSystem;
class Slider;
} // namespace Engine

namespace Tavro {

class CharacterModel;
class SignalBus;
class TinkrelRevealCartridgeEventListener;

/// The glowing ball inside a cartridge, which stirs while the player touches the screen.
class RelicPlasmaBall final : public Component {
public:
    static void Describe(TypeBuilder<RelicPlasmaBall>& type);

    const Ref<Engine::Camera>& TargetCamera() const { return m_targetCamera; }

private:
    void OnUpdate() override;

    Ref<Engine::Camera> m_targetCamera;
    Ref<Engine::ParticleSystem> m_particleSystem;
    LayerMask m_layerMask;
    Ref<Transform> m_centerTransform;
    bool m_isStirred = false;
};

/// The 3-D model of an encrypted cartridge: it decodes on a trigger, and shows how far the player has walked.
class RelicEncryptedCartridgeModel final : public Component {
public:
    static constexpr const char* DECODE_TRIGGER = "Decode";
    static constexpr const char* DISTANCE_FLOAT = "Distance";

    static void Describe(TypeBuilder<RelicEncryptedCartridgeModel>& type);

    const Ref<RelicPlasmaBall>& PlasmaBall() const { return m_plasmaBall; }
    /// Where an unlocker sits when the cartridge is paired.
    const Ref<Transform>& RelicParentTransform() const { return m_relicParentTransform; }
    const Ref<Engine::Camera>& TargetCamera() const { return m_targetCamera; }
    const Ref<Engine::Animator>& Animator() const { return m_animator; }

    void PlayDecodeAnimation();
    /// The walked share of the way, 0 to 1.
    void SetDistanceAnimation(float distance);

private:
    std::string m_decodeTriggerHandle = DECODE_TRIGGER;
    std::string m_distanceFloatHandle = DISTANCE_FLOAT;
    Ref<RelicPlasmaBall> m_plasmaBall;
    Ref<Transform> m_relicParentTransform;
    Ref<Engine::Camera> m_targetCamera;
    Ref<Engine::Animator> m_animator;
};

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

/// The scene in which a decoded cartridge, seated in its unlocker, opens: every part plays its unlock together, and
/// once the cartridge has turned into its prize the props go and the reveal is over.
class RelicEncryptedCartridgeRevealModel final : public Component {
public:
    static constexpr const char* UNLOCK_TRIGGER = "Unlock";

    static void Describe(TypeBuilder<RelicEncryptedCartridgeRevealModel>& type);

    const Ref<Transform>& RelicUnlockerParentTransform() const { return m_relicUnlockerParentTransform; }
    const Ref<Transform>& TinkrelParentTransform() const { return m_tinkrelParentTransform; }
    const Ref<Engine::Camera>& TargetCamera() const { return m_camera; }

    void SetUnlocker(const RelicUnlockerModel& model);
    void SetEncryptedCartridge(const RelicEncryptedCartridgeModel& model);
    /// The companion that the cartridge held, moved onto the reveal's layer.
    void SetTinkrel(const CharacterModel& model);
    /// Every part that has been handed over plays its unlock.
    void Unlock();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnCartridgeTransformed();

    Ref<SignalBus> m_signalBus;
    Ref<Transform> m_relicUnlockerParentTransform;
    Ref<Transform> m_tinkrelParentTransform;
    Ref<Engine::Camera> m_camera;
    Ref<Engine::Animator> m_combatCardAnimator;
    Ref<SceneObject> m_combatCardSceneNode;
    std::string m_unlockTriggerHandle = UNLOCK_TRIGGER;
    Ref<TinkrelRevealCartridgeEventListener> m_eventListener;
    Ref<Engine::Animator> m_effectAnimator;
    Ref<SceneObject> m_tinkrel;
    Ref<SceneObject> m_unlockerSceneNode;
    Ref<Engine::Animator> m_tinkrelAnimator;
    Ref<Engine::Animator> m_unlockerAnimator;
    Ref<Engine::Animator> m_relicAnimator;
};

/// The key of a cartridge's icon as it sits in a given kind of unlocker.
class RelicPairedIconType {
public:
    static void Describe(TypeBuilder<RelicPairedIconType>& type);

    RelicPairedIconType() = default;
    RelicPairedIconType(Protos::Relic::Relic relicType, Protos::Relic::RelicUnlockerType relicUnlockerType)
        : m_relicType(relicType)
        , m_relicUnlockerType(relicUnlockerType)
    {
    }

    Protos::Relic::Relic RelicType() const { return m_relicType; }
    Protos::Relic::RelicUnlockerType RelicUnlockerType() const { return m_relicUnlockerType; }

    bool operator==(const RelicPairedIconType&) const = default;
    /// The unlocker's number xor the relic's times 397, wrapping in 32 bits.
    int32_t HashCode() const;

private:
    Protos::Relic::Relic m_relicType{};
    Protos::Relic::RelicUnlockerType m_relicUnlockerType{};
};

/// A slider that shows how far a relic has come.
class RelicProgressSlider final : public Component {
public:
    static void Describe(TypeBuilder<RelicProgressSlider>& type);

    void UpdateSliderValue(float value);

private:
    Ref<Engine::Slider> m_slider;
};

} // namespace Tavro

template <>
struct std::hash<Tavro::RelicPairedIconType> {
    size_t operator()(const Tavro::RelicPairedIconType& key) const noexcept
    {
        return static_cast<size_t>(static_cast<uint32_t>(key.HashCode()));
    }
};

namespace Tavro {

/// The model of each kind of cartridge, alone.
class RelicEncryptedCartridgePrefabArchive final
    : public BundledAssetArchiveBase<Protos::Relic::Relic, RelicEncryptedCartridgeModel> {
public:
    static void Describe(TypeBuilder<RelicEncryptedCartridgePrefabArchive>& type) { type.NoMembers(); }
};

/// The reveal scene of each kind of cartridge.
class RelicEncryptedCartridgeRevealPrefabArchive final
    : public BundledAssetArchiveBase<Protos::Relic::Relic, RelicEncryptedCartridgeRevealModel> {
public:
    static void Describe(TypeBuilder<RelicEncryptedCartridgeRevealPrefabArchive>& type) { type.NoMembers(); }
};

/// The model of each kind of unlocker as it holds a cartridge.
class PairedRelicUnlockerPrefabArchive final
    : public BundledAssetArchiveBase<Protos::Relic::RelicUnlockerType, RelicUnlockerModel> {
public:
    static void Describe(TypeBuilder<PairedRelicUnlockerPrefabArchive>& type) { type.NoMembers(); }
};

/// The model of each kind of unlocker, alone.
class UnpairedRelicUnlockerPrefabArchive final
    : public BundledAssetArchiveBase<Protos::Relic::RelicUnlockerType, RelicUnlockerModel> {
public:
    static void Describe(TypeBuilder<UnpairedRelicUnlockerPrefabArchive>& type) { type.NoMembers(); }
};

/// The icon of a cartridge in a given kind of unlocker.
class RelicPairedIconAssetArchive final : public StaticSpriteArchiveBase<RelicPairedIconType> {
public:
    static void Describe(TypeBuilder<RelicPairedIconAssetArchive>& type) { type.NoMembers(); }
};

/// A relic's icon, or that of a cartridge in its unlocker.
class RelicIconImageView final : public AsyncImageViewBase<RelicIconAssetArchive, Protos::Relic::Relic,
                                                           RelicPairedIconAssetArchive, RelicPairedIconType> {
public:
    static void Describe(TypeBuilder<RelicIconImageView>& type) { type.NoMembers(); }
};

/// An unlocker's icon.
class RelicUnlockerIconImageView final
    : public AsyncImageViewBase<RelicUnlockerIconAssetArchive, Protos::Relic::RelicUnlockerType> {
public:
    static void Describe(TypeBuilder<RelicUnlockerIconImageView>& type) { type.NoMembers(); }
};

// The factories of the relic screens' models. Each makes the model of a kind under a parent, or nothing, with a
// warning, for a kind without one.

class RelicEncryptedCartridgeFactory
    : public IFactory<Task<Ref<RelicEncryptedCartridgeModel>>(Protos::Relic::Relic, Ref<Transform>)> {};
class RelicEncryptedCartridgeRevealFactory
    : public IFactory<Task<Ref<RelicEncryptedCartridgeRevealModel>>(Protos::Relic::Relic, Ref<Transform>)> {};
class PairedRelicUnlockerFactory
    : public IFactory<Task<Ref<RelicUnlockerModel>>(Protos::Relic::RelicUnlockerType, Ref<Transform>)> {};
class UnpairedRelicUnlockerFactory
    : public IFactory<Task<Ref<RelicUnlockerModel>>(Protos::Relic::RelicUnlockerType, Ref<Transform>)> {};

/// Loads the template of a key from its archive and makes an injected copy of it.
template <class TFactory, class TArchive, class TKey, class TModel>
class RelicModelFactoryImpl : public TFactory {
public:
    RelicModelFactoryImpl() { RegisterType<RelicModelFactoryImpl>(); }

    static void Describe(TypeBuilder<RelicModelFactoryImpl>& type)
    {
        type.Inject(&RelicModelFactoryImpl::m_container).Inject(&RelicModelFactoryImpl::m_assetArchive);
    }

    Task<Ref<TModel>> Create(TKey key, Ref<Transform> parent) override { return Make(this, key, std::move(parent)); }

protected:
    virtual std::string MissingTemplateWarning(std::string_view keyName) const;

private:
    // Static, so that a load that outlives the factory ends empty.
    static Task<Ref<TModel>> Make(Ref<RelicModelFactoryImpl> self, TKey key, Ref<Transform> parent);

    Ref<Container> m_container;
    Ref<TArchive> m_assetArchive;
};

class RelicEncryptedCartridgePairedFactoryImpl final
    : public RelicModelFactoryImpl<RelicEncryptedCartridgeFactory, RelicEncryptedCartridgePrefabArchive,
                                   Protos::Relic::Relic, RelicEncryptedCartridgeModel> {
public:
    static void Describe(TypeBuilder<RelicEncryptedCartridgePairedFactoryImpl>& type) { type.NoMembers(); }
};

class RelicEncryptedCartridgeRevealFactoryImpl final
    : public RelicModelFactoryImpl<RelicEncryptedCartridgeRevealFactory, RelicEncryptedCartridgeRevealPrefabArchive,
                                   Protos::Relic::Relic, RelicEncryptedCartridgeRevealModel> {
public:
    static void Describe(TypeBuilder<RelicEncryptedCartridgeRevealFactoryImpl>& type) { type.NoMembers(); }
};

class PairedRelicUnlockerFactoryImpl final
    : public RelicModelFactoryImpl<PairedRelicUnlockerFactory, PairedRelicUnlockerPrefabArchive,
                                   Protos::Relic::RelicUnlockerType, RelicUnlockerModel> {
public:
    static void Describe(TypeBuilder<PairedRelicUnlockerFactoryImpl>& type) { type.NoMembers(); }
};

class UnpairedRelicUnlockerFactoryImpl final
    : public RelicModelFactoryImpl<UnpairedRelicUnlockerFactory, UnpairedRelicUnlockerPrefabArchive,
                                   Protos::Relic::RelicUnlockerType, RelicUnlockerModel> {
public:
    static void Describe(TypeBuilder<UnpairedRelicUnlockerFactoryImpl>& type) { type.NoMembers(); }

private:
    std::string MissingTemplateWarning(std::string_view keyName) const override;
};

extern template class RelicModelFactoryImpl<RelicEncryptedCartridgeFactory, RelicEncryptedCartridgePrefabArchive,
                                            Protos::Relic::Relic, RelicEncryptedCartridgeModel>;
extern template class RelicModelFactoryImpl<RelicEncryptedCartridgeRevealFactory,
                                            RelicEncryptedCartridgeRevealPrefabArchive, Protos::Relic::Relic,
                                            RelicEncryptedCartridgeRevealModel>;
extern template class RelicModelFactoryImpl<PairedRelicUnlockerFactory, PairedRelicUnlockerPrefabArchive,
                                            Protos::Relic::RelicUnlockerType, RelicUnlockerModel>;
extern template class RelicModelFactoryImpl<UnpairedRelicUnlockerFactory, UnpairedRelicUnlockerPrefabArchive,
                                            Protos::Relic::RelicUnlockerType, RelicUnlockerModel>;

} // namespace Tavro

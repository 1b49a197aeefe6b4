/*
 * Runs the 3-D models of cartridges and unlockers and loads them from their archives. A factory
 * waits for the prefab of a key and instantiates it under a parent; the finished parts are then
 * handed to the reveal model, whose Unlock sets one trigger on all of them. When the event
 * listener reports that the cartridge has transformed, the reveal hides its props and fires the
 * signal that it is over. The setters must run before Unlock, which silently passes over parts it
 * has not been given.
 */
#include "inventory/relics/RelicModels.h"

#include "engine/animation/Animator.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/widgets/Slider.h"
#include "robots/models/CharacterModel.h"
#include "robots/tinkrels/TinkrelRevealCartridgeEventListener.h"
#include "signals/MapSignals.h"
#include "signals/SignalBus.h"

namespace Tavro {

namespace {

/// 397 is prime, so that the two numbers mix.
constexpr uint32_t PAIRED_ICON_HASH_FACTOR = 397;

// Animators come from optional fields or from setters that may not have run, so a null one is
// skipped and is no error.
void SetTriggerIfPresent(const Ref<Engine::Animator>& animator, const std::string& trigger)
{
    if (animator)
        animator->SetTrigger(trigger);
}

void DeactivateIfPresent(const Ref<SceneObject>& object)
{
    if (object)
        object->SetActive(false);
}

} // namespace

void RelicPlasmaBall::Describe(TypeBuilder<RelicPlasmaBall>& type)
{
    type.Field<&RelicPlasmaBall::m_targetCamera>(Optional)
        .Field<&RelicPlasmaBall::m_particleSystem>(Optional)
        .Field<&RelicPlasmaBall::m_layerMask>()
        .Field<&RelicPlasmaBall::m_centerTransform>(Optional);
}

void RelicPlasmaBall::OnUpdate()
{
    // The ball stirs its sparks for as long as a finger is on the screen that films it.
    const bool isTouched = m_targetCamera && !Input::Touches().empty();
    // Acts only when the touch state changes. A finger held for three frames gives one Play on the
    // first, nothing on the next two, and one Stop after it lifts. Without this test Play or Stop
    // would be called every frame.
    if (isTouched == m_isStirred || !m_particleSystem)
        return;
    m_isStirred = isTouched;
    if (isTouched)
        m_particleSystem->Play();
    else
        m_particleSystem->Stop();
}

void RelicEncryptedCartridgeModel::Describe(TypeBuilder<RelicEncryptedCartridgeModel>& type)
{
    using Self = RelicEncryptedCartridgeModel;
    // The two handles are names of animator parameters, "Decode" and "Distance" by default, and
    // must match those of the animator in the model.
    type.Field<&Self::m_decodeTriggerHandle>()
        .Field<&Self::m_distanceFloatHandle>()
        .Field<&Self::m_plasmaBall>(Optional)
        .Field<&Self::m_relicParentTransform>()
        .Field<&Self::m_targetCamera>()
        .Field<&Self::m_animator>(Optional);
}

void RelicEncryptedCartridgeModel::PlayDecodeAnimation()
{
    SetTriggerIfPresent(m_animator, m_decodeTriggerHandle);
}

void RelicEncryptedCartridgeModel::SetDistanceAnimation(float distance)
{
    // The value is passed on without a clamp, so the caller keeps it between 0 and 1: 3 walked of
    // 4 required is 0.75.
    if (m_animator)
        m_animator->SetFloat(m_distanceFloatHandle, distance);
}

void RelicUnlockerModel::Describe(TypeBuilder<RelicUnlockerModel>& type)
{
    type.Field<&RelicUnlockerModel::m_animator>(Optional).Field<&RelicUnlockerModel::m_camera>();
}

void RelicEncryptedCartridgeRevealModel::Describe(TypeBuilder<RelicEncryptedCartridgeRevealModel>& type)
{
    using Self = RelicEncryptedCartridgeRevealModel;
    type.Field<&Self::m_relicUnlockerParentTransform>()
        .Field<&Self::m_tinkrelParentTransform>()
        .Field<&Self::m_camera>()
        .Field<&Self::m_combatCardAnimator>(Optional)
        .Field<&Self::m_combatCardSceneNode>(Optional)
        .Field<&Self::m_unlockTriggerHandle>()
        .Field<&Self::m_eventListener>(Optional)
        .Field<&Self::m_effectAnimator>(Optional)
        .Inject(&Self::m_signalBus);
}

void RelicEncryptedCartridgeRevealModel::SetUnlocker(const RelicUnlockerModel& model)
{
    // Both are kept because they serve at different times: the animator for the trigger in Unlock,
    // the scene object to be hidden once the cartridge has transformed.
    m_unlockerSceneNode = model.GetSceneObject();
    m_unlockerAnimator = model.Animator();
}

void RelicEncryptedCartridgeRevealModel::SetEncryptedCartridge(const RelicEncryptedCartridgeModel& model)
{
    // Only the animator is needed, as the cartridge is not among the objects that
    // OnCartridgeTransformed hides.
    m_relicAnimator = model.Animator();
}

void RelicEncryptedCartridgeRevealModel::SetTinkrel(const CharacterModel& model)
{
    // Every part carries a layer of its own, so setting it on the root alone would leave the rest
    // of the companion on its old layer.
    const int layer = GetSceneObject().Layer();
    for (const Ref<Transform>& part : model.GetComponentsInChildren<Transform>(true))
        part->GetSceneObject().SetLayer(layer);
    m_tinkrel = model.GetSceneObject();
    m_tinkrelAnimator = model.Animator();
}

void RelicEncryptedCartridgeRevealModel::Unlock()
{
    // All the animators get the same trigger name, so each of their controllers needs a trigger
    // called that. With just the effect and the cartridge present, two are set and the other three
    // entries are skipped.
    for (const Ref<Engine::Animator>& animator :
         {m_effectAnimator, m_unlockerAnimator, m_relicAnimator, m_tinkrelAnimator, m_combatCardAnimator})
        SetTriggerIfPresent(animator, m_unlockTriggerHandle);
}

void RelicEncryptedCartridgeRevealModel::OnEnable()
{
    // Without a listener nothing calls OnCartridgeTransformed, so the props stay and the closing
    // signal is not fired from here.
    if (m_eventListener)
        m_eventListener->CartridgeTransformed() += {this, &RelicEncryptedCartridgeRevealModel::OnCartridgeTransformed};
}

void RelicEncryptedCartridgeRevealModel::OnDisable()
{
    // Mirrors OnEnable with the same object and method. If the handler stayed on, enabling the
    // model again would add it twice and the signal would fire twice.
    if (m_eventListener)
        m_eventListener->CartridgeTransformed() -= {this, &RelicEncryptedCartridgeRevealModel::OnCartridgeTransformed};
}

void RelicEncryptedCartridgeRevealModel::OnCartridgeTransformed()
{
    DeactivateIfPresent(m_tinkrel);
    DeactivateIfPresent(m_unlockerSceneNode);
    DeactivateIfPresent(m_combatCardSceneNode);
    // Fired last, so the props are already inactive when the signal goes out. The bus is injected
    // and used without a test, so the model must have been made through the container.
    m_signalBus->Fire<TinkrelCollectionAnimationDidFinishSignal>();
}

void RelicPairedIconType::Describe(TypeBuilder<RelicPairedIconType>& type)
{
    type.Field<&RelicPairedIconType::m_relicType>().Field<&RelicPairedIconType::m_relicUnlockerType>();
}

int32_t RelicPairedIconType::HashCode() const
{
    // Unsigned arithmetic makes the product wrap, where signed overflow would be undefined. Relic
    // 2 in unlocker 3 gives 794 xor 3 = 793, while relic 3 in unlocker 2 gives 1191 xor 2 = 1189,
    // so swapped numbers differ here.
    const uint32_t relic = static_cast<uint32_t>(m_relicType) * PAIRED_ICON_HASH_FACTOR;
    return static_cast<int32_t>(static_cast<uint32_t>(m_relicUnlockerType) ^ relic);
}

void RelicProgressSlider::Describe(TypeBuilder<RelicProgressSlider>& type)
{
    type.Field<&RelicProgressSlider::m_slider>();
}

void RelicProgressSlider::UpdateSliderValue(float value)
{
    // The slider is not an optional field, so it is used without a null test.
    m_slider->SetValue(value);
}

template <class TFactory, class TArchive, class TKey, class TModel>
std::string
RelicModelFactoryImpl<TFactory, TArchive, TKey, TModel>::MissingTemplateWarning(std::string_view keyName) const
{
    return fmt::format("Couldn't find prefab for '{}'", keyName);
}

template <class TFactory, class TArchive, class TKey, class TModel>
Task<Ref<TModel>> RelicModelFactoryImpl<TFactory, TArchive, TKey, TModel>::Make(Ref<RelicModelFactoryImpl> self,
                                                                                TKey key, Ref<Transform> parent)
{
    // The factory may be destroyed during this wait, so self has to be tested again before
    // anything is reached through it, the warning included.
    const Ref<TModel> prefab = co_await self->m_assetArchive->GetAsync(key);
    if (!self)
        co_return nullptr;
    // A kind without a prefab leaves a warning, while a vanished factory ends silently; the caller
    // gets null in both cases.
    if (!prefab) {
        LogWarning("{}", self->MissingTemplateWarning(Engine::EnumName(key)));
        co_return nullptr;
    }
    // The container makes the copy so that injected members, such as the signal bus of the reveal
    // model, are filled in.
    co_return self->m_container->Instantiate(prefab, parent);
}

// Make calls this through the virtual function, so only the wording differs for this factory.
std::string UnpairedRelicUnlockerFactoryImpl::MissingTemplateWarning(std::string_view keyName) const
{
    return fmt::format("Couldn't find relic Unlocker prefab for '{}'", keyName);
}

// The template's bodies are in this .cpp and the header declares these instantiations extern. A
// new combination of factory, archive, key and model needs a line in both places, or it will not
// link.
template class RelicModelFactoryImpl<RelicEncryptedCartridgeFactory, RelicEncryptedCartridgePrefabArchive,
                                     Protos::Relic::Relic, RelicEncryptedCartridgeModel>;
template class RelicModelFactoryImpl<RelicEncryptedCartridgeRevealFactory, RelicEncryptedCartridgeRevealPrefabArchive,
                                     Protos::Relic::Relic, RelicEncryptedCartridgeRevealModel>;
template class RelicModelFactoryImpl<PairedRelicUnlockerFactory, PairedRelicUnlockerPrefabArchive,
                                     Protos::Relic::RelicUnlockerType, RelicUnlockerModel>;
template class RelicModelFactoryImpl<UnpairedRelicUnlockerFactory, UnpairedRelicUnlockerPrefabArchive,
                                     Protos::Relic::RelicUnlockerType, RelicUnlockerModel>;

} // namespace Tavro

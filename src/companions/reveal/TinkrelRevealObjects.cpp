/*
 * Shows a collected companion together with its cartridge, in two variants that share the building
 * of a hidden model. The factories load a prefab from an archive by key and instantiate it through
 * the container. TinkrelRevealCartridge opens first and holds its companion back until the
 * cartridge has transformed, while TinkrelRevealModel shows the companion as soon as it is built
 * and hides it again at the transformation. The event listener drives both through
 * OnCartridgeTransformed. Each spawn takes a new number from m_spawnTinkrelAsyncTaskID, by which a
 * coroutine learns after its wait whether a newer one has replaced it.
 */
#include "companions/reveal/TinkrelRevealObjects.h"

#include "companions/api/ITinkrelGameMasterTemplates.h"
#include "di/Container.h"
#include "engine/animation/Animator.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "inventory/api/IInventory.h"
#include "protocol/relic/RelicCommon.h"
#include "robots/models/CharacterModel.h"
#include "robots/tinkrels/TinkrelFactory.h"
#include "robots/tinkrels/TinkrelInspectHelper.h"
#include "robots/tinkrels/TinkrelRevealCartridgeEventListener.h"
#include "signals/MapSignals.h"
#include "signals/SignalBus.h"

namespace Tavro {

namespace {

/// The layer that the reveal's own camera renders into the screen's 3-D view.
constexpr int REVEAL_LAYER = 13;

// Walks the whole tree, since a layer is set on one scene object at a time and the model's parts
// are spread over its children.
void SetLayerOfAll(Transform& root, int layer)
{
    root.GetSceneObject().SetLayer(layer);
    for (const Ref<Transform>& child : root.Children())
        SetLayerOfAll(*child, layer);
}

void ConfigureForInspect(const CharacterModel& model, bool autoPlay)
{
    if (const Ref<TinkrelInspectHelper> helper = model.GetComponentInChildren<TinkrelInspectHelper>(true))
        helper->ConfigureForInspect(autoPlay);
}

} // namespace

void TinkrelRevealObjectBase::Describe(TypeBuilder<TinkrelRevealObjectBase>& type)
{
    using Self = TinkrelRevealObjectBase;
    type.Field<&Self::m_cartridgeAnimator>(Optional)
        .Field<&Self::m_tinkrelContainer>()
        .Field<&Self::m_eventListener>(Optional)
        .Field<&Self::m_camera>(Optional)
        .Inject(&Self::m_tinkrelFactory)
        .Inject(&Self::m_inventory, Optional)
        .Inject(&Self::m_tinkrelTemplates, Optional);
}

// Subscribes on enable and unsubscribes in OnDisable, so that switching the object off and on
// doesn't leave two handlers on the event. Without a listener, nothing here calls
// OnCartridgeTransformed.
void TinkrelRevealObjectBase::OnEnable()
{
    if (m_eventListener)
        m_eventListener->CartridgeTransformed() += {this, &TinkrelRevealObjectBase::OnCartridgeTransformed};
}

void TinkrelRevealObjectBase::OnDisable()
{
    if (m_eventListener)
        m_eventListener->CartridgeTransformed().RemoveAllOf(*this);
}

Task<Ref<CharacterModel>> TinkrelRevealObjectBase::CreateHiddenModel(Ref<TinkrelRevealObjectBase> self,
                                                                     Protos::Tinkrel::Tinkrel tinkrel)
{
    const Ref<CharacterModel> model =
        co_await self->m_tinkrelFactory->Create(tinkrel, self->m_tinkrelContainer, std::nullopt);
    if (!model)
        co_return nullptr;
    // Hidden before it is handed back, so the caller alone decides when the companion appears.
    model->GetSceneObject().SetActive(false);
    SetLayerOfAll(model->GetTransform(), REVEAL_LAYER);
    co_return model;
}

void TinkrelRevealCartridge::Describe(TypeBuilder<TinkrelRevealCartridge>& type)
{
    type.Field<&TinkrelRevealCartridge::m_openCartTrigger>().Method<&TinkrelRevealCartridge::OnCartridgeTransformed>();
}

void TinkrelRevealCartridge::RevealTinkrel(Protos::Tinkrel::Tinkrel tinkrel)
{
    // The animation starts without waiting for the model. The cartridge may therefore transform
    // first, which m_canShowTinkrel remembers for Spawn. An unset key opens the cartridge with
    // nothing inside.
    if (m_cartridgeAnimator)
        m_cartridgeAnimator->SetTrigger(AnimatorName(m_openCartTrigger));
    if (tinkrel != Protos::Tinkrel::Tinkrel::TINKREL_UNSET)
        SpawnTinkrelAsync(tinkrel);
}

void TinkrelRevealCartridge::SpawnTinkrelAsync(Protos::Tinkrel::Tinkrel tinkrel)
{
    Spawn(this, tinkrel, ++m_spawnTinkrelAsyncTaskID);
}

Task<> TinkrelRevealCartridge::Spawn(Ref<TinkrelRevealCartridge> self, Protos::Tinkrel::Tinkrel tinkrel,
                                     uint32_t request)
{
    const Ref<CharacterModel> model = co_await CreateHiddenModel(self, tinkrel);
    if (!model)
        co_return;
    // The companion waits inside until the cartridge has transformed; a newer spawn or the end of the reveal drops it.
    for (;;) {
        // Tested on each turn and before the show flag, because both the object and the request
        // number can change during any wait. With requests 1 and 2 started, the coroutine of 1
        // destroys its model here even if the cartridge has already transformed.
        if (!self || request != self->m_spawnTinkrelAsyncTaskID) {
            Destroy(&model->GetSceneObject());
            co_return;
        }
        // The flag is never set back to false, so a spawn after the transformation shows its model
        // without waiting.
        if (self->m_canShowTinkrel)
            break;
        co_await NextFrame();
    }
    model->GetSceneObject().SetActive(true);
    ConfigureForInspect(*model, true);
}

void TinkrelRevealModel::Describe(TypeBuilder<TinkrelRevealModel>& type)
{
    type.Field<&TinkrelRevealModel::m_openCartTrigger>()
        .Field<&TinkrelRevealModel::m_tinkrelHopOutTrigger>()
        .Field<&TinkrelRevealModel::m_effect>(Optional)
        .Inject(&TinkrelRevealModel::m_signalBus)
        .Method<&TinkrelRevealModel::OnCartridgeTransformed>();
}

// An unset key spawns nothing, and Model() then stays null.
void TinkrelRevealModel::Initialize(Protos::Tinkrel::Tinkrel tinkrel)
{
    if (tinkrel != Protos::Tinkrel::Tinkrel::TINKREL_UNSET)
        SpawnTinkrelAsync(tinkrel);
}

void TinkrelRevealModel::SpawnTinkrelAsync(Protos::Tinkrel::Tinkrel tinkrel)
{
    Spawn(this, tinkrel, ++m_spawnTinkrelAsyncTaskID);
}

Task<> TinkrelRevealModel::Spawn(Ref<TinkrelRevealModel> self, Protos::Tinkrel::Tinkrel tinkrel, uint32_t request)
{
    const Ref<CharacterModel> model = co_await CreateHiddenModel(self, tinkrel);
    if (!self || !model)
        co_return;
    self->m_characterModel = model;
    if (request != self->m_spawnTinkrelAsyncTaskID)
        co_return;
    model->GetSceneObject().SetActive(true);
    // Auto-play is off here, unlike in the cartridge variant: RevealCard sets the companion's
    // trigger itself.
    ConfigureForInspect(*model, false);
}

// Starts the cartridge, the companion and the effect together, skipping whichever is absent. The
// companion joins in only once Spawn has stored it, as its trigger isn't kept for later.
void TinkrelRevealModel::RevealCard()
{
    if (m_cartridgeAnimator)
        m_cartridgeAnimator->SetTrigger(AnimatorName(m_openCartTrigger));
    if (m_characterModel && m_characterModel->Animator())
        m_characterModel->Animator()->SetTrigger(AnimatorName(m_tinkrelHopOutTrigger));
    if (m_effect)
        m_effect->SetActive(true);
}

void TinkrelRevealModel::OnCartridgeTransformed()
{
    if (m_characterModel)
        m_characterModel->GetSceneObject().SetActive(false);
    if (m_cartridgeAnimator)
        m_cartridgeAnimator->GetSceneObject().SetActive(false);
    // Fired last, so listeners find the companion and the cartridge already hidden. It goes out
    // even when neither was there to hide.
    m_signalBus->Fire(TinkrelCollectionAnimationDidFinishSignal{});
}

void TinkrelRevealCartridge::FactoryImpl::Describe(TypeBuilder<FactoryImpl>& type)
{
    type.Inject(&FactoryImpl::m_container).Inject(&FactoryImpl::m_archive);
}

// Hands the work to a static coroutine that holds the factory by Ref and can test it after the
// load.
Task<Ref<TinkrelRevealCartridge>> TinkrelRevealCartridge::FactoryImpl::Create(Protos::Relic::Relic relic)
{
    return Make(this, relic);
}

Task<Ref<TinkrelRevealCartridge>> TinkrelRevealCartridge::FactoryImpl::Make(Ref<FactoryImpl> self,
                                                                            Protos::Relic::Relic relic)
{
    const Ref<TinkrelRevealCartridge> prefab = co_await self->m_archive->GetAsync(relic);
    // The factory is tested before the prefab, because the container needed below is reached
    // through it.
    if (!self)
        co_return nullptr;
    if (!prefab) {
        // A key without a prefab is logged and gives the caller a null reveal, so callers must
        // test the result.
        LogWarning("Couldn't find prefab for TinkrelRevealCartridge '{0}'", Engine::EnumName(relic));
        co_return nullptr;
    }
    co_return self->m_container->Instantiate(prefab);
}

void TinkrelRevealModel::FactoryImpl::Describe(TypeBuilder<FactoryImpl>& type)
{
    type.Inject(&FactoryImpl::m_container).Inject(&FactoryImpl::m_archive);
}

Task<Ref<TinkrelRevealModel>> TinkrelRevealModel::FactoryImpl::Create(Protos::Tinkrel::Tinkrel tinkrel)
{
    return Make(this, tinkrel);
}

Task<Ref<TinkrelRevealModel>> TinkrelRevealModel::FactoryImpl::Make(Ref<FactoryImpl> self,
                                                                    Protos::Tinkrel::Tinkrel tinkrel)
{
    const Ref<TinkrelRevealModel> prefab = co_await self->m_archive->GetAsync(tinkrel);
    if (!self)
        co_return nullptr;
    if (!prefab) {
        LogWarning("Couldn't find prefab for TinkrelRevealModel '{0}'", Engine::EnumName(tinkrel));
        co_return nullptr;
    }
    const Ref<TinkrelRevealModel> reveal = self->m_container->Instantiate(prefab);
    // Starts the companion's build but doesn't wait for it: the caller can receive the reveal
    // while Model() is still null.
    reveal->Initialize(tinkrel);
    co_return reveal;
}

} // namespace Tavro

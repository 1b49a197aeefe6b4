/*
 * Brings companions into combat and takes them away again. The manager finds the combatant's first
 * companion slot and starts a creation; the factory instantiates the companion under the
 * combatant, and Setup loads its model under the slot. A loaded model is announced by a signal, on
 * which the animation controller gathers the model's animations and plays Activate. A companion
 * ends through Despawn, reached when its timeline stops or when the Activate animation ends.
 * Creation and loading are coroutines, so the objects involved are checked again after a wait.
 */
#include "combat/combatants/CombatantTinkrel.h"

#include "combat/api/CombatantSignals.h"
#include "combat/api/combatants/ICombatant.h"
#include "combat/combatants/CombatantSpawnSlot.h"
#include "companions/api/ITinkrelGameMasterTemplates.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "robots/art/TinkrelPrefabArchives.h"
#include "robots/models/CharacterModel.h"
#include "robots/tinkrels/TinkrelFactory.h"
#include "robots/tinkrels/TinkrelFactoryImpl.h"
#include "signals/CharacterSignals.h"
#include "signals/SignalBus.h"
#include "signals/SignalBusInstaller.h"

namespace Tavro {

void CombatantTinkrelsManager::Describe(TypeBuilder<CombatantTinkrelsManager>& type)
{
    type.Inject(&CombatantTinkrelsManager::m_combatant).Inject(&CombatantTinkrelsManager::m_tinkrelFactory);
}

void CombatantTinkrelsManager::ActivateTinkrel(Protos::Tinkrel::TinkrelV3Type tinkrelType)
{
    const Ref<ICombatantSpawnSlot>& spawnSlot = m_combatant->SpawnSlot();
    const Ref<CombatantTinkrelSlot> slot = spawnSlot ? spawnSlot->GetTinkrelSlot(0) : nullptr;
    if (!slot)
        return;
    // The returned task is not awaited: the call comes back at once, and the companion joins the
    // list when its creation finishes.
    Keep(this, m_tinkrelFactory->Create(tinkrelType, m_combatant, slot));
}

void CombatantTinkrelsManager::ActivateTinkrel(Protos::Tinkrel::TinkrelV3Type tinkrelType, Callback<void()> onFinished,
                                               EventCallback onEventTriggered)
{
    const Ref<ICombatantSpawnSlot>& spawnSlot = m_combatant->SpawnSlot();
    const Ref<CombatantTinkrelSlot> slot = spawnSlot ? spawnSlot->GetTinkrelSlot(0) : nullptr;
    if (!slot) {
        // The caller may be waiting for this activation to end, so a missing slot has to report
        // the end too.
        onFinished();
        return;
    }
    Play(this, m_tinkrelFactory->Create(tinkrelType, m_combatant, slot), std::move(onFinished),
         std::move(onEventTriggered));
}

// Static, with the manager passed as a Ref: the coroutine keeps that reference in its own frame
// across the wait, where a member function would keep only a bare `this`. It can therefore test
// whether the manager is still there before touching the list.
Task<> CombatantTinkrelsManager::Keep(Ref<CombatantTinkrelsManager> self, Task<Ref<CombatantTinkrel>> creation)
{
    const Ref<CombatantTinkrel> tinkrel = co_await creation;
    if (self)
        self->m_activatedTinkrels.push_back(tinkrel);
}

Task<> CombatantTinkrelsManager::Play([[maybe_unused]] Ref<CombatantTinkrelsManager> self, // Owns the wait.
                                      Task<Ref<CombatantTinkrel>> creation, Callback<void()> onFinished,
                                      EventCallback onEventTriggered)
{
    const Ref<CombatantTinkrel> tinkrel = co_await creation;
    // Without a companion there is no timeline to report the end, so it is reported here.
    if (!tinkrel) {
        onFinished();
        co_return;
    }
    tinkrel->StartTimeline(std::move(onFinished), std::move(onEventTriggered));
}

void CombatantTinkrel::Describe(TypeBuilder<CombatantTinkrel>& type)
{
    type.Inject(&CombatantTinkrel::m_signalBus).Inject(&CombatantTinkrel::m_tinkrelFactory);
}

Task<Ref<CharacterModel>> CombatantTinkrel::Setup(TinkrelTemplate tinkrelData, Ref<CombatantTinkrelSlot> slot)
{
    // Load reads the companion type from m_data, so the data must be stored before it starts. Once
    // a setup has completed, a later call leaves the data alone and gets the model of the first
    // one.
    if (!m_hasSetup)
        m_data = std::move(tinkrelData);
    return Load(this, std::move(slot));
}

Task<Ref<CharacterModel>> CombatantTinkrel::Load(Ref<CombatantTinkrel> self, Ref<CombatantTinkrelSlot> slot)
{
    if (self->m_hasSetup)
        co_return self->m_model;
    const Protos::Tinkrel::TinkrelV3Type kind = self->m_data->TinkrelType;
    Ref<Transform> parent = slot ? Ref<Transform>(&slot->GetTransform()) : nullptr;
    const Ref<CharacterModel> model = co_await self->m_tinkrelFactory->Create(std::nullopt, parent, kind);
    // The companion may have gone during the wait. The model still goes to the caller, but no
    // member may be touched any more.
    if (!self)
        co_return model;
    // Must be set before the signal is fired, because the animation controller reads Model() when
    // it receives it and gives up on null.
    self->m_model = model;
    if (model)
        self->m_signalBus->Fire<CombatantTinkrelModelDidSpawnSignal>();
    else
        LogError("Failed to spawn tinkrel model on <b>{0} | {1}</b>", self->GetSceneObject().Name(),
                 Engine::EnumName(kind));
    // Set after a failed load as well: later Setup calls then return the null model instead of
    // loading again.
    self->m_hasSetup = true;
    co_return model;
}

void CombatantTinkrel::StartTimeline(Callback<void()> onFinished,
                                     ICombatantTinkrelsManager::EventCallback onEventTriggered)
{
    // The cut-scene belongs to the model, so a companion whose model failed to load, or that had
    // no template, has no director either.
    const Ref<Engine::TimelinePlayer> director =
        m_model ? m_model->GetSceneObject().GetComponentInChildren<Engine::TimelinePlayer>(true) : nullptr;
    if (!director) {
        onFinished();
        // A card that no companion brings gets an empty companion; it must not stay behind in the scene.
        if (!m_model)
            Despawn();
        return;
    }
    // Both subscriptions are made before Play, so that neither an early action event nor an early
    // stop is missed.
    m_onActionEvent += onEventTriggered;
    director->Stopped += {this, [this, onFinished, onEventTriggered](Engine::TimelinePlayer&) {
                              // The callback is dropped first, so no action event reaches the
                              // caller after it has been told the activation is over. Despawn
                              // comes last because it destroys the companion's scene object.
                              m_onActionEvent -= onEventTriggered;
                              onFinished();
                              Despawn();
                          }};
    director->Play();
}

// Hands the event on to the callbacks that StartTimeline subscribed. Without a director nothing is
// subscribed, so the caller gets no action events.
void CombatantTinkrel::OnActionEvent(CombatantActionEventType eventType)
{
    m_onActionEvent(eventType);
}

void CombatantTinkrel::Despawn()
{
    // The stopping timeline and the ending Activate animation can both lead here; the second call
    // does nothing.
    if (m_hasDespawned)
        return;
    // Set before the event goes out, so that a listener calling Despawn again returns at once.
    m_hasDespawned = true;
    // Listeners are told while the model and the scene object have not yet been taken down.
    m_onDespawn(*this);
    if (m_model)
        m_model->Despawn();
    Destroy(Ref<Object>(&GetSceneObject()));
}

void CombatantTinkrel::FactoryImpl::Describe(TypeBuilder<FactoryImpl>& type)
{
    type.Inject(&FactoryImpl::m_container).Inject(&FactoryImpl::m_prefab).Inject(&FactoryImpl::m_tinkrelTemplates);
}

Task<Ref<CombatantTinkrel>> CombatantTinkrel::FactoryImpl::Create(Protos::Tinkrel::TinkrelV3Type type,
                                                                  Ref<ICombatant> combatant,
                                                                  Ref<CombatantTinkrelSlot> slot)
{
    return Make(this, type, std::move(combatant), std::move(slot));
}

Task<Ref<CombatantTinkrel>> CombatantTinkrel::FactoryImpl::Make(Ref<FactoryImpl> self,
                                                                Protos::Tinkrel::TinkrelV3Type type,
                                                                Ref<ICombatant> combatant,
                                                                Ref<CombatantTinkrelSlot> slot)
{
    // The companion itself goes under the combatant, while the slot becomes the parent of its
    // model only.
    Ref<Transform> parent = combatant ? Ref<Transform>(&combatant->Transform()) : nullptr;
    const Ref<CombatantTinkrel> tinkrel = self->m_container->Instantiate(self->m_prefab, parent);
    // Setup is awaited, so whoever awaits the creation finds the load finished and can start the
    // timeline. With no template for the type, the companion is returned without data or model,
    // and StartTimeline removes it.
    if (const TinkrelTemplate* data = self->m_tinkrelTemplates->TryGetTinkrel(type))
        co_await tinkrel->Setup(*data, slot);
    co_return tinkrel;
}

void CombatantTinkrelAnimation::Describe(TypeBuilder<CombatantTinkrelAnimation>& type)
{
    type.Field<&CombatantTinkrelAnimation::m_animationType>("AnimationType");
}

Ref<Animator> CombatantTinkrelAnimation::GetAnimator()
{
    // Null until SetTinkrel has been called and the companion has its model.
    if (!m_combatantTinkrel || !m_combatantTinkrel->Model())
        return nullptr;
    return m_combatantTinkrel->Model()->Animator();
}

void CombatantTinkrelAnimationController::Describe(TypeBuilder<CombatantTinkrelAnimationController>& type)
{
    type.Inject(&CombatantTinkrelAnimationController::m_tinkrel);
}

void CombatantTinkrelAnimationController::OnSignalFired(const CombatantTinkrelModelDidSpawnSignal&)
{
    const Ref<CharacterModel>& model = m_tinkrel->Model();
    if (!model)
        return;
    for (const Ref<CombatantTinkrelAnimation>& animation :
         model->GetSceneObject().GetComponentsInChildren<CombatantTinkrelAnimation>(true)) {
        // Each animation needs the companion to reach an animator, so this has to happen before
        // Activate is triggered below.
        animation->SetTinkrel(m_tinkrel);
        // If two animations on the model have the same type, the one found later replaces the
        // earlier.
        m_animations[animation->AnimationType()] = animation;
    }
    TriggerAnimation(CombatTinkrelAnimationType::Activate);
}

void CombatantTinkrelAnimationController::TriggerAnimation(CombatTinkrelAnimationType type)
{
    // A model without an animation of this type plays nothing, and no error is raised.
    if (const auto found = m_animations.find(type); found != m_animations.end() && found->second)
        found->second->Play();
}

void CombatantTinkrelAnimationController::AnimationEnded(const std::string& name)
{
    // The name is the one the animator reported. "Activate" matches the enum value and sends the
    // companion away; the end of an animation such as "Idle" changes nothing.
    if (Engine::ParseEnum<CombatTinkrelAnimationType>(name) == CombatTinkrelAnimationType::Activate)
        m_tinkrel->Despawn();
}

void TinkrelAnimationController::Describe(TypeBuilder<TinkrelAnimationController>& type)
{
    // Optional, so the model can also be used where no companion controller is bound; the three
    // handlers then drop their reports.
    type.Inject(&TinkrelAnimationController::m_combatantTinkrelAnimationController, Optional);
}

void TinkrelAnimationController::OnSignalFired(const AnimationEventDidTriggerSignal& signal)
{
    if (m_combatantTinkrelAnimationController)
        m_combatantTinkrelAnimationController->AnimationEventTriggered(signal.Name);
}

void TinkrelAnimationController::OnSignalFired(const AnimationDidBeginSignal& signal)
{
    if (m_combatantTinkrelAnimationController)
        m_combatantTinkrelAnimationController->AnimationBegan(signal.Name);
}

void TinkrelAnimationController::OnSignalFired(const AnimationDidEndSignal& signal)
{
    if (m_combatantTinkrelAnimationController)
        m_combatantTinkrelAnimationController->AnimationEnded(signal.Name);
}

void CombatantTinkrelInstaller::Describe(TypeBuilder<CombatantTinkrelInstaller>& type)
{
    type.Field<&CombatantTinkrelInstaller::m_combatantTinkrel>()
        .Field<&CombatantTinkrelInstaller::m_tinkrelAnimationController>();
}

void CombatantTinkrelInstaller::InstallBindings(Container& container)
{
    // These are components already placed on the template, so the existing instances are bound
    // instead of new ones being made.
    container.BindInstance(m_combatantTinkrel).WithInterfaces().AsOwnClass().Eager();
    container.BindInstance(m_tinkrelAnimationController).WithInterfaces().AsOwnClass().Eager();
    container.Bind<TinkrelFactoryImpl<TinkrelPrefabArchive>>().As<TinkrelFactory>();
    // Load fires this signal on the injected bus, and the animation controller listens for it.
    DeclareSignal<CombatantTinkrelModelDidSpawnSignal>(container);
}

} // namespace Tavro

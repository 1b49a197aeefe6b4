/*
 * Keeps one combat player's record, loads the character model for it and tells the rest of the
 * combat scene about both. The factory instantiates the template and calls Setup, which stores the
 * player and slot and starts the asynchronous Load; ConfigureModel then prepares the model and
 * announces it. From then on, session updates replace the stored record and go out again as stats
 * signals. Teardown removes the model and then the combatant. The installer binds the services
 * that these steps inject.
 */
#include "combat/combatants/Combatant.h"

#include "combat/api/CombatSignals.h"
#include "combat/api/CombatantSignals.h"
#include "combat/api/combatants/CombatantLayer.h"
#include "combat/api/session/ICombatSession.h"
#include "combat/combatants/CombatCharacterAnimationController.h"
#include "combat/combatants/CombatantSpawnSlot.h"
#include "combat/combatants/CombatantStatusEffectController.h"
#include "combat/combatants/CombatantTinkrel.h"
#include "combat/scene/CombatTimelines.h"
#include "combat/session/CombatSessionManager.h"
#include "core/effects/EffectFactory.h"
#include "core/effects/PrefabFactory.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "robots/art/CharacterPrefabArchives.h"
#include "robots/models/CharacterFactory.h"
#include "robots/models/CharacterModel.h"
#include "signals/SignalBus.h"
#include "signals/SignalBusInstaller.h"

namespace Tavro {

void Combatant::Describe(TypeBuilder<Combatant>& type)
{
    type.Inject(&Combatant::m_tinkrelManager)
        .Inject(&Combatant::m_signalBus)
        .Inject(&Combatant::m_characterFactory)
        .Inject(&Combatant::m_combatSessionManager);
}

// An ordinary function and not a coroutine, so the player and slot are stored before it returns,
// even though the model may arrive later. Once initialised, a further call ignores its arguments
// and yields the existing model.
Task<Ref<CharacterModel>> Combatant::Setup(CombatPlayer player, Ref<ICombatantSpawnSlot> slot)
{
    if (!m_isInitialized) {
        m_player = std::move(player);
        m_spawnSlot = std::move(slot);
    }
    // The player record only decides the side; the character to load comes from the session.
    const Protos::Common::Character character =
        m_player.IsNpc ? m_combatSessionManager->SessionNpcCharacter() : m_combatSessionManager->SessionCharacter();
    return Load(this, character);
}

// Static, with the combatant passed as a counted reference by value, so the coroutine holds its
// own handle across the wait instead of relying on a raw this pointer.
Task<Ref<CharacterModel>> Combatant::Load(Ref<Combatant> self, Protos::Common::Character character)
{
    if (self->m_isInitialized)
        co_return self->m_model;
    if (!self->m_spawnSlot)
        throw InvalidOperationError("A combatant's model needs a spawn slot to stand in");
    const Ref<CharacterModel> model =
        co_await self->m_characterFactory->Create(character, &self->m_spawnSlot->Transform());
    // The combatant may have been destroyed while the model was loading. The model is then
    // returned unconfigured, and no member is touched.
    if (!self)
        co_return model;
    // Stored before ConfigureModel, because listeners to the spawn signal read the model through
    // the combatant.
    self->m_model = model;
    self->ConfigureModel(model);
    co_return model;
}

void Combatant::ConfigureModel(const Ref<CharacterModel>& model)
{
    if (model) {
        // The layer depends on the side, which lets physics queries tell the player's colliders
        // from the NPC's. Colliders that are inactive or disabled at this moment keep their own
        // layer.
        const int32_t layer = CombatantLayer::GetLayer(m_player.IsNpc);
        for (const Ref<Engine::Collider>& collider :
             model->GetSceneObject().GetComponentsInChildren<Engine::Collider>()) {
            if (collider->IsActiveAndEnabled())
                collider->GetSceneObject().SetLayer(layer);
        }
        // Set before the signal so that listeners can already use the controller. IsInitialized
        // still reports false while they run.
        m_animationController = model->GetComponent<CombatCharacterAnimationController>();
        m_signalBus->Fire(CombatantModelDidSpawnSignal{.Combatant = this});
    } else {
        LogError("Failed to create character model on <b>{0}</b>", GetSceneObject().Name());
    }
    // Set after a failed load too, so a later Setup returns the null model instead of trying
    // again.
    m_isInitialized = true;
}

void Combatant::OnSignalFired(const CombatSessionPlayersDidUpdateSignal& signal)
{
    if (!signal.Session)
        return;
    // Index 0 takes the first player on this combatant's side. If the session has none, the old
    // record stays and nothing is fired.
    const std::optional<CombatPlayer> player =
        m_player.IsNpc ? signal.Session->GetNpcPlayer(0) : signal.Session->GetNonNPCPlayer(0);
    if (!player)
        return;
    // The record is replaced before the signal fires, because listeners such as the animation
    // controller read it from the combatant and not from the signal.
    m_player = *player;
    CombatPlayer previous;
    // With no earlier record the current one stands in for it, so listeners comparing the two see
    // no change.
    if (!signal.Session->TryGetPreviousPlayer(m_player.Codename, previous))
        previous = m_player;
    // Both records are copied into shared, constant snapshots, which stay valid and unchanged if a
    // listener keeps them past the next update.
    m_signalBus->Fire(
        CombatantStatsDidUpdateSignal{.Player = std::make_shared<const CombatPlayer>(m_player),
                                      .PrevPlayer = std::make_shared<const CombatPlayer>(std::move(previous))});
}

void Combatant::Teardown()
{
    // The model was created with the slot's transform and not the combatant's, so it is despawned
    // separately. It is null if loading has not finished or failed.
    if (m_model)
        m_model->Despawn();
    Destroy(Ref<Object>(&GetSceneObject()));
}

void Combatant::FactoryImpl::Describe(TypeBuilder<FactoryImpl>& type)
{
    type.Inject(&FactoryImpl::m_container).Inject(&FactoryImpl::m_prefab).Inject(&FactoryImpl::m_parent);
}

Ref<Combatant> Combatant::FactoryImpl::Create(CombatPlayer player, Ref<ICombatantSpawnSlot> slot)
{
    const Ref<Combatant> combatant = m_container->Instantiate(m_prefab, m_parent);
    // The returned task is not awaited, so callers get a combatant whose player and slot are set
    // but whose model may still be missing.
    combatant->Setup(std::move(player), std::move(slot));
    return combatant;
}

void CombatantInstaller::Describe(TypeBuilder<CombatantInstaller>& type)
{
    type.Field<&CombatantInstaller::m_combatant>();
}

void CombatantInstaller::InstallBindings(Container& container)
{
    container.BindInstance(m_combatant).WithInterfaces().AsOwnClass().Eager();
    // Binding the interfaces as well is what fills the combatant's own reference, which asks for
    // the interface type.
    container.Bind<CombatantTinkrelsManager>().WithInterfaces().AsOwnClass();
    container.Bind<CombatantStatusEffectController>().WithInterfaces().AsOwnClass().Eager();
    container.Bind<CharacterFactoryImpl<CombatCharacterPrefabArchive>>().As<CharacterFactory>();
    container.Bind<TimelineFactoryImpl>().As<TimelineFactory>();
    container.Bind<CombatantTinkrel::FactoryImpl>().As<CombatantTinkrel::Factory>();
    container.Bind<CombatStatusEffectFactoryImpl>().As<CombatStatusEffectFactory>();
    container.Bind<PrefabFactory>();
    container.Bind<EffectFactory>();
    // The first two are fired by Combatant itself, on model spawn and on each session update.
    DeclareSignals<CombatantModelDidSpawnSignal, CombatantStatsDidUpdateSignal, CombatantDidUseCardSignal,
                   CombatantDidAttackSignal, CombatantDidDefendSignal, CombatantDidBlockSignal,
                   CombatantDidTakeDamageSignal, CombatantDidWinSignal, CombatantDidResultDrawSignal,
                   CombatantDidLoseSignal, CombatantDidRechargeSignal, CombatAnimationDidBeginSignal,
                   CombatAnimationDidEndSignal, CombatAnimationEventDidTriggerSignal,
                   CombatantAnimationDidTriggerSignal>(container);
}

} // namespace Tavro

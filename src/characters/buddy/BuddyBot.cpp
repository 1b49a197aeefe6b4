/*
 * Brings a buddy robot to life and reports taps on it. The factory instantiates the template with
 * the robot bound in a container of its own; once injection is done, the buddy starts loading its
 * model, and health and selection are set up when that model is ready. Later loadout signals
 * refresh the health. Taps arrive through the model's selectable or through the separate handler,
 * and both fire the same signal.
 */
#include "characters/buddy/BuddyBot.h"

#include "characters/api/loadout/ICharacterLoadoutManager.h"
#include "di/Container.h"
#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "robots/art/CharacterPrefabArchives.h"
#include "robots/loadout/CharacterLoadout.h"
#include "robots/models/CharacterFactory.h"
#include "signals/CharacterSignals.h"
#include "signals/MapSignals.h"
#include "signals/SignalBus.h"

namespace Tavro {

void BuddyBot::Describe(TypeBuilder<BuddyBot>& type)
{
    type.Field<&BuddyBot::m_normalizedHealthFloatHandle>()
        .Field<&BuddyBot::m_selectionHandler>(Optional)
        .Inject(&BuddyBot::m_characterFactory)
        .Inject(&BuddyBot::m_characterParentTransform)
        .Inject(&BuddyBot::m_loadoutManager)
        .Inject(&BuddyBot::m_signalBus)
        .Inject(&BuddyBot::m_character, InjectId{CHARACTER_ID})
        .AfterInject(&BuddyBot::Initialize);
}

void BuddyBot::Initialize()
{
    // Safe to read here because Initialize runs after injection, which has already filled
    // m_character. Nothing waits for the load.
    Load(this, m_character);
}

Task<> BuddyBot::Load(Ref<BuddyBot> self, Protos::Common::Character character)
{
    // Taps on the handler stay off until the load has finished.
    self->SetSelectable(false);
    self->m_character = character;
    const Ref<CharacterModel> model =
        co_await self->m_characterFactory->Create(character, self->m_characterParentTransform);
    // The animator takes its parameters once it runs.
    co_await WaitUntil(
        [&] { return !self || !model || !model->Animator() || model->Animator()->IsActiveAndEnabled(); });
    if (!self) {
        // A model that arrives after its buddy is gone goes too.
        if (model)
            model->Despawn();
        co_return;
    }
    self->m_model = model;
    ICharacterLoadoutManager::LoadoutPtr loadout;
    // Reads the loadout as it stands now, which makes up for update signals that came while there
    // was no model to show them.
    if (model && self->m_loadoutManager->TryGetCharacterLoadout(character, loadout)) {
        self->SetHealth(*loadout);
        if (const Ref<SelectableObject> selectable = model->Selectable()) {
            selectable->OnObjectSelected += {self.Get(), &BuddyBot::OnSelected};
            // Remembered so that OnDestroy can remove the handler; otherwise the selectable would
            // keep a callback into a destroyed buddy.
            self->m_subscribedSelectable = selectable;
        }
    }
    // Reached without a model or loadout too, so the handler can still report taps in that case.
    self->SetSelectable(true);
}

void BuddyBot::OnDestroy()
{
    if (m_subscribedSelectable)
        m_subscribedSelectable->OnObjectSelected -= {this, &BuddyBot::OnSelected};
}

void BuddyBot::SetSelectable(bool isSelectable)
{
    if (m_selectionHandler)
        m_selectionHandler->SetIsSelectable(isSelectable);
}

void BuddyBot::SetHealth(const ICharacterLoadout& loadout)
{
    // The floor applies to an empty robot: a health of 0 is written as 0.001, while 0.5 passes
    // unchanged.
    if (m_model && m_model->Animator())
        SetFloat(*m_model->Animator(), m_normalizedHealthFloatHandle,
                 std::max(MIN_NORMALIZED_HEALTH, loadout.NormalizedHealth()));
}

void BuddyBot::OnSignalFired(const CharacterLoadoutDidUpdateSignal& signal)
{
    // The signal goes out for other robots as well, so those are filtered out by character.
    if (signal.Loadout && signal.Loadout->Character() == m_character)
        SetHealth(*signal.Loadout);
}

void BuddyBot::OnSelected(Vector3)
{
    // Asks the manager at the moment of the tap, so the signal carries its current buddy record
    // and not the character stored here.
    m_signalBus->Fire(DidSelectBuddyBotSignal{m_loadoutManager->BuddyCharacter()});
}

void BuddyBot::FactoryImpl::Describe(TypeBuilder<FactoryImpl>& type)
{
    type.Inject(&FactoryImpl::m_container).Inject(&FactoryImpl::m_prefab);
}

Ref<BuddyBot> BuddyBot::FactoryImpl::Create(Protos::Common::Character character)
{
    // The value is bound in the new object's own container, so buddies made for different robots
    // do not see each other's. The id must match the one used in BuddyBot::Describe.
    return m_container->Instantiate(
        m_prefab, Placement{}, Unowned([character](Container& sub) { sub.BindValue(character).WithId(CHARACTER_ID); }));
}

void BuddyBotInstaller::Describe(TypeBuilder<BuddyBotInstaller>& type)
{
    type.Field<&BuddyBotInstaller::m_characterParentTransform>().Field<&BuddyBotInstaller::m_buddyBot>();
}

void BuddyBotInstaller::InstallBindings(Container& container)
{
    container.BindInstance(m_buddyBot).AsOwnClass();
    // Transform is a general type, so the binding is limited to the buddy and does not answer
    // other classes that ask for one.
    container.BindInstance(m_characterParentTransform).OnlyFor<BuddyBot>();
    container.BindInstance(m_buddyBot).As<IBuddyBotModel>();
    // Chooses the map's prefab archive for the factory that the buddy's Load uses.
    container.Bind<CharacterFactoryImpl<MapCharacterPrefabArchive>>().As<CharacterFactory>();
}

void BuddyBotSelectionHandler::Describe(TypeBuilder<BuddyBotSelectionHandler>& type)
{
    type.Inject(&BuddyBotSelectionHandler::m_signalBus).Inject(&BuddyBotSelectionHandler::m_loadoutManager);
}

void BuddyBotSelectionHandler::OnSelected(Vector3)
{
    m_signalBus->Fire(DidSelectBuddyBotSignal{m_loadoutManager->BuddyCharacter()});
}

} // namespace Tavro

/*
 * Creates a buddy companion on the map and loads its model in the background. FactoryImpl
 * instantiates the template in a sub-container that holds the model key, and the installer on the
 * template adds the companion itself, the parent for its model and the model factory. Once those
 * are injected, Initialize starts Load, which fills m_model when the model arrives. Until then
 * both model getters return null.
 */
#include "characters/buddy/BuddyBotTinkrel.h"

#include "characters/api/loadout/ICharacterLoadoutManager.h"
#include "di/Container.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "inventory/api/IInventory.h"
#include "robots/art/TinkrelPrefabArchives.h"
#include "robots/models/CharacterModel.h"
#include "robots/tinkrels/TinkrelFactoryImpl.h"

namespace Tavro {

void BuddyBotTinkrel::Describe(TypeBuilder<BuddyBotTinkrel>& type)
{
    type.Inject(&BuddyBotTinkrel::m_loadoutManager)
        .Inject(&BuddyBotTinkrel::m_inventory)
        .Inject(&BuddyBotTinkrel::m_tinkrelFactory)
        .Inject(&BuddyBotTinkrel::m_characterParentTransform)
        .Inject(&BuddyBotTinkrel::m_tinkrelCharacter, InjectId{TINKREL_ID})
        .AfterInject(&BuddyBotTinkrel::Initialize);
}

void BuddyBotTinkrel::Initialize()
{
    // Nothing waits for this task, so the companion is in use before its model exists.
    Load(this, m_tinkrelCharacter);
}

// Static, with both arguments taken by value, so the coroutine keeps its own copies across the
// wait and can test self afterwards.
Task<> BuddyBotTinkrel::Load(Ref<BuddyBotTinkrel> self, Protos::Tinkrel::Tinkrel tinkrel)
{
    self->m_tinkrelCharacter = tinkrel;
    const Ref<CharacterModel> model =
        co_await self->m_tinkrelFactory->Create(tinkrel, self->m_characterParentTransform, std::nullopt);
    if (!model)
        co_return;
    // A model that arrives after its companion object is gone goes too.
    if (!self) {
        Destroy(&model->GetSceneObject());
        co_return;
    }
    self->m_model = model;
    model->GetTransform().SetLocalPosition({});
}

void BuddyBotTinkrel::FactoryImpl::Describe(TypeBuilder<FactoryImpl>& type)
{
    type.Inject(&FactoryImpl::m_container).Inject(&FactoryImpl::m_prefab);
}

Ref<BuddyBotTinkrel> BuddyBotTinkrel::FactoryImpl::Create(Protos::Tinkrel::Tinkrel tinkrel)
{
    // The key is bound before the companion is injected, since its injection asks for the value
    // under this same id.
    return m_container->Instantiate(m_prefab, Placement{},
                                    Unowned([tinkrel](Container& sub) { sub.BindValue(tinkrel).WithId(TINKREL_ID); }));
}

void BuddyBotTinkrelInstaller::Describe(TypeBuilder<BuddyBotTinkrelInstaller>& type)
{
    type.Field<&BuddyBotTinkrelInstaller::m_characterParentTransform>()
        .Field<&BuddyBotTinkrelInstaller::m_buddyBotTinkrel>();
}

void BuddyBotTinkrelInstaller::InstallBindings(Container& container)
{
    container.BindInstance(m_buddyBotTinkrel).AsOwnClass();
    // Limited to the companion, so that no other class in this context receives this Transform by
    // type.
    container.BindInstance(m_characterParentTransform).OnlyFor<BuddyBotTinkrel>();
    container.BindInstance(m_buddyBotTinkrel).As<IBuddyBotModel>();
    container.Bind<TinkrelFactoryImpl<MapTinkrelPrefabArchive>>().As<TinkrelFactory>();
}

} // namespace Tavro

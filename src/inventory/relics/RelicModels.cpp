#include "inventory/relics/RelicModels.h"

#include "engine/animation/Animator.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void RelicUnlockerModel::Describe(TypeBuilder<RelicUnlockerModel>& type)
{
    type.Field<&RelicUnlockerModel::m_animator>(Optional).Field<&RelicUnlockerModel::m_camera>();
}

void UnpairedRelicUnlockerFactoryImpl::Describe(TypeBuilder<UnpairedRelicUnlockerFactoryImpl>& type)
{
    type.Inject(&UnpairedRelicUnlockerFactoryImpl::m_container)
        .Inject(&UnpairedRelicUnlockerFactoryImpl::m_assetArchive);
}

Task<Ref<RelicUnlockerModel>> UnpairedRelicUnlockerFactoryImpl::Create(Protos::Relic::RelicUnlockerType type,
                                                                       Ref<Transform> parent)
{
    const Ref<RelicUnlockerModel> prefab = co_await m_assetArchive->GetAsync(type);
    if (!prefab) {
        LogWarning("Couldn't find relic Unlocker prefab for '{}'", Engine::EnumName(type));
        co_return nullptr;
    }
    co_return m_container->Instantiate(prefab, parent);
}

} // namespace Tavro

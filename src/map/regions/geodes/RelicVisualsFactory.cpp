#include "map/regions/geodes/RelicVisualsFactory.h"

#include "di/Container.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "protocol/tinkrel/TinkrelCommon.h"

namespace Tavro {

void RelicVisualsFactoryImpl::Describe(TypeBuilder<RelicVisualsFactoryImpl>& type)
{
    type.Inject(&RelicVisualsFactoryImpl::m_container).Inject(&RelicVisualsFactoryImpl::m_tinkrelArchive);
}

Task<Ref<MapTinkrel>> RelicVisualsFactoryImpl::Create(Protos::Tinkrel::Tinkrel tinkrel, Ref<Transform> parent)
{
    const Ref<MapTinkrel> prefab = co_await m_tinkrelArchive->GetAsync(tinkrel);
    if (!prefab) {
        LogWarning("Failed spawning GeodeVisuals for relic `{}`", Engine::EnumName(tinkrel));
        co_return nullptr;
    }
    // Its geode went while the template loaded; with no parent the model would stay at the scene's root.
    if (parent.TargetLifetime().HasEnded())
        co_return nullptr;
    const Ref<MapTinkrel> visuals = m_container->Instantiate(prefab, parent);
    co_await visuals->InitializeAsync(tinkrel);
    co_return visuals;
}

} // namespace Tavro

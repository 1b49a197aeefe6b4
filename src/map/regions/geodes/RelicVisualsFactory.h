#pragma once

#include "di/Factory.h"
#include "engine/routine/Task.h"
#include "map/regions/geodes/MapTinkrel.h"

namespace Tavro {

/// Loads the map model of the companion that a geode shows under a parent, its companion built inside.
class RelicVisualsFactory : public IFactory<Task<Ref<MapTinkrel>>(Protos::Tinkrel::Tinkrel, Ref<Transform>)> {};

class RelicVisualsFactoryImpl final : public RelicVisualsFactory {
public:
    static void Describe(TypeBuilder<RelicVisualsFactoryImpl>& type);

    Task<Ref<MapTinkrel>> Create(Protos::Tinkrel::Tinkrel tinkrel, Ref<Transform> parent) override;

private:
    Ref<Container> m_container;
    Ref<IAsyncAssetArchive<Protos::Tinkrel::Tinkrel, MapTinkrel>> m_tinkrelArchive;
};

} // namespace Tavro

#pragma once

#include "assets/archives/BundledPrefabArchiveBase.h"
#include "assets/contexts/SerializableAssetContextConfiguration.h"
#include "di/Container.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"

#include <string>
#include <string_view>

namespace Tavro {

/// The identifiers of the fight scene's injected bundle names.
enum class VivurInjectID : int32_t { AssetBundleName = 1, GollomarBundleName = 2, PrefabsBundleName = 3 };

/// The id a bundle name is bound under.
constexpr std::string_view VivurInjectIdName(VivurInjectID id)
{
    switch (id) {
    case VivurInjectID::AssetBundleName:
        return "VivurInjectID.AssetBundleName";
    case VivurInjectID::GollomarBundleName:
        return "VivurInjectID.GollomarBundleName";
    case VivurInjectID::PrefabsBundleName:
        break;
    }
    return "VivurInjectID.PrefabsBundleName";
}

/// The fight's templates of one kind of object, by their names, from the fight's templates bundle; its scope and
/// flags come from the configuration that the scene hands it.
template <class TComponent>
class CombinerPrefabArchive : public BundledPrefabArchiveBase<TComponent> {
public:
    CombinerPrefabArchive() { RegisterType<CombinerPrefabArchive>(); }

    static void Describe(TypeBuilder<CombinerPrefabArchive>& type)
    {
        type.Inject(&CombinerPrefabArchive::m_configuration, Optional)
            .Inject(&CombinerPrefabArchive::m_bundleName,
                    InjectId{VivurInjectIdName(VivurInjectID::PrefabsBundleName)});
    }

    GameState Scope() const override { return m_configuration ? m_configuration->Scope() : ~GameState::None; }
    bool ActivateImmediately() const override
    {
        return m_configuration ? m_configuration->ActivateImmediately() : true;
    }
    bool RequiresAllBundlesLoaded() const override
    {
        return m_configuration ? m_configuration->RequiresAllBundlesLoaded() : true;
    }

protected:
    std::string AssetBundleName() const override { return m_bundleName; }

private:
    Ref<SerializableAssetContextConfiguration> m_configuration;
    std::string m_bundleName;
};

/// Copies the named template of the archive through the container, so that its components are injected and hear
/// their signals; none, with the error, when the archive has no such template.
template <class TComponent, class TArchive>
Task<Ref<TComponent>> InstantiateFromArchive(Ref<Container> container, Ref<TArchive> archive, std::string prefabID,
                                             Placement placement, std::string failure)
{
    const Ref<TComponent> prefab = co_await archive->GetAsync(prefabID);
    if (!prefab) {
        LogError("{} `{}` not found", failure, prefabID);
        co_return nullptr;
    }
    co_return container->Instantiate(prefab, std::move(placement));
}

} // namespace Tavro

#pragma once

#include "assets/archives/BundledAssetArchiveBase.h"
#include "di/Factory.h"

namespace Tavro {

/// Where the template of each prop lies.
class UIPropsAssetArchive final : public BundledAssetArchiveBase<std::string, SceneObject> {
public:
    static void Describe(TypeBuilder<UIPropsAssetArchive>& type);
};

/// Marks a decorative piece of a screen's scene.
class UIProps final : public Component {
public:
    /// From a prop's name and a parent. The result is empty for a name that has no template.
    class Factory : public IFactory<Task<Ref<SceneObject>>(std::string, Ref<Transform>)> {};

    class FactoryImpl final : public Factory {
    public:
        static void Describe(TypeBuilder<FactoryImpl>& type);

        Task<Ref<SceneObject>> Create(std::string propName, Ref<Transform> parent) override;

    private:
        Ref<Container> m_container;
        Ref<UIPropsAssetArchive> m_archive;
    };

    static void Describe(TypeBuilder<UIProps>& type);
};

} // namespace Tavro

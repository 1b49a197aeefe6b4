#include "ui/views/UIProps.h"

#include "engine/base/Log.h"

namespace Tavro {

void UIPropsAssetArchive::Describe(TypeBuilder<UIPropsAssetArchive>& type)
{
    type.NoMembers();
}

void UIProps::Describe(TypeBuilder<UIProps>& type)
{
    type.NoMembers();
}

void UIProps::FactoryImpl::Describe(TypeBuilder<FactoryImpl>& type)
{
    type.Inject(&UIProps::FactoryImpl::m_container).Inject(&UIProps::FactoryImpl::m_archive);
}

Task<Ref<SceneObject>> UIProps::FactoryImpl::Create(std::string propName, Ref<Transform> parent)
{
    const Ref<SceneObject> original = co_await m_archive->GetAsync(propName);
    if (!original) {
        LogWarning("Failed spawning UI prop `{}`", propName);
        co_return nullptr;
    }
    // Its screen closed meanwhile; with no parent the prop would stay in the scene for good.
    if (parent.TargetLifetime().HasEnded())
        co_return nullptr;
    co_return m_container->Instantiate(original, parent);
}

} // namespace Tavro

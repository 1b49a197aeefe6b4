/*
 * Takes a template from the view archive, which logs a miss, and lets the injected container
 * instantiate it under the given parent; without a template nothing is instantiated.
 */
#include "ui/screens/UIViewFactory.h"

#include "di/Container.h"
#include "ui/screens/UITemplateArchives.h"

namespace Tavro {

void UIViewFactory::Describe(TypeBuilder<UIViewFactory>& type)
{
    type.Inject(&UIViewFactory::m_container).Inject(&UIViewFactory::m_uiViewAssetArchive);
}

Ref<Nerin::UIView> UIViewFactory::CreateOfType(const Type& type, const Ref<Transform>& parent)
{
    const Ref<Nerin::UIView> original = m_uiViewAssetArchive->TryGetViewController(type);
    return original ? m_container->Instantiate(original, parent) : nullptr;
}

} // namespace Tavro

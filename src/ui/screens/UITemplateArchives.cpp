/*
 * Adds an error log to the shared template look-up for plain views; the screen archive's look-up
 * returns empty silently, as UIWindow logs only once its pool and the archive have both failed.
 */
#include "ui/screens/UITemplateArchives.h"

#include "engine/base/Log.h"

namespace Tavro {

void UIViewControllerAssetArchive::Describe(TypeBuilder<UIViewControllerAssetArchive>& type)
{
    type.NoMembers();
}

void UIViewAssetArchive::Describe(TypeBuilder<UIViewAssetArchive>& type)
{
    type.NoMembers();
}

Ref<Nerin::UIView> UIViewAssetArchive::TryGetViewController(const Type& type) const
{
    const Ref<Nerin::UIView> view = TryLoadTemplate(type);
    if (!view)
        LogError("Unable to load asset bundle for UI View of type {}", type.Name());
    return view;
}

} // namespace Tavro

/*
 * Shows the picture of a class, or hides the image object when the class is none. Prepare and
 * OnStart both lead to Configure, which settles visibility at once and leaves the sprite to a load
 * that finishes later.
 */
#include "characters/boostcores/UIBoostCoreIconView.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/draw/Image.h"

namespace Tavro {

void UIBoostCoreIconView::Describe(TypeBuilder<UIBoostCoreIconView>& type)
{
    using Self = UIBoostCoreIconView;
    // Without the class archive, where no icon archives are installed, the badge shows no picture.
    type.Field<&Self::m_image>().Field<&Self::m_animator>(Optional).Field<&Self::m_class>(Optional).Inject(
        &Self::m_classIconAssetArchive, Optional);
}

void UIBoostCoreIconView::Prepare(BoostCoreClass coreClass)
{
    m_class = coreClass;
    Configure();
}

void UIBoostCoreIconView::OnStart()
{
    Nerin::UIView::OnStart();
    Configure();
}

void UIBoostCoreIconView::Configure()
{
    // Hides the image's object, not the view's own, so the view itself stays active and can be
    // prepared again.
    if (m_class == BoostCoreClass::None) {
        m_image->GetSceneObject().SetActive(false);
        return;
    }
    // Undoes an earlier hiding, when a view that had no class is given one.
    m_image->GetSceneObject().SetActive(true);
    if (m_classIconAssetArchive) [[maybe_unused]]
        const auto loading = LoadIcon(Ref(this), m_class);
}

Task<void> UIBoostCoreIconView::LoadIcon(Ref<UIBoostCoreIconView> self, BoostCoreClass coreClass)
{
    const Ref<Sprite> sprite = co_await self->m_classIconAssetArchive->GetAsync(coreClass);
    // The view or its image can go away during the wait, and a missing sprite leaves the current
    // picture alone.
    if (!self || !self->m_image || !sprite)
        co_return;
    self->m_image->SetOverrideSprite(sprite);
    self->m_image->SetColor(Color::White());
}

} // namespace Tavro

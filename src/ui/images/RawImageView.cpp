#include "ui/images/RawImageView.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/layout/AspectFitter.h"

namespace Tavro {

namespace {

float RatioFor(AspectMode mode, Vector2 size)
{
    if (mode == AspectMode::WidthControlsHeight || mode == AspectMode::EnvelopeParent)
        return size.x / size.y;
    return mode == AspectMode::HeightControlsWidth ? size.y / size.x : 1;
}

} // namespace

void RawImageView::Describe(TypeBuilder<RawImageView>& type)
{
    type.NoMembers();
}

void RawImageView::SetTexture(Ref<Texture> texture, bool maintainAspectRatio)
{
    Raw().SetTexture(texture);
    if (const Ref<AspectFitter> fitter = GetComponent<AspectFitter>(); fitter && texture && maintainAspectRatio)
        fitter->SetRatio(RatioFor(fitter->Mode(), texture->Size().ToVector2()));
}

} // namespace Tavro

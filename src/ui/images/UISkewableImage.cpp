#include "ui/images/UISkewableImage.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/draw/Painter.h"

namespace Tavro {

void UISkewableImage::Describe(TypeBuilder<UISkewableImage>& type)
{
    type.Field<&UISkewableImage::Skew>();
}

void UISkewableImage::PaintShape(Painter& painter, Rect rect) const
{
    painter.SetShear(RectTransform::RectOf(&GetSceneObject()).Min(),
                     {std::tan(Skew.x * Math::DEG_TO_RAD), std::tan(Skew.y * Math::DEG_TO_RAD)});
    Image::PaintShape(painter, rect);
}

} // namespace Tavro

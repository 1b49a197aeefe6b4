#include "engine/ui/draw/RawImage.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/draw/Painter.h"

namespace Engine {

void RawImage::Describe(TypeBuilder<RawImage>& type)
{
    type.Field<&RawImage::m_texture>("texture", Optional).Field<&RawImage::m_uv>("uv");
}

void RawImage::Paint(Painter& painter, Rect rect)
{
    painter.Quad(rect, GetColor(), m_texture.Get(), m_uv);
}

} // namespace Engine

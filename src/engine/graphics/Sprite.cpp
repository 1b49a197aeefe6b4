/*
 * Answers what a sprite draws: its own texture, a picture painted from its shapes, or its namesake
 * in an atlas. The texture and area are looked up through Source() at each call, so a sprite picks
 * up a late atlas without being changed itself.
 */
#include "engine/graphics/Sprite.h"

#include "engine/graphics/SpriteAtlas.h"
#include "engine/reflect/TypeBuilder.h"

namespace Engine {

void Sprite::Describe(TypeBuilder<Sprite>& type)
{
    type.Field<&Sprite::m_texture>("texture", Optional)
        .Field<&Sprite::m_area>("area")
        .Field<&Sprite::m_atlasTag>("atlas")
        .Field<&Sprite::m_size>("size")
        .Field<&Sprite::m_shapes>("shapes")
        .Field<&Sprite::border>()
        .Field<&Sprite::pivot>()
        .Field<&Sprite::pixelsPerUnit>()
        .AfterLoad(&Sprite::MakeOwnTexture);
}

Sprite::Sprite(Ref<Texture> texture, std::optional<Rect> area)
    : m_texture(std::move(texture))
    , m_area(area)
{
}

Ref<Texture> Sprite::GetTexture() const
{
    return Source().m_texture;
}

Rect Sprite::Area() const
{
    const Sprite& source = Source();
    // Without a texture the authored size stands in, so the sprite can be measured before its
    // atlas arrives.
    const Vector2Int whole = source.m_texture ? source.m_texture->Size() : m_size;
    return source.m_area.value_or(Rect::FromMinMax({}, whole.ToVector2()));
}

Rect Sprite::UvRect() const
{
    const Ref<Texture> texture = GetTexture();
    if (!texture)
        return {0, 0, 1, 1};
    const Rect area = Area();
    const Vector2 whole = texture->Size().ToVector2();
    return {area.x / whole.x, area.y / whole.y, area.width / whole.x, area.height / whole.y};
}

void Sprite::MakeOwnTexture()
{
    if (m_shapes.empty())
        return;
    // m_ownTexture owns the picture and m_texture refers to it. Setting m_texture also makes
    // Source() stop here, so shapes win over an atlas tag.
    m_ownTexture = std::make_unique<Texture>(m_size.x, m_size.y, Color::Clear(), m_shapes);
    m_texture = m_ownTexture.get();
}

const Sprite& Sprite::Source() const
{
    if (m_texture || m_atlasTag.empty())
        return *this;
    const Ref<SpriteAtlas> atlas = SpriteAtlas::Request(m_atlasTag);
    const Ref<Sprite> packed = atlas ? atlas->GetSprite(Name()) : nullptr;
    return packed ? *packed : *this;
}

} // namespace Engine

#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/ui/draw/Drawable.h"

namespace Engine {

/// The way an image grows with its fill amount. The turning ones start at the top.
enum class FillDirection { Right, Left, Up, Down, Clockwise, CounterClockwise };

/// A sprite, or with none a plain colour. A sprite's border keeps its size as the middle is stretched.
class Image : public Drawable {
public:
    static void Describe(TypeBuilder<Image>& type);

    const Ref<Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(Ref<Sprite> sprite) { m_sprite = std::move(sprite); }
    /// Shown in place of the sprite while it is set.
    const Ref<Sprite>& OverrideSprite() const { return m_overrideSprite; }
    void SetOverrideSprite(Ref<Sprite> sprite) { m_overrideSprite = std::move(sprite); }
    const Ref<Sprite>& ShownSprite() const { return m_overrideSprite ? m_overrideSprite : m_sprite; }

    /// The part that is drawn, kept between 0 and 1.
    float FillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount) { m_fillAmount = amount > 0 ? std::min(amount, 1.f) : 0; }
    void SetFillDirection(FillDirection direction) { m_fillDirection = direction; }
    void SetKeepsAspect(bool keepsAspect) { m_keepsAspect = keepsAspect; }

    void Paint(Painter& painter, Rect rect) final;
    /// A nine-slice, a fill and an image authored to stretch, such as a backdrop's gradient, have no shape to keep.
    std::optional<float> Stretch(Rect rect) const override;

protected:
    /// The whole image; the painter cuts it to the fill amount.
    virtual void PaintShape(Painter& painter, Rect rect) const;

private:
    Rect FitAspect(Rect rect) const;
    void PaintStraightFill(Painter& painter, Rect rect) const;
    void PaintTurningFill(Painter& painter, Rect rect) const;

    Ref<Sprite> m_sprite;
    Ref<Sprite> m_overrideSprite;
    float m_fillAmount = 1;
    FillDirection m_fillDirection = FillDirection::Right;
    bool m_keepsAspect = false;
    bool m_stretches = false;
};

} // namespace Engine

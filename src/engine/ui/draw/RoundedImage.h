#pragma once

#include "engine/ui/draw/Image.h"

namespace Engine {

/// An image with round corners, or only its outline. A radius is at most half the shorter side, so a large one
/// makes a pill or a disc.
class RoundedImage : public Image {
public:
    static void Describe(TypeBuilder<RoundedImage>& type);

    /// Top left, top right, bottom right, bottom left.
    Vector4 Radii() const { return m_radii.value_or(Vector4::One() * m_radius); }
    void SetRadii(Vector4 radii) { m_radii = radii; }
    void SetRadius(float radius) { m_radii = Vector4::One() * radius; }
    /// 0 fills the shape.
    float BorderWidth() const { return m_borderWidth; }
    void SetBorderWidth(float width) { m_borderWidth = width; }

protected:
    void PaintShape(Painter& painter, Rect rect) const override;

private:
    float m_radius = 12;
    std::optional<Vector4> m_radii;
    float m_borderWidth = 0;
};

} // namespace Engine

#pragma once

#include "engine/math/Color.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

class Material;
class Painter;

/// The base of what is drawn in a UI object's rectangle. Children are drawn over their parent, later siblings
/// over earlier ones.
class Drawable : public Component {
public:
    static void Describe(TypeBuilder<Drawable>& type);

    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    float Alpha() const { return m_color.a; }
    void SetAlpha(float alpha) { m_color.a = alpha; }

    /// Whether pointers hit it, however transparent it is.
    bool BlocksInput() const { return m_blocksInput; }
    void SetBlocksInput(bool blocksInput) { m_blocksInput = blocksInput; }

    /// For hosts that shade; a draw list does not use it.
    const Ref<Material>& GetMaterial() const { return m_material; }
    void SetMaterial(Ref<Material> material) { m_material = std::move(material); }

    RectTransform& GetRectTransform() const { return RectTransform::Of(*this); }

    /// Must not change the scene.
    virtual void Paint(Painter& painter, Rect rect) = 0;
    /// How far a picture drawn in `rect` is pulled out of its shape: the drawn width-to-height over the picture's.
    /// None where nothing has a shape to keep, or where it stretches by design.
    virtual std::optional<float> Stretch(Rect) const { return {}; }

private:
    Color m_color = Color::White();
    Ref<Material> m_material;
    bool m_blocksInput = true;
};

} // namespace Engine

#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

class Camera;

/// The way from the plane of a UI object to the screen, and back.
struct Projection {
    Matrix4 toWorld;
    const Camera* camera = nullptr; ///< None under a screen canvas, where world space is screen space.

    static Projection Of(const SceneObject& object);

    Vector2 ToScreen(Vector2 local) const;
    std::optional<Vector2> ToLocal(Vector2 screenPoint) const;
    Rect BoundsOf(Rect local) const;
};

enum class CanvasSpace { Screen, World };

/// The top of a tree of UI. A screen canvas covers the screen, scaled so that its reference size just fits.
/// A canvas within another is part of it, but may have its own place in the order. Disabling one hides its tree.
class Canvas final : public Component {
public:
    static void Describe(TypeBuilder<Canvas>& type);

    /// The enabled ones, oldest first.
    static std::span<Canvas* const> All();

    bool IsRoot() const { return &Root() == this; }
    const Canvas& Root() const;

    /// Higher orders are drawn later and hit first. An inner canvas has the outer one's, unless it overrides it.
    int SortingOrder() const;
    void SetSortingOrder(int order) { m_order = order; }
    bool OverridesSorting() const { return m_overridesSorting; }
    void SetOverridesSorting(bool overrides) { m_overridesSorting = overrides; }

    CanvasSpace Space() const { return Root().m_space; }
    void SetSpace(CanvasSpace space);
    /// Through which a world canvas is seen: the one set, else the one its container binds if it takes that,
    /// else the main camera. Empty for a screen canvas.
    Ref<Camera> GetCamera() const;
    void SetCamera(Ref<Camera> camera) { m_camera = std::move(camera); }
    /// A template made at run time cannot name a camera of the scene it lands in; it can take the bound one.
    bool TakesBoundCamera() const { return m_takesBoundCamera; }
    void SetTakesBoundCamera(bool takes) { m_takesBoundCamera = takes; }

    Vector2 ReferenceSize() const { return m_referenceSize; }
    void SetReferenceSize(Vector2 size);
    /// Pixels to a unit of the canvas.
    float ScaleFactor() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override { FitScreen(); }

    Ref<Canvas> Outer() const;
    void FitScreen();

    CanvasSpace m_space = CanvasSpace::Screen;
    Ref<Camera> m_camera;
    Ref<Camera> m_boundCamera; ///< The container's, if it binds one.
    bool m_takesBoundCamera = false;
    Vector2 m_referenceSize{540, 960};
    int m_order = 0;
    bool m_overridesSorting = false;
    bool m_coversScreen = false;
};

} // namespace Engine

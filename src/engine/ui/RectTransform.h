#pragma once

#include "engine/object/Event.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Alignment.h"

#include <array>

namespace Engine {

class LayoutGroup;

/// What a rectangle asks of a layout along one axis.
struct SizeRequest {
    float min = 0;
    float preferred = 0;
    float flexible = 0;   ///< Its share of the room that is left over.
    bool isFixed = false; ///< The preferred size was given, not measured: a layout does not stretch it.
};

/// The rectangle of a UI object, beside its Transform. Its size is the span between its anchors, which are
/// fractions of the parent's rectangle, plus its size delta; the transform's position is that of its pivot.
/// A new one fills its parent, and so does an object that has none.
class RectTransform final : public Component, public IAnchor {
public:
    static void Describe(TypeBuilder<RectTransform>& type);

    /// The object's rectangle, added if it has none.
    static RectTransform& Of(SceneObject& object);
    static RectTransform& Of(const Component& component) { return Of(component.GetSceneObject()); }
    /// Null if it has none.
    static RectTransform* Find(const SceneObject& object);
    /// In the object's own space, whether it has a RectTransform or not; empty outside the UI.
    static Rect RectOf(const SceneObject* object);

    Vector2 AnchorMin() const { return m_anchorMin; }
    Vector2 AnchorMax() const { return m_anchorMax; }
    Vector2 Pivot() const { return m_pivot; }
    Vector2 SizeDelta() const { return m_sizeDelta; }
    Vector2 AnchoredPosition() const { return GetTransform().AnchoredPosition().XY(); }
    void SetAnchorMin(Vector2 anchor) { SetAnchors(anchor, m_anchorMax); }
    void SetAnchorMax(Vector2 anchor) { SetAnchors(m_anchorMin, anchor); }
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 pivot);
    void SetSizeDelta(Vector2 delta);
    void SetAnchoredPosition(Vector2 position);

    /// From the lower anchor to the lower corner, and from the upper anchor to the upper corner.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsetMin(Vector2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(Vector2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(Vector2 min, Vector2 max);
    void FillParent();

    Vector2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    /// These keep the anchors.
    void SetSize(Axis axis, float size);
    void SetSize(Vector2 size);
    /// In its own space, where the pivot is the origin.
    Rect GetRect() const;
    /// The same within the given rectangle of its parent, for a walk down the UI that has it at hand: the other
    /// climbs the UI for it.
    Rect RectWithin(Rect parent) const { return RectOfSize(SizeWithin(parent.Size())); }

    /// The parent's rectangle; a parent within the UI that has none gets one. Empty at the top of the UI.
    Ref<RectTransform> Parent() const;

    /// Bottom left, top left, top right, bottom right. Under a screen canvas, world space is screen space.
    std::array<Vector3, 4> WorldCorners() const;
    /// The upright box around it on the screen.
    Rect ScreenRect() const;
    /// In its own space; none when a rectangle in the world faces away from the point.
    std::optional<Vector2> ScreenToLocal(Vector2 screenPoint) const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;

    Vector3 AnchorPoint() const override;
    /// The same within the given rectangle of its parent.
    Vector3 AnchorPointWithin(Rect parent) const;

    /// Raised while it is active, also when the change comes from a parent or a layout.
    Event<> SizeChanged;

private:
    friend class LayoutElement;
    friend class LayoutGroup;
    friend class Layouts;
    friend class SizeFitter;

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

    void OnLoaded();
    Vector2 SizeWithin(Vector2 parentSize) const;
    Rect RectOfSize(Vector2 size) const;
    void ApplyShorthand(Axis axis);
    void Bind();
    /// Sets a size on behalf of a layout, which leaves the rectangle's own size as it is.
    void Drive(Axis axis, float size);
    void NoteOwnSize(Axis axis);
    void NoticeSize();
    static void NoticeSizesBelow(const SceneObject& object);

    Vector2 m_anchorMin;
    Vector2 m_anchorMax = Vector2::One();
    Vector2 m_pivot{0.5f, 0.5f};
    Vector2 m_sizeDelta;

    // Short ways to author a rectangle. Loading turns them into the fields above.
    std::optional<Alignment> m_authoredAnchor;
    std::optional<Vector2> m_authoredSize;
    std::optional<Vector2> m_authoredPosition;
    std::optional<Insets> m_authoredMargin;

    Vector2 m_ownSize; ///< As content or code last set it; 0 where they left it open.
    Vector2 m_noticedSize;
    LayoutGroup* m_group = nullptr; ///< The enabled one on this object.
    SizeRequest m_requests[2];
    bool m_isFitted = false;
    bool m_isIgnored = false; ///< By the group above.
    bool m_isQueued = false;
    bool m_isRebuilding = false;
};

} // namespace Engine

#pragma once

#include "engine/ui/Pointers.h"
#include "engine/ui/RectTransform.h"
#include "ui/kit/Easing.h"
#include "ui/kit/driftel/ScrollDirection.h"

namespace Engine {
class Scrollbar;
}

namespace Nerin {

/// Turns drags, flings and the wheel into a position that counts items, from 0 for the first. It draws nothing.
class DriftelScroller : public Component, public IPressHandler, public IDragHandler, public IScrollHandler {
public:
    /// How a slow list comes to rest on an item.
    struct Snap {
        static void Describe(TypeBuilder<Snap>& type);

        bool Enable = true;
        float VelocityThreshold = 0.5f; ///< Items per second.
        float Duration = 0.3f;
        Tarrow::EaseType EaseType = Tarrow::EaseType::CubicInOut;
    };

    static void Describe(TypeBuilder<DriftelScroller>& type);

    /// Along the list. The viewport is the scroller's own rectangle, unless content names another.
    float ViewportSize() const;
    ScrollDirection GetScrollDirection() const { return m_scrollDirection; }
    ScrollMovementType GetScrollMovementType() const { return m_scrollMovementType; }
    void SetScrollMovementType(ScrollMovementType type) { m_scrollMovementType = type; }
    /// The smoothing time of the spring back.
    float Elasticity() const { return m_elasticity; }
    void SetElasticity(float seconds) { m_elasticity = seconds; }
    /// Items moved by a drag across the whole viewport.
    float ScrollSensitivity() const { return m_scrollSensitivity; }
    void SetScrollSensitivity(float items) { m_scrollSensitivity = items; }
    bool Inertia() const { return m_inertia; }
    void SetInertia(bool hasInertia) { m_inertia = hasInertia; }
    /// The share of the velocity that is left after a second.
    float DecelerationRate() const { return m_decelerationRate; }
    void SetDecelerationRate(float rate) { m_decelerationRate = rate; }
    bool SnapEnabled() const { return m_snap.Enable; }
    void SetSnapEnabled(bool isEnabled) { m_snap.Enable = isEnabled; }
    float SnapDuration() const { return m_snap.Duration; }
    Tarrow::EaseType SnapEaseType() const { return m_snap.EaseType; }
    bool Draggable() const { return m_draggable; }
    void SetDraggable(bool isDraggable) { m_draggable = isDraggable; }
    const Ref<Scrollbar>& GetScrollbar() const { return m_scrollbar; }

    float Position() const { return m_currentPosition; }
    /// Ends any drag, fling or animated scroll.
    void SetPosition(float position);
    void SetTotalCount(int totalCount) { m_totalCount = totalCount; }

    // Each replaces the one callback.
    void OnValueChanged(Callback<void(float)> callback) { m_onValueChanged = std::move(callback); }
    void OnSelectionChanged(Callback<void(int)> callback) { m_onSelectionChanged = std::move(callback); }

    // The selection is announced as the scroll begins. Input cancels the scroll and its completion.
    void ScrollTo(float position, float duration, Callback<> onComplete = {});
    void ScrollTo(float position, float duration, Tarrow::EaseType easing, Callback<> onComplete = {});
    void ScrollTo(float position, float duration, EasingFunction easingFunction, Callback<> onComplete = {});
    /// Throws OutOfRangeError.
    void JumpTo(int index);
    ScrollMovementDirection GetMovementDirection(int sourceIndex, int destIndex) const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    /// A scroll to a position, or the spring back from beyond an end.
    struct AutoScrollState {
        bool Enable = false;
        bool Elastic = false;
        float Duration = 0;
        Nerin::EasingFunction EasingFunction;
        float StartTime = 0;
        float EndPosition = 0;
        Callback<> OnComplete;
    };

    RectTransform& Viewport() const { return m_viewport ? *m_viewport : RectTransform::Of(*this); }
    bool Accepts(const PointerEvent& event) const { return m_draggable && event.button == MouseButton::Left; }
    float LastPosition() const { return static_cast<float>(std::max(m_totalCount - 1, 0)); }
    float NearestItem(float position) const { return Math::Clamp(Math::Round(position), 0, LastPosition()); }
    float ItemsFor(float distance) const;
    float OffsetOf(float position) const;
    float CircularPosition(float position) const;
    float MovementAmount(float source, float destination) const;

    void MoveTo(float position, bool updatesScrollbar = true);
    void Select(float position);
    void SnapToNearest();
    void SpringBack(float seconds);
    void AdvanceAutoScroll();
    void Coast(float seconds);

    Ref<RectTransform> m_viewport;
    ScrollDirection m_scrollDirection = ScrollDirection::Vertical;
    ScrollMovementType m_scrollMovementType = ScrollMovementType::Elastic;
    float m_elasticity = 0.1f;
    float m_scrollSensitivity = 1;
    bool m_inertia = true;
    float m_decelerationRate = 0.03f;
    Snap m_snap;
    bool m_draggable = true;
    Ref<Scrollbar> m_scrollbar;
    float m_scrollFactor = 1;

    AutoScrollState m_autoScrollState;
    Vector2 m_beginDragPointerPosition;
    float m_scrollStartPosition = 0;
    float m_prevPosition = 0;
    float m_currentPosition = 0;
    int m_totalCount = 0;
    bool m_hold = false;
    bool m_scrolling = false;
    bool m_dragging = false;
    float m_velocity = 0; ///< Items per second.
    Callback<void(float)> m_onValueChanged;
    Callback<void(int)> m_onSelectionChanged;
};

} // namespace Nerin

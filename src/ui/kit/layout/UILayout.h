#pragma once

#include "engine/math/Curve.h"
#include "engine/ui/RectTransform.h"
#include "ui/kit/layout/UILayoutProperty.h"

namespace Engine {
class Canvas;
class CanvasGroup;
class Drawable;
class Image;
class Label;
} // namespace Engine

namespace Nerin {

/// An object's frame, measured from its parent's edges whatever its anchors and pivot, with its turn, scale, opacity
/// and colour. What is written within the action given to Animate moves there over time:
///
///     layout.Animate(0.3f, Unowned([&] { layout.SetX(0); layout.SetGroupAlpha(1); }));
class UILayout : public Component {
public:
    static void Describe(TypeBuilder<UILayout>& type);

    // clang-format off
    // Without a parent rectangle X and Y are 0, and stay so. A new size keeps X and Y.
    float X() const { return XProperty().Value(); }
    float Y() const { return YProperty().Value(); }
    float Width() const { return WidthProperty().Value(); }
    float Height() const { return HeightProperty().Value(); }
    float Rotation() const { return RotationProperty().Value(); } ///< Degrees about the world's z axis.
    float Scale() const { return ScaleProperty().Value(); }
    float GroupAlpha() const { return GroupAlphaProperty().Value(); } ///< 1 for good without a canvas group.
    Color GetColor() const { return ColorProperty().Value(); }        ///< White for good without a drawable.
    void SetX(float x) { XProperty().SetValue(x); }
    void SetY(float y) { YProperty().SetValue(y); }
    void SetWidth(float width) { WidthProperty().SetValue(width); }
    void SetHeight(float height) { HeightProperty().SetValue(height); }
    void SetRotation(float degrees) { RotationProperty().SetValue(degrees); }
    void SetScale(float scale) { ScaleProperty().SetValue(scale); }
    void SetGroupAlpha(float alpha) { GroupAlphaProperty().SetValue(alpha); }
    void SetColor(Color color) { ColorProperty().SetValue(color); }

    float Alpha() const { return GetColor().a; }
    Vector2 Position() const { return {X(), Y()}; }
    Vector2 Size() const { return {Width(), Height()}; }
    Rect GetRect() const { return {X(), Y(), Width(), Height()}; }
    Rect LocalRect() const { return {0, 0, Width(), Height()}; }
    Vector2 Center() const { return {CenterX(), CenterY()}; }
    float CenterX() const { return X() + Width() / 2; }
    float CenterY() const { return Y() + Height() / 2; }
    Vector2 Origin() const { return {OriginX(), OriginY()}; }
    float OriginX() const { return X() + GetRectTransform().Pivot().x * Width(); }
    float OriginY() const { return Y() + GetRectTransform().Pivot().y * Height(); }
    float RightX() const { return X() + Width(); }
    float BottomY() const { return OriginTopLeft ? Y() + Height() : Y(); }
    float TopY() const { return OriginTopLeft ? Y() : Y() + Height(); }
    void SetAlpha(float alpha) { SetColor(GetColor().WithAlpha(alpha)); }
    void SetPosition(Vector2 position) { SetX(position.x); SetY(position.y); }
    void SetSize(Vector2 size) { SetWidth(size.x); SetHeight(size.y); }
    void SetRect(Rect rect) { SetPosition(rect.Min()); SetSize(rect.Size()); }
    void SetLocalRect(Rect rect) { SetPosition(Position() + rect.Min()); SetSize(rect.Size()); }
    void SetCenter(Vector2 center) { SetCenterX(center.x); SetCenterY(center.y); }
    void SetCenterX(float x) { SetX(x - Width() / 2); }
    void SetCenterY(float y) { SetY(y - Height() / 2); }
    void SetOrigin(Vector2 origin) { SetOriginX(origin.x); SetOriginY(origin.y); }
    void SetOriginX(float x) { SetX(x - GetRectTransform().Pivot().x * Width()); }
    void SetOriginY(float y) { SetY(y - GetRectTransform().Pivot().y * Height()); }
    void SetRightX(float x) { SetX(x - Width()); }
    void SetBottomY(float y) { SetY(OriginTopLeft ? y - Height() : y); }
    void SetTopY(float y) { SetY(OriginTopLeft ? y : y - Height()); }

    // Where the running animations end.
    float TargetX() const { return XProperty().Target(); }
    float TargetY() const { return YProperty().Target(); }
    float TargetWidth() const { return WidthProperty().Target(); }
    float TargetHeight() const { return HeightProperty().Target(); }
    float TargetRotation() const { return RotationProperty().Target(); }
    float TargetScale() const { return ScaleProperty().Target(); }
    float TargetGroupAlpha() const { return GroupAlphaProperty().Target(); }
    Color TargetColor() const { return ColorProperty().Target(); }
    float TargetAlpha() const { return TargetColor().a; }
    Vector2 TargetPosition() const { return {TargetX(), TargetY()}; }
    Vector2 TargetSize() const { return {TargetWidth(), TargetHeight()}; }
    Rect TargetRect() const { return {TargetX(), TargetY(), TargetWidth(), TargetHeight()}; }
    Rect TargetLocalRect() const { return {0, 0, TargetWidth(), TargetHeight()}; }
    Vector2 TargetCenter() const { return {TargetCenterX(), TargetCenterY()}; }
    float TargetCenterX() const { return TargetX() + TargetWidth() / 2; }
    float TargetCenterY() const { return TargetY() + TargetHeight() / 2; }
    float TargetRightX() const { return TargetX() + TargetWidth(); }
    float TargetBottomY() const { return OriginTopLeft ? TargetY() + TargetHeight() : TargetY(); }
    float TargetTopY() const { return OriginTopLeft ? TargetY() : TargetY() + TargetHeight(); }
    // clang-format on

    RectTransform& GetRectTransform() const;
    const Ref<Canvas>& GetCanvas() const;
    Vector2 CanvasSize() const;
    float CanvasWidth() const { return CanvasSize().x; }
    float CanvasHeight() const { return CanvasSize().y; }
    const Ref<CanvasGroup>& GetCanvasGroup() const;
    const Ref<Drawable>& Graphic() const;
    /// The drawable, if it is of that kind.
    Ref<Image> GetImage() const;
    Ref<Label> GetLabel() const;
    Ref<UILayout> Parent() const;
    Ref<RectTransform> ParentRectTransform() const;
    /// The parent's frame within its own parent.
    Rect ParentRect() const;

    /// Into the target's layout coordinates; with no target, into the canvas's, from its bottom left.
    Vector2 ConvertPositionToTarget(Vector2 localLayoutPos, const Ref<UILayout>& targetLayout = nullptr) const;
    Rect ConvertRectToTarget(Rect localRect, const Ref<UILayout>& targetLayout = nullptr) const;

    // The action runs within the call. Times are in unscaled seconds.
    void Animate(float duration, const Callback<>& animAction, Callback<> completeAction = {});
    void Animate(float duration, float delay, const Callback<>& animAction, Callback<> completeAction = {});
    void Animate(float duration, float delay, std::optional<Curve> customCurve, const Callback<>& animAction,
                 Callback<> completeAction = {});
    void After(float delay, Callback<> completeAction);
    /// The function gets the eased progress every frame.
    void AnimateCustom(float duration, Callback<void(float)> customAnimAction, Callback<> completeAction = {});
    void AnimateCustom(float duration, float delay, Callback<void(float)> customAnimAction,
                       Callback<> completeAction = {});

    // Within an action, for the writes that follow.
    static void AddDelay(float extraDelay);
    static void AddDuration(float extraDuration);
    // Within an action these animate any value; outside one they set the end value at once.
    static void Animatable(Callback<void(float)> customAnim);
    static void Animatable(float initial, float target, Callback<void(float)> setter);
    static void Animatable(Color initial, Color target, Callback<void(Color)> setter);

    /// Leaves the values where they are, and calls no completion.
    void CancelAnimations();
    void CompleteAnimations();
    bool IsAnimating() const;

    /// Y counts from the parent's top down to this top, not from bottom up to bottom.
    bool OriginTopLeft = false;
    Event<UILayout&> OnRectChange;

protected:
    void OnAwake() override;

private:
    template <class T>
    using PropertySlot = std::shared_ptr<UILayoutProperty<T>>;

    template <class Kind, class T, class Get, class Set>
    UILayoutProperty<T>& Bind(PropertySlot<T>& slot, Get get, Set set) const;
    UILayoutProperty<float>& EdgeProperty(PropertySlot<float>& slot, Axis axis) const;
    UILayoutProperty<float>& SizeProperty(PropertySlot<float>& slot, Axis axis) const;

    UILayoutProperty<float>& XProperty() const { return EdgeProperty(m_x, Axis::Horizontal); }
    UILayoutProperty<float>& YProperty() const { return EdgeProperty(m_y, Axis::Vertical); }
    UILayoutProperty<float>& WidthProperty() const { return SizeProperty(m_width, Axis::Horizontal); }
    UILayoutProperty<float>& HeightProperty() const { return SizeProperty(m_height, Axis::Vertical); }
    UILayoutProperty<float>& RotationProperty() const;
    UILayoutProperty<float>& ScaleProperty() const;
    UILayoutProperty<float>& GroupAlphaProperty() const;
    UILayoutProperty<Color>& ColorProperty() const;

    bool CountsDownwards(Axis axis) const { return OriginTopLeft && axis == Axis::Vertical; }
    float EdgeOf(const RectTransform& rect, Axis axis) const;
    void MoveEdge(Axis axis, float edge) const;

    // All are made, or looked up, at their first use.
    mutable PropertySlot<float> m_x, m_y, m_width, m_height, m_rotation, m_scale, m_groupAlpha;
    mutable PropertySlot<Color> m_color;
    mutable Ref<RectTransform> m_rectTransform;
    mutable Ref<Canvas> m_canvas;
    mutable Ref<CanvasGroup> m_canvasGroup;
    mutable Ref<Drawable> m_graphic;
};

} // namespace Nerin

/*
 * Gives an object's frame, rotation, scale, opacity and colour as values that can be written at
 * once or animated. Each value has a property object, which Bind builds at first use from a getter
 * and a setter over the transform, canvas group or drawable. Frame setters measure the current
 * edge and move the rectangle by the difference, which is why anchors and pivot do not matter to
 * callers. The animation calls are passed on to the one shared UILayoutAnimator.
 */
#include "ui/kit/layout/UILayout.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/draw/Image.h"
#include "engine/ui/text/Label.h"
#include "ui/kit/layout/UILayoutAnimator.h"

namespace Nerin {

namespace {

using LayoutRef = Ref<const UILayout>;

} // namespace

void UILayout::Describe(TypeBuilder<UILayout>& type)
{
    type.Field<&UILayout::OriginTopLeft>();
}

void UILayout::OnAwake()
{
    GetRectTransform().SizeChanged += {this, [this] { OnRectChange(*this); }};
}

// An animation can outlive the layout. Its next write then throws, which ends it.
template <class Kind, class T, class Get, class Set>
UILayoutProperty<T>& UILayout::Bind(PropertySlot<T>& slot, Get get, Set set) const
{
    // The slot is filled once and then kept, because an animated member is attached to this very
    // property object and shares its ownership.
    if (!slot) {
        slot = std::make_shared<Kind>();
        // The lambdas hold a reference instead of a plain this, so that the end of the layout can
        // be noticed. The getter follows it at once, while the setter receives the reference
        // itself and can test it first, as the one for scale does.
        slot->Getter = Unowned([self = LayoutRef(this), get] { return get(*self); });
        slot->Setter = Unowned([self = LayoutRef(this), set](T value) { set(self, value); });
    }
    return *slot;
}

UILayoutProperty<float>& UILayout::EdgeProperty(PropertySlot<float>& slot, Axis axis) const
{
    return Bind<UILayoutFloatProperty>(
        slot, [axis](const UILayout& self) { return self.EdgeOf(self.GetRectTransform(), axis); },
        [axis](const LayoutRef& self, float edge) { self->MoveEdge(axis, edge); });
}

UILayoutProperty<float>& UILayout::SizeProperty(PropertySlot<float>& slot, Axis axis) const
{
    return Bind<UILayoutFloatProperty>(
        slot, [axis](const UILayout& self) { return Along(self.GetRectTransform().Size(), axis); },
        [axis](const LayoutRef& self, float size) {
            RectTransform& rect = self->GetRectTransform();
            // Measured before the resize, because a rectangle grows around its pivot. With the
            // pivot in the middle, going from 100 to 140 wide would push the left edge out by 20;
            // MoveEdge puts it back.
            const float edge = self->EdgeOf(rect, axis);
            rect.SetSize(axis, size);
            self->MoveEdge(axis, edge);
        });
}

UILayoutProperty<float>& UILayout::RotationProperty() const
{
    // A write sets all three angles, so it clears any turn about x and y.
    return Bind<UILayoutAngleProperty>(
        m_rotation, [](const UILayout& self) { return self.GetTransform().EulerAngles().z; },
        [](const LayoutRef& self, float degrees) { self->GetTransform().SetEulerAngles({0, 0, degrees}); });
}

UILayoutProperty<float>& UILayout::ScaleProperty() const
{
    // Only x is read, but a write covers all three axes, so an uneven scale becomes even with the
    // first write.
    return Bind<UILayoutFloatProperty>(
        m_scale, [](const UILayout& self) { return self.GetTransform().LocalScale().x; },
        [](const LayoutRef& self, float scale) {
            // Unlike the other setters, this one passes over a layout that is gone.
            if (self)
                self->GetTransform().SetLocalScale(Vector3::One() * scale);
        });
}

UILayoutProperty<float>& UILayout::GroupAlphaProperty() const
{
    return Bind<UILayoutFloatProperty>(
        m_groupAlpha, [](const UILayout& self) { return self.GetCanvasGroup() ? self.GetCanvasGroup()->Alpha() : 1.f; },
        [](const LayoutRef& self, float alpha) {
            if (const Ref<CanvasGroup>& group = self->GetCanvasGroup())
                group->SetAlpha(alpha);
        });
}

UILayoutProperty<Color>& UILayout::ColorProperty() const
{
    return Bind<UILayoutColorProperty>(
        m_color, [](const UILayout& self) { return self.Graphic() ? self.Graphic()->GetColor() : Color::White(); },
        [](const LayoutRef& self, Color color) {
            if (const Ref<Drawable>& graphic = self->Graphic())
                graphic->SetColor(color);
        });
}

float UILayout::EdgeOf(const RectTransform& rect, Axis axis) const
{
    const Ref<RectTransform> parent = rect.Parent();
    if (!parent)
        return 0;
    // The local position is measured from the parent's pivot, and each rectangle from its own
    // pivot. Adding the child's edge to its position therefore puts it in the same coordinates as
    // the parent's edge.
    const Vector2 position = rect.GetTransform().LocalPosition().XY();
    // From the top down: if the parent's top is at 100 and the child sits at 30 with its own top
    // at 20, the result is 100 - 50 = 50.
    if (CountsDownwards(axis))
        return parent->GetRect().YMax() - (position.y + rect.GetRect().YMax());
    // If the parent's left edge is at -100 and the child sits at -30 with its own left edge at
    // -20, the result is -50 + 100 = 50.
    return Along(position + rect.GetRect().Min() - parent->GetRect().Min(), axis);
}

void UILayout::MoveEdge(Axis axis, float edge) const
{
    RectTransform& rect = GetRectTransform();
    if (!rect.Parent())
        return;
    // The anchored position has another zero point than the edge, so it is shifted by a distance
    // and not assigned. Counting downwards, moving the edge from 50 to 80 lowers the y position by
    // 30, hence the changed sign.
    const float distance = edge - EdgeOf(rect, axis);
    Vector2 position = rect.AnchoredPosition();
    Along(position, axis) += CountsDownwards(axis) ? -distance : distance;
    rect.SetAnchoredPosition(position);
}

RectTransform& UILayout::GetRectTransform() const
{
    if (!m_rectTransform)
        m_rectTransform = RectTransform::Of(*this);
    return *m_rectTransform;
}

const Ref<Canvas>& UILayout::GetCanvas() const
{
    if (!m_canvas)
        m_canvas = GetComponentInParent<Canvas>(true);
    return m_canvas;
}

Vector2 UILayout::CanvasSize() const
{
    // Needs a canvas on the object or above it, as the reference is followed without a test.
    return RectTransform::Of(*GetCanvas()).SizeDelta();
}

const Ref<CanvasGroup>& UILayout::GetCanvasGroup() const
{
    // A missing group is looked up again at each call, so one that is added later takes effect.
    // The canvas and the drawable work the same way.
    if (!m_canvasGroup)
        m_canvasGroup = GetComponent<CanvasGroup>();
    return m_canvasGroup;
}

const Ref<Drawable>& UILayout::Graphic() const
{
    if (!m_graphic)
        m_graphic = GetComponent<Drawable>();
    return m_graphic;
}

Ref<Image> UILayout::GetImage() const
{
    return Graphic().As<Image>();
}

Ref<Label> UILayout::GetLabel() const
{
    return Graphic().As<Label>();
}

Ref<UILayout> UILayout::Parent() const
{
    const Ref<Transform> parent = GetTransform().Parent();
    return parent ? parent->GetComponent<UILayout>() : nullptr;
}

Ref<RectTransform> UILayout::ParentRectTransform() const
{
    // A layout that is no longer alive answers with no parent, without looking up its rectangle.
    return GetLifetime().IsAlive() ? GetRectTransform().Parent() : nullptr;
}

Rect UILayout::ParentRect() const
{
    const RectTransform& parent = *ParentRectTransform();
    // The parent is measured with this layout's own setting of OriginTopLeft, whatever a layout on
    // the parent uses. The parent rectangle must exist.
    return {EdgeOf(parent, Axis::Horizontal), EdgeOf(parent, Axis::Vertical), parent.Width(), parent.Height()};
}

Vector2 UILayout::ConvertPositionToTarget(Vector2 localLayoutPos, const Ref<UILayout>& targetLayout) const
{
    // Rectangles count y upwards, so a position from the top is turned over first: 30 from the top
    // of a layout 100 high is 70 from its bottom. The way then leads from the edges to the pivot,
    // through world space, and back from pivot to edges in the target.
    if (OriginTopLeft)
        localLayoutPos.y = Height() - localLayoutPos.y;
    const Vector2 fromPivot = localLayoutPos + GetRectTransform().GetRect().Min();
    const Vector3 world = GetTransform().TransformPoint(Vector3::FromXY(fromPivot));

    const RectTransform& target = targetLayout ? targetLayout->GetRectTransform() : RectTransform::Of(*GetCanvas());
    Vector2 converted = target.GetTransform().InverseTransformPoint(world).XY() - target.GetRect().Min();
    if (targetLayout && targetLayout->OriginTopLeft)
        converted.y = target.Height() - converted.y;
    return converted;
}

Rect UILayout::ConvertRectToTarget(Rect localRect, const Ref<UILayout>& targetLayout) const
{
    const Vector2 min = ConvertPositionToTarget(localRect.Min(), targetLayout);
    const Vector2 max = ConvertPositionToTarget(localRect.Max(), targetLayout);
    // The corners can swap in y when source and target count in opposite directions. In a source
    // 100 high with its origin at the top, 10 and 40 become 90 and 60 from the bottom, so the
    // result starts at 60 with a height of 30.
    return {min.x, std::min(min.y, max.y), max.x - min.x, std::abs(max.y - min.y)};
}

void UILayout::Animate(float duration, const Callback<>& animAction, Callback<> completeAction)
{
    Animate(duration, 0, animAction, std::move(completeAction));
}

void UILayout::Animate(float duration, float delay, const Callback<>& animAction, Callback<> completeAction)
{
    Animate(duration, delay, std::nullopt, animAction, std::move(completeAction));
}

void UILayout::Animate(float duration, float delay, std::optional<Curve> customCurve, const Callback<>& animAction,
                       Callback<> completeAction)
{
    UILayoutAnimator::Instance().Animate(duration, delay, std::move(customCurve), animAction, std::move(completeAction),
                                         this);
}

void UILayout::After(float delay, Callback<> completeAction)
{
    // With no duration and an empty action, only the delay and the completion are left.
    Animate(0, delay, std::nullopt, {}, std::move(completeAction));
}

void UILayout::AnimateCustom(float duration, Callback<void(float)> customAnimAction, Callback<> completeAction)
{
    AnimateCustom(duration, 0, std::move(customAnimAction), std::move(completeAction));
}

void UILayout::AnimateCustom(float duration, float delay, Callback<void(float)> customAnimAction,
                             Callback<> completeAction)
{
    // Capturing by reference is enough, since the action runs before this call returns. Animatable
    // takes its own copy of the function for the frames that follow.
    Animate(duration, delay, Unowned([&] { Animatable(customAnimAction); }), std::move(completeAction));
}

void UILayout::AddDelay(float extraDelay)
{
    UILayoutAnimator::Instance().AddDelay(extraDelay);
}

void UILayout::AddDuration(float extraDuration)
{
    UILayoutAnimator::Instance().AddDuration(extraDuration);
}

void UILayout::Animatable(Callback<void(float)> customAnim)
{
    UILayoutAnimator::Instance().Animatable(std::move(customAnim));
}

void UILayout::Animatable(float initial, float target, Callback<void(float)> setter)
{
    // Captured by value, because the function can be called long after this one has returned.
    // Without clamping, a curve may overshoot: from 10 to 20, a progress of 1.1 gives 21.
    Animatable(Unowned([=](float t) { setter(Math::LerpUnclamped(initial, target, t)); }));
}

void UILayout::Animatable(Color initial, Color target, Callback<void(Color)> setter)
{
    Animatable(Unowned([=](float t) { setter(Lerp(initial, target, t)); }));
}

void UILayout::CancelAnimations()
{
    UILayoutAnimator::Instance().CancelAnimations(*this);
}

void UILayout::CompleteAnimations()
{
    UILayoutAnimator::Instance().CompleteAnimations(*this);
}

bool UILayout::IsAnimating() const
{
    return UILayoutAnimator::Instance().IsAnimating(*this);
}

} // namespace Nerin

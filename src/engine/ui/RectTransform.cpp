/*
 * Works out UI rectangles from anchors, pivot and size delta, and reports when their size changes.
 * The component makes itself the anchor of its transform, so local positions count from a point in
 * the nearest rectangle above. Sizes are computed on demand; the last noticed one is kept to
 * detect changes. Setters that can alter a size end in NoticeSize(), which marks the layout dirty,
 * visits the rectangles below and then tells the listeners. Loading turns the authored shorthand
 * into the same fields.
 */
#include "engine/ui/RectTransform.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/layout/Layouts.h"

namespace Engine {

void RectTransform::Describe(TypeBuilder<RectTransform>& type)
{
    type.Field<&RectTransform::m_anchorMin>("anchorMin")
        .Field<&RectTransform::m_anchorMax>("anchorMax")
        .Field<&RectTransform::m_pivot>("pivot")
        .Field<&RectTransform::m_sizeDelta>("sizeDelta")
        .Field<&RectTransform::m_authoredAnchor>("anchor")
        .Field<&RectTransform::m_authoredSize>("size")
        .Field<&RectTransform::m_authoredPosition>("position")
        .Field<&RectTransform::m_authoredMargin>("margin")
        .AfterLoad(&RectTransform::OnLoaded);
}

RectTransform& RectTransform::Of(SceneObject& object)
{
    if (RectTransform* present = Find(object))
        return *present;
    // Find() sees a rectangle only once it is bound, so a component just added is bound here
    // rather than when it is enabled.
    RectTransform& rect = *object.GetOrAddComponent<RectTransform>();
    rect.Bind();
    return rect;
}

// The cast is unchecked, so no other kind of IAnchor may be set on a transform.
RectTransform* RectTransform::Find(const SceneObject& object)
{
    // Nothing else is an anchor, and this spares every walk a search of the components.
    return static_cast<RectTransform*>(object.GetTransform().Anchor().Get());
}

// Objects without a rectangle are passed over, so their children are measured against the next one
// above. With none above, the result is a default Rect.
Rect RectTransform::RectOf(const SceneObject* object)
{
    for (; object; object = object->ParentObject()) {
        if (const RectTransform* rect = Find(*object))
            return rect->GetRect();
    }
    return {};
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max)
{
    m_anchorMin = min;
    m_anchorMax = max;
    NoticeSize();
}

void RectTransform::SetPivot(Vector2 pivot)
{
    m_pivot = pivot;
    // The pivot shifts the rectangle but leaves its size alone, so there is no size to notice.
    Bind();
}

void RectTransform::SetSizeDelta(Vector2 delta)
{
    const Vector2 old = std::exchange(m_sizeDelta, delta);
    for (const Axis axis : BOTH_AXES) {
        // An axis whose delta stays keeps its own size, which may differ from the delta that
        // Drive() wrote.
        if (Along(old, axis) != Along(delta, axis))
            NoteOwnSize(axis);
    }
    NoticeSize();
}

void RectTransform::SetAnchoredPosition(Vector2 position)
{
    Bind();
    GetTransform().SetAnchoredPosition(Vector3::FromXY(position, GetTransform().AnchoredPosition().z));
}

Vector2 RectTransform::OffsetMin() const
{
    return AnchoredPosition() - Scale(m_sizeDelta, m_pivot);
}

Vector2 RectTransform::OffsetMax() const
{
    return OffsetMin() + m_sizeDelta;
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max)
{
    // With a pivot of 0.5, offsets from 10 to 110 give a position of 60 and a size delta of 100.
    SetAnchoredPosition(min + Scale(max - min, m_pivot));
    SetSizeDelta(max - min);
}

void RectTransform::FillParent()
{
    // The own size is cleared by hand because SetSizeDelta() notes it only for an axis whose delta
    // changes.
    m_anchorMin = m_ownSize = {};
    m_anchorMax = Vector2::One();
    SetOffsets({}, {});
}

Vector2 RectTransform::Size() const
{
    if (m_anchorMin == m_anchorMax)
        return m_sizeDelta;
    return SizeWithin(RectOf(GetSceneObject().ParentObject()).Size());
}

Vector2 RectTransform::SizeWithin(Vector2 parentSize) const
{
    if (m_anchorMin == m_anchorMax)
        return m_sizeDelta;
    // Anchors from 0 to 1 in a parent 400 wide, with a delta of -20, give a width of 380.
    return m_sizeDelta + Scale(m_anchorMax - m_anchorMin, parentSize);
}

void RectTransform::SetSize(Axis axis, float size)
{
    // A new own size marks the layout dirty even when the resulting size stays the same, which
    // NoticeSize() would pass over.
    if (std::exchange(Along(m_ownSize, axis), size) != size)
        Layouts::MarkDirty(*this);
    Drive(axis, size);
}

void RectTransform::SetSize(Vector2 size)
{
    for (const Axis axis : BOTH_AXES)
        SetSize(axis, Along(size, axis));
}

Rect RectTransform::GetRect() const
{
    return RectOfSize(Size());
}

Rect RectTransform::RectOfSize(Vector2 size) const
{
    return {-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
}

Ref<RectTransform> RectTransform::Parent() const
{
    SceneObject* parent = GetSceneObject().ParentObject();
    // The loop only asks whether there is a rectangle anywhere above. The result is the direct
    // parent, which Of() gives a rectangle if it has none.
    for (const SceneObject* above = parent; above; above = above->ParentObject()) {
        if (Find(*above))
            return Of(*parent);
    }
    return nullptr;
}

std::array<Vector3, 4> RectTransform::WorldCorners() const
{
    const Rect rect = GetRect();
    const Matrix4 toWorld = GetTransform().LocalToWorld();
    return {toWorld.MultiplyPoint({rect.x, rect.y}), toWorld.MultiplyPoint({rect.x, rect.YMax()}),
            toWorld.MultiplyPoint({rect.XMax(), rect.YMax()}), toWorld.MultiplyPoint({rect.XMax(), rect.y})};
}

Rect RectTransform::ScreenRect() const
{
    return Projection::Of(GetSceneObject()).BoundsOf(GetRect());
}

std::optional<Vector2> RectTransform::ScreenToLocal(Vector2 screenPoint) const
{
    return Projection::Of(GetSceneObject()).ToLocal(screenPoint);
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const
{
    const auto local = ScreenToLocal(screenPoint);
    return local && GetRect().Contains(*local);
}

Vector3 RectTransform::AnchorPoint() const
{
    return AnchorPointWithin(RectOf(GetSceneObject().ParentObject()));
}

Vector3 RectTransform::AnchorPointWithin(Rect parent) const
{
    // In a parent from -200 to 200, anchors of 0 and 1 with a pivot of 0.5 give 0, and both
    // anchors at 1 give 200.
    return Vector3::FromXY(parent.Min()
                           + Scale(parent.Size(), m_anchorMin + Scale(m_anchorMax - m_anchorMin, m_pivot)));
}

void RectTransform::OnEnable()
{
    NoticeSize();
    // NoticeSize() does nothing if the size is the one last noticed, but an object that returns
    // needs its layout redone all the same.
    Layouts::MarkDirty(*this);
}

void RectTransform::OnDisable()
{
    if (const SceneObject* parent = GetSceneObject().ParentObject(); parent && Find(*parent))
        Layouts::MarkDirty(*Find(*parent));
}

void RectTransform::OnParentChanged()
{
    NoticeSize();
}

void RectTransform::OnLoaded()
{
    Bind();
    // The shorthand can change the size delta, so it is applied before the own size is noted. The
    // authored values are reset only after both axes have read them.
    for (const Axis axis : BOTH_AXES) {
        ApplyShorthand(axis);
        NoteOwnSize(axis);
    }
    m_authoredAnchor.reset();
    m_authoredSize.reset();
    m_authoredPosition.reset();
    m_authoredMargin.reset();
    NoticeSize();
}

void RectTransform::ApplyShorthand(Axis axis)
{
    float& min = Along(m_anchorMin, axis);
    float& max = Along(m_anchorMax, axis);
    float& pivot = Along(m_pivot, axis);
    float& delta = Along(m_sizeDelta, axis);
    if (m_authoredSize)
        delta = Along(*m_authoredSize, axis);

    const float fromStart = Along(m_authoredAnchor.value_or(Alignment::Center), axis);
    // Alignments count from the top but anchors from the bottom, so Top becomes 1 on the vertical
    // axis.
    const float side = axis == Axis::Horizontal ? fromStart : 1 - fromStart;
    const bool hasSize = m_authoredSize ? delta > 0 : m_authoredAnchor == Alignment::Center;
    // Only an axis that still spans the whole parent is changed. Top with a size of [0, 80] stays
    // stretched across, as its width is 0 and its side 0.5, while its vertical anchors and a
    // centred pivot move to 1: a bar 80 high along the top edge.
    if (min == 0 && max == 1 && (hasSize || side != 0.5f)) {
        min = max = side;
        pivot = pivot == 0.5f ? side : pivot;
    }
    if (!m_authoredPosition && !m_authoredMargin)
        return;

    const Insets margin = m_authoredMargin.value_or(Insets());
    const float lower = axis == Axis::Horizontal ? margin.left : margin.bottom;
    Vector2 position = AnchoredPosition();
    // Stretched with margins of 10 left and 30 right and a pivot of 0.5, the position is 10 - 40 *
    // 0.5 = -10 and the delta below -40. In a parent 400 wide that covers 10 to 370. On a fixed
    // axis the margin only shifts the rectangle.
    Along(position, axis) = Along(m_authoredPosition.value_or(Vector2()), axis) + lower - margin.Total(axis) * pivot;
    SetAnchoredPosition(position);
    if (m_authoredMargin && min != max)
        delta = -margin.Total(axis);
}

void RectTransform::Bind()
{
    if (!Find(GetSceneObject()))
        GetTransform().SetAnchor(this);
}

void RectTransform::Drive(Axis axis, float size)
{
    const float span = Along(m_anchorMax - m_anchorMin, axis);
    // The inverse of SizeWithin(): to be 150 wide across half of a parent of 400, the delta must
    // be 150 - 200 = -50.
    Along(m_sizeDelta, axis) =
        span == 0 ? size : size - span * Along(RectOf(GetSceneObject().ParentObject()).Size(), axis);
    NoticeSize();
}

void RectTransform::NoteOwnSize(Axis axis)
{
    Along(m_ownSize, axis) = std::max(Along(m_sizeDelta, axis), 0.f);
}

void RectTransform::NoticeSize()
{
    Bind();
    // Sizes are not followed while the object is inactive; OnEnable() catches up.
    if (!GetSceneObject().IsActiveInHierarchy())
        return;
    // The new size is stored before anyone is told, so a listener that leads back here with the
    // same size ends the recursion.
    if (const Vector2 size = Size(); std::exchange(m_noticedSize, size) == size)
        return;
    Layouts::MarkDirty(*this);
    NoticeSizesBelow(GetSceneObject());
    SizeChanged.RaiseGuarded();
}

void RectTransform::NoticeSizesBelow(const SceneObject& object)
{
    for (size_t i = 0; i < object.ChildObjects().size(); ++i) { // Listeners may add and remove children.
        const SceneObject& child = *object.ChildObjects()[i];
        // A rectangle goes on downwards only if its own size changed. Plain objects are walked
        // through, because the rectangles below them measure against the one above.
        if (RectTransform* rect = Find(child))
            rect->NoticeSize();
        else if (child.IsActiveInHierarchy())
            NoticeSizesBelow(child);
    }
}

} // namespace Engine

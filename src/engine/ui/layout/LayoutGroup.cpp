/*
 * Ties a group to its rectangle while enabled, and gives derived groups the child list and the
 * placing arithmetic. Changes only mark the tree dirty; a rebuild collects the children and then
 * arranges them.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/reflect/TypeBuilder.h"

namespace Engine {

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& type)
{
    type.Field<&LayoutGroup::m_padding>("padding").Field<&LayoutGroup::m_alignment>("align").AfterLoad(
        &LayoutGroup::MarkDirty);
}

void LayoutGroup::MarkDirty()
{
    if (IsActiveAndEnabled())
        Layouts::MarkDirty(GetRectTransform());
}

void LayoutGroup::OnEnable()
{
    GetRectTransform().m_group = this;
    MarkDirty();
}

void LayoutGroup::OnDisable()
{
    RectTransform* rect = RectTransform::Find(GetSceneObject());
    // Another group may have taken the rectangle since, and its registration must stay.
    if (!rect || rect->m_group != this)
        return;
    // Cleared before marking, since MarkDirty climbs through parents that have a group.
    rect->m_group = nullptr;
    Layouts::MarkDirty(*rect);
    for (const Ref<RectTransform>& child : m_children) {
        if (child)
            Layouts::MarkDirty(*child); // Each now heads a tree of its own.
    }
}

float LayoutGroup::StartOffset(Axis axis, float contentSize) const
{
    const float spare = Along(GetRectTransform().Size(), axis) - m_padding.Total(axis) - contentSize;
    // With 300 of room, padding of 10 on both sides and content of 200, 80 is spare; an alignment
    // of 0.5 starts at 10 + 40 = 50.
    return m_padding.Leading(axis) + spare * Along(m_alignment, axis);
}

void LayoutGroup::PlaceChild(RectTransform& child, Axis axis, float offset, float size)
{
    child.m_anchorMin = child.m_anchorMax = Vector2::Up();
    Vector2 position = child.AnchoredPosition();
    if (axis == Axis::Horizontal)
        position.x = offset + size * child.Pivot().x;
    else
        position.y = -offset - size * (1 - child.Pivot().y);
    child.SetAnchoredPosition(position);
    child.Drive(axis, size);
}

void LayoutGroup::CollectChildren()
{
    m_children.clear();
    for (const auto& object : GetSceneObject().ChildObjects()) {
        // Inactive children get a rectangle too: it is what reports their activation.
        RectTransform& child = RectTransform::Of(*object);
        if (object->IsActiveInHierarchy() && !child.m_isIgnored)
            m_children.emplace_back(child);
    }
}

} // namespace Engine

/*
 * Lays children out in a line along one axis and aligns each on its own across it. Measure sums
 * the children's requests along the list and takes the largest across it, so the children have to
 * be measured first. Arrange starts from the size the group really got and divides it using those
 * same requests.
 */
#include "engine/ui/layout/ListLayout.h"

#include "engine/reflect/TypeBuilder.h"

namespace Engine {

void ListLayout::Describe(TypeBuilder<ListLayout>& type)
{
    type.Field<&ListLayout::m_axis>("axis")
        .Field<&ListLayout::m_spacing>("spacing")
        .Field<&ListLayout::m_expands>("expand")
        .Field<&ListLayout::m_stretches>("stretch");
}

SizeRequest ListLayout::Measure(Axis axis)
{
    SizeRequest total;
    for (const Ref<RectTransform>& child : Children()) {
        const SizeRequest request = Layouts::RequestOf(*child, axis);
        if (axis == m_axis)
            total = {total.min + request.min, total.preferred + request.preferred};
        else
            total = {std::max(total.min, request.min), std::max(total.preferred, request.preferred)};
    }
    const float gaps = Padding().Total(axis) + (axis == m_axis ? TotalSpacing() : 0);
    return {total.min + gaps, total.preferred + gaps};
}

void ListLayout::Arrange(Axis axis)
{
    if (axis == m_axis)
        ArrangeAlong();
    else
        ArrangeAcross();
}

SizeRequest ListLayout::ShareOf(const RectTransform& child) const
{
    const SizeRequest request = Layouts::RequestOf(child, m_axis);
    // An expanding child that is not fixed drops its own minimum and preferred size and counts by
    // its flexible weight, or by 1 if it has none.
    return m_expands && !request.isFixed ? SizeRequest{.flexible = request.flexible > 0 ? request.flexible : 1}
                                         : request;
}

float ListLayout::TotalSpacing() const
{
    // The count is unsigned, so without the check an empty list would wrap round to a huge
    // spacing.
    return Children().empty() ? 0 : m_spacing * static_cast<float>(Children().size() - 1);
}

void ListLayout::ArrangeAlong()
{
    SizeRequest total;
    for (const Ref<RectTransform>& child : Children()) {
        const SizeRequest share = ShareOf(*child);
        total = {total.min + share.min, total.preferred + share.preferred, total.flexible + share.flexible};
    }
    const float room = Along(GetRectTransform().Size(), m_axis) - Padding().Total(m_axis) - TotalSpacing();
    // All children grow together from minimum to preferred. With totals of 100 and 200 and room
    // for 150, growth is 0.5, and a child that asks for 40 to 100 gets 70.
    const float growth = Math::InverseLerp(total.min, total.preferred, room);
    const float used = Math::Lerp(total.min, total.preferred, growth);
    // Spare length is shared by weight: 100 over weights 1 and 3 gives 25 and 75. Without weights
    // nobody takes it.
    const float spare = total.flexible > 0 ? std::max(room - used, 0.f) : 0;

    float offset = StartOffset(m_axis, used + spare + TotalSpacing());
    for (const Ref<RectTransform>& child : Children()) {
        const SizeRequest share = ShareOf(*child);
        const float extra = spare > 0 ? spare * share.flexible / total.flexible : 0;
        const float size = Math::Lerp(share.min, share.preferred, growth) + extra;
        PlaceChild(*child, m_axis, offset, size);
        offset += size + m_spacing;
    }
}

void ListLayout::ArrangeAcross()
{
    const Axis axis = Across(m_axis);
    const float room = Along(GetRectTransform().Size(), axis) - Padding().Total(axis);
    for (const Ref<RectTransform>& child : Children()) {
        const SizeRequest request = Layouts::RequestOf(*child, axis);
        const bool fills = request.flexible > 0 || (m_stretches && !request.isFixed);
        // In a room of 80, a child that prefers 120 is cut to 80, while a fixed one with a minimum
        // of 120 keeps it and spills over by the alignment.
        const float size = Math::Clamp(room, request.isFixed ? request.min : 0, fills ? room : request.preferred);
        PlaceChild(*child, axis, Padding().Leading(axis) + (room - size) * Along(ChildAlignment(), axis), size);
    }
}

} // namespace Engine

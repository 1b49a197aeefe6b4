/*
 * Places the children of one group on an arc and turns those of another into a fan. The arc is
 * laid out anew when its group is enabled and on each Arrange call, whichever axis that is for.
 * The fan looks at its children on every update and acts only when they differ in number, identity
 * or order from the list it stored.
 */
#include "ui/layout/LayoutGroups.h"

#include "engine/reflect/TypeBuilder.h"
#include "foundation/tarrow/editor/Attributes.h"

namespace Tavro {

void ArcLayoutGroup::Describe(TypeBuilder<ArcLayoutGroup>& type)
{
    type.Field<&ArcLayoutGroup::m_radius>()
        .Field<&ArcLayoutGroup::m_angleBetweenElementsDeg>()
        .Field<&ArcLayoutGroup::m_arcCenterAngleDeg>();
}

Tarrow::MemberAttributes ArcLayoutGroup::Attributes()
{
    return Tarrow::MemberAttributes().Add("m_radius", Tarrow::MinValueAttribute{0});
}

void ArcLayoutGroup::OnEnable()
{
    LayoutGroup::OnEnable();
    UpdatePositions();
}

void ArcLayoutGroup::UpdatePositions()
{
    constexpr Vector2 MIDDLE{0.5f, 0.5f};
    // Half the total spread is taken off the centre, so the children straddle it: with the default
    // angles, three children stand at 90 - 20 * 2 / 2 = 70, then 90 and 110 degrees.
    float degrees =
        m_arcCenterAngleDeg - m_angleBetweenElementsDeg * static_cast<float>(std::ssize(Children()) - 1) / 2;
    for (const Ref<RectTransform>& child : Children()) {
        if (!child)
            continue;
        child->SetAnchors(MIDDLE, MIDDLE);
        child->SetPivot(MIDDLE);
        child->GetTransform().SetLocalPosition(GetPosition(degrees * Math::DEG_TO_RAD));
        degrees += m_angleBetweenElementsDeg;
    }
}

void EvenlyFannedLayoutGroup::Describe(TypeBuilder<EvenlyFannedLayoutGroup>& type)
{
    type.Field<&EvenlyFannedLayoutGroup::m_fullFanRotationDegrees>();
}

void EvenlyFannedLayoutGroup::OnUpdate()
{
    const auto isSame = [](const auto& child, const Ref<Transform>& known) { return known == &child->GetTransform(); };
    if (std::ranges::equal(GetSceneObject().ChildObjects(), m_lastKnownChildren, isSame))
        return;
    // Stored before the loop, because NumCells() reads this list's size.
    m_lastKnownChildren = GetTransform().Children();
    for (int i = 0; i < NumCells(); ++i) {
        Transform& child = *At(m_lastKnownChildren, i);
        // Integer division drops the remainder: 360 degrees over 7 children give a step of -51, so
        // the last child stands at -306.
        const int step = -m_fullFanRotationDegrees / NumCells();
        child.SetLocalEulerAngles(child.LocalEulerAngles().WithZ(static_cast<float>(i * step)));
    }
}

void GridLayoutGroup::Describe(TypeBuilder<GridLayoutGroup>& type)
{
    type.NoMembers();
}

} // namespace Tavro

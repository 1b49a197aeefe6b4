/*
 * Widens the padding of layout groups by an offset read from the screen's safe area. OnAwake works
 * out the offset and OnStart applies it. Pad adds to the padding that a group already has, so a
 * second call for the same group would widen it again.
 */
#include "ui/layout/UISafeAreaPaddings.h"

#include "engine/input/Screen.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/ListLayout.h"

namespace Tavro {

namespace {

constexpr float SAFE_AREA_EXTRA_PADDING = 8;

} // namespace

void UISafeAreaPaddings::Describe(TypeBuilder<UISafeAreaPaddings>& type)
{
    type.Field<&UISafeAreaPaddings::m_layoutGroups>()
        .Field<&UISafeAreaPaddings::m_shouldApplyTop>()
        .Field<&UISafeAreaPaddings::m_shouldApplyBottom>();
}

void UISafeAreaPaddings::OnAwake()
{
    // An area equal to a default Rect leaves the offset at 0, without the extra padding; an area.y
    // of 34 gives 34 + 8 = 42.
    if (const Rect area = Screen::SafeArea(); area != Rect())
        m_safeAreaYOffset = area.y + SAFE_AREA_EXTRA_PADDING;
}

void UISafeAreaPaddings::OnStart()
{
    if (m_layoutGroups.empty()) {
        Pad(GetComponent<ListLayout>());
        Pad(GetComponent<GridLayout>());
    }
    for (const Ref<LayoutGroup>& group : m_layoutGroups)
        Pad(group);
}

void UISafeAreaPaddings::Pad(const Ref<LayoutGroup>& group) const
{
    if (!group)
        return;
    Insets padding = group->Padding();
    if (m_shouldApplyTop)
        padding.top += Math::Round(m_safeAreaYOffset);
    if (m_shouldApplyBottom)
        padding.bottom += Math::Round(m_safeAreaYOffset);
    group->SetPadding(padding);
}

} // namespace Tavro

/*
 * Rebuilds the whole row of pips on each call, and tells rings from dots by border width alone.
 */
#include "ui/views/UIPipsView.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/api/util/UIUtility.h"

namespace Tavro {

void UIPipView::Describe(TypeBuilder<UIPipView>& type)
{
    type.Field<&UIPipView::m_image>();
}

void UIPipsView::Describe(TypeBuilder<UIPipsView>& type)
{
    type.Field<&UIPipsView::m_pipPrefab>().Field<&UIPipsView::m_emptyBorderWidth>();
}

void UIPipsView::GeneratePips(int filled, int max)
{
    UIUtility::ResetViews<UIPipView>(*this);
    // GeneratePips(2, 5) gives pips 0 and 1 the border and pips 2 to 4 none. A max of zero or less
    // makes no pips.
    for (int i = 0; i < max; ++i)
        Instantiate(m_pipPrefab, Ref(&GetTransform()))->GetImage()->SetBorderWidth(i < filled ? m_emptyBorderWidth : 0);
    Relayout();
}

} // namespace Tavro

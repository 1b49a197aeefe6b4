/*
 * Registers the one image that the bar fills.
 */
#include "ui/progress/UIProgressBarView.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void UIProgressBarView::Describe(TypeBuilder<UIProgressBarView>& type)
{
    type.Field<&UIProgressBarView::m_barImage>();
}

} // namespace Tavro

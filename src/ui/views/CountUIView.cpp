/*
 * Exposes the count's format and its text view to reflection, both required.
 */
#include "ui/views/CountUIView.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void CountUIView::Describe(TypeBuilder<CountUIView>& type)
{
    type.Field<&CountUIView::m_formatText>().Field<&CountUIView::m_textView>();
}

} // namespace Tavro

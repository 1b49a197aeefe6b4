#include "ui/views/CountUIView.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void CountUIView::Describe(TypeBuilder<CountUIView>& type)
{
    type.Field("m_formatText", &CountUIView::m_formatText).Field("m_textView", &CountUIView::m_textView);
}

} // namespace Tavro

/*
 * Shows one level number in up to two text views, one through a format text and one as plain
 * digits.
 */
#include "raid/widgets/LevelView.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/kit/UITextView.h"

namespace Tavro {

void LevelView::Describe(TypeBuilder<LevelView>& type)
{
    type.Field<&LevelView::m_playerLevelFormatText>(Optional)
        .Field<&LevelView::m_formattedLevelTextView>(Optional)
        .Field<&LevelView::m_rawLevelTextView>(Optional);
}

void LevelView::Configure(int32_t level)
{
    // Each view is optional and checked separately, so a layout may have either, both or neither.
    if (m_formattedLevelTextView)
        m_formattedLevelTextView->SetText(m_playerLevelFormatText, level);
    if (m_rawLevelTextView)
        m_rawLevelTextView->SetText(std::to_string(level));
}

} // namespace Tavro

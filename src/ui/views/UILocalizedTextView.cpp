/*
 * Passes text on to the LocalizedTextMesh of the same object and raises the text change event
 * after each change. The mesh is looked up on first use and then kept.
 */
#include "ui/views/UILocalizedTextView.h"

#include "core/localization/LocalizedTextMesh.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void UILocalizedTextView::Describe(TypeBuilder<UILocalizedTextView>& type)
{
    type.NoMembers();
}

const Ref<LocalizedTextMesh>& UILocalizedTextView::LocalizedText() const
{
    // While nothing is found the field stays empty, so the next call searches again.
    if (!m_localizedText)
        m_localizedText = GetComponent<LocalizedTextMesh>();
    return m_localizedText;
}

std::string UILocalizedTextView::GetText() const
{
    return LocalizedText()->GetText();
}

void UILocalizedTextView::SetText(std::string text)
{
    LocalizedText()->SetText(text);
    // Listeners get the text as it was passed in, whereas SetFormattedText gives them what the
    // mesh returned.
    RaiseOnTextChange(text);
}

void UILocalizedTextView::SetFormattedText(std::string_view textFormat, std::span<const Text::FormatArgument> variables)
{
    std::vector<std::string> texts;
    for (const Text::FormatArgument& variable : variables)
        texts.push_back(variable.ToString());
    const Ref<LocalizedTextMesh>& localized = LocalizedText();
    RaiseOnTextChange(localized ? localized->SetFormattedText(std::string(textFormat), std::move(texts)) : "");
}

} // namespace Tavro

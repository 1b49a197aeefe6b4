#include "ui/kit/UITextView.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/text/Label.h"

namespace Nerin {

void UITextView::Describe(TypeBuilder<UITextView>& type)
{
    type.NoMembers();
}

const Ref<Label>& UITextView::GetLabel() const
{
    if (!m_text)
        m_text = GetComponent<Label>();
    return m_text;
}

std::string UITextView::GetText() const
{
    return GetLabel()->GetText();
}

void UITextView::SetText(std::string text)
{
    GetLabel()->SetText(text);
    RaiseOnTextChange(text);
}

void UITextView::SetFormattedText(std::string_view textFormat, std::span<const Text::FormatArgument> variables)
{
    UITextView::SetText(Text::FormatList(textFormat, variables));
}

void UITextView::ForceSetText(std::string text)
{
    if (GetLabel())
        m_text->SetText(std::move(text));
}

Color UITextView::GetColor() const
{
    return GetLabel()->GetColor();
}

void UITextView::SetColor(Color color)
{
    GetLabel()->SetColor(color);
}

const UISpriteAsset& UITextView::SpriteAsset()
{
    if (!m_spriteAsset)
        m_spriteAsset.emplace(GetLabel()->Sprites());
    return *m_spriteAsset;
}

void UITextView::SetSpriteAsset(const UISpriteAsset& spriteAsset)
{
    GetLabel()->SetSprites(spriteAsset.SpriteAsset());
}

float UITextView::GetPreferredWidth() const
{
    return GetLabel() ? m_text->PreferredWidth() : 0;
}

void UITextView::SetJustification(TextJustification justification)
{
    static constexpr std::array ALIGNMENTS{Alignment::Left, Alignment::Center, Alignment::Right};
    if (GetLabel())
        m_text->SetAlignment(At(ALIGNMENTS, static_cast<int>(justification)));
}

void UITextView::OnStart()
{
    RaiseOnTextChange(UITextView::GetText());
}

} // namespace Nerin

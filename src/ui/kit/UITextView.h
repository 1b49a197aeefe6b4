#pragma once

#include "engine/base/Text.h"
#include "engine/math/Color.h"
#include "ui/kit/UIView.h"

namespace Engine {
class Label;
class SpriteAtlas;
} // namespace Engine

namespace Nerin {

/// The sprites that a text can show inline.
class UISpriteAsset {
public:
    explicit UISpriteAsset(Ref<SpriteAtlas> spriteAsset)
        : m_spriteAsset(std::move(spriteAsset))
    {
    }

    const Ref<SpriteAtlas>& SpriteAsset() const { return m_spriteAsset; }

private:
    Ref<SpriteAtlas> m_spriteAsset;
};

/// A view of the Label on its object.
class UITextView : public UIView {
public:
    enum class TextJustification { Left, Center, Right };

    static void Describe(TypeBuilder<UITextView>& type);

    virtual std::string GetText() const;
    virtual void SetText(std::string text);
    /// Fills a composite format: `SetText("{0} of {1}", 3, 5)`.
    template <class First, class... Rest>
    void SetText(std::string_view textFormat, const First& first, const Rest&... rest)
    {
        SetFormattedText(textFormat, std::array{Text::FormatArgument(first), Text::FormatArgument(rest)...});
    }
    virtual void SetFormattedText(std::string_view textFormat, std::span<const Text::FormatArgument> variables);
    /// Does not raise OnTextChange.
    void ForceSetText(std::string text);

    Color GetColor() const;
    void SetColor(Color color);
    float Alpha() const { return GetColor().a; }
    void SetAlpha(float alpha) { SetColor(GetColor().WithAlpha(alpha)); }

    /// As of the first call; a later SetSpriteAsset does not change the answer.
    const UISpriteAsset& SpriteAsset();
    void SetSpriteAsset(const UISpriteAsset& spriteAsset);

    float GetPreferredWidth() const;
    void SetJustification(TextJustification justification);

    /// Empty if the object has none.
    const Ref<Label>& GetLabel() const;

    /// Also raised once at the start, with the authored text.
    Event<const std::string&> OnTextChange;

protected:
    void OnStart() override;

    virtual void RaiseOnTextChange(const std::string& text) { OnTextChange(text); }

private:
    mutable Ref<Label> m_text;
    std::optional<UISpriteAsset> m_spriteAsset;
};

} // namespace Nerin

#pragma once

#include "ui/kit/UITextView.h"

namespace Tavro {

class LocalizedTextMesh;

/// A text view whose text is a string id, shown by the LocalizedTextMesh on its object. What is no id shows as it is.
class UILocalizedTextView : public Nerin::UITextView {
public:
    static void Describe(TypeBuilder<UILocalizedTextView>& type);

    using UITextView::SetText;
    /// The id.
    std::string GetText() const override;
    void SetText(std::string text) override;
    void SetFormattedText(std::string_view textFormat, std::span<const Text::FormatArgument> variables) override;

private:
    const Ref<LocalizedTextMesh>& LocalizedText() const;

    mutable Ref<LocalizedTextMesh> m_localizedText;
};

} // namespace Tavro

#pragma once

#include "engine/ui/text/Label.h"
#include "engine/ui/widgets/TextContentType.h"
#include "engine/ui/widgets/Widget.h"

namespace Engine {

/// A text that the player edits. A tap gives it the keyboard; Enter, or a press elsewhere, takes it away. Tab hands
/// the keyboard to the next field that the player could tap, Shift and Tab to the one before.
class TextField : public Widget, public IClickHandler {
public:
    static void Describe(TypeBuilder<TextField>& type);

    /// The field that has the keyboard. It is the selected element too, which selecting another takes it from.
    static Ref<TextField> Focused();

    const std::string& GetText() const { return m_text; }
    /// Raises ValueChanged if it changes. The limit and the content type apply only to what is typed.
    void SetText(std::string text);
    void SetTextSilently(std::string text);

    /// In UTF-16 units; 0 for none.
    int CharacterLimit() const { return m_limit; }
    void SetCharacterLimit(int limit) { m_limit = limit; }
    TextContentType ContentType() const { return m_contentType; }
    void SetContentType(TextContentType type);
    void SetMultiline(bool isMultiline);

    /// What shows the text. If none is named, one is made.
    Label& GetLabel();
    /// An object that is active while the text is empty.
    const Ref<SceneObject>& Placeholder() const { return m_placeholder; }
    void SetPlaceholder(Ref<SceneObject> placeholder);

    bool IsFocused() const { return Focused() == this; }
    void Focus();
    void Unfocus();
    /// In characters.
    size_t Caret() const { return m_caret; }
    void SetCaret(size_t index);

    void OnPointerClick(const PointerEvent& event) override;
    /// One key or text, while it has the keyboard.
    void Take(const Keystroke& stroke);

    AuthoredEvent<const std::string&> ValueChanged;
    /// By Enter, before the edit ends.
    AuthoredEvent<const std::string&> Submitted;
    AuthoredEvent<const std::string&> EditEnded;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnInput();
    void OnAnyPress(const PointerEvent& event);
    /// By this many fields, round the ends.
    void FocusNext(int step);
    void Type(std::u32string_view typed);
    void Erase(size_t index);
    void Commit(std::u32string_view characters, size_t caret);
    bool Allows(char32_t character, std::u32string_view text, size_t index) const;
    void ShowText();

    std::string m_text;
    Ref<Label> m_label;
    Ref<SceneObject> m_placeholder;
    int m_limit = 0;
    TextContentType m_contentType = TextContentType::Standard;
    bool m_isMultiline = false;
    size_t m_caret = 0;
};

} // namespace Engine

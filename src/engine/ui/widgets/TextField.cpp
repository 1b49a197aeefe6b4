/*
 * Edits a string by keystrokes for the one field, of the whole process, that has the keyboard. The
 * shared Keyboard passes strokes to the focused field's Take, which types, erases, moves the caret
 * or hands the focus on. Edits go through Commit to SetText, so they raise ValueChanged as a set
 * from code does. The caret counts code points, not bytes, and the string is converted for each
 * edit. The setters end in ShowText, which brings the label and the placeholder up to date.
 */
#include "engine/ui/widgets/TextField.h"

#include "engine/base/ProcessWide.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selection.h"

namespace Engine {

namespace {

constexpr Vector2 DEFAULT_PADDING{12, 4};
constexpr char32_t DOT = U'\u2022';

ProcessWide<Ref<TextField>> s_focused;

/// Hands each keystroke to the field that has the keyboard when it comes, so that a stroke which moves the
/// keyboard sends the next ones on to the new field.
struct Keyboard : Object {
    Keyboard() { Input::Typed() += {this, &Keyboard::Deliver}; }

    void Deliver()
    {
        for (const Keystroke& stroke : Input::Keystrokes()) {
            if (const Ref<TextField> field = TextField::Focused())
                field->Take(stroke);
        }
    }
};

ProcessWide<Keyboard> s_keyboard;

/// Whether a finger on its middle would land on it, rather than on something over it or nowhere.
bool IsUncovered(const TextField& field)
{
    const Ref<SceneObject> hit = Pointers::HitAt(RectTransform::Of(field.GetSceneObject()).ScreenRect().Center());
    return hit && hit->GetTransform().IsChildOf(field.GetTransform());
}

/// The fields that the player could tap now, in the order of the hierarchy.
std::vector<Ref<TextField>> ReachableFields()
{
    std::vector<Ref<TextField>> fields = Scenes::FindComponents<TextField>();
    // Tab skips a field that takes no input or lies under something else.
    std::erase_if(fields, [](const Ref<TextField>& field) { return !field->AcceptsInput() || !IsUncovered(*field); });
    return fields;
}

bool Has(std::u32string_view text, char32_t character)
{
    return text.find(character) != text.npos;
}

} // namespace

void TextField::Describe(TypeBuilder<TextField>& type)
{
    type.Field<&TextField::m_text>("text")
        .Field<&TextField::m_label>("label", Optional)
        .Field<&TextField::m_placeholder>("placeholder", Optional)
        .Field<&TextField::m_limit>("limit")
        .Field<&TextField::m_contentType>("contentType")
        .Field<&TextField::m_isMultiline>("multiline")
        .Field<&TextField::ValueChanged>("onValueChanged")
        .Field<&TextField::Submitted>("onSubmit")
        .Field<&TextField::EditEnded>("onEndEdit")
        .Method<&TextField::SetText>();
}

Ref<TextField> TextField::Focused()
{
    return *s_focused;
}

void TextField::SetText(std::string text)
{
    if (text == m_text)
        return;
    SetTextSilently(text);
    // Listeners get this local copy, so one that sets the text again doesn't change the string
    // being passed round.
    ValueChanged(text);
}

void TextField::SetTextSilently(std::string text)
{
    m_text = std::move(text);
    // The new text may be shorter, so the old caret is clamped to it; this also redraws the label.
    SetCaret(m_caret);
}

void TextField::SetContentType(TextContentType type)
{
    m_contentType = type;
    ShowText();
}

void TextField::SetMultiline(bool isMultiline)
{
    m_isMultiline = isMultiline;
    ShowText();
}

Label& TextField::GetLabel()
{
    if (!m_label) {
        const auto object = SceneObject::Create("Text", GetTransform());
        // Insets the label by 12 at the left and right and by 4 at the top and bottom.
        RectTransform::Of(*object).SetOffsets(DEFAULT_PADDING, -DEFAULT_PADDING);
        m_label = object->AddComponent<Label>();
        // Follows the multiline flag as it stands when the label is made.
        m_label->SetAlignment(m_isMultiline ? Alignment::TopLeft : Alignment::Left);
    }
    return *m_label;
}

void TextField::SetPlaceholder(Ref<SceneObject> placeholder)
{
    m_placeholder = std::move(placeholder);
    ShowText();
}

void TextField::Focus()
{
    if (IsFocused() || !AcceptsInput())
        return;
    // The other field ends its edit, and raises EditEnded, before this one takes the keyboard.
    if (const auto other = Focused())
        other->Unfocus();
    *s_focused = this;
    Selection::Set(&GetSceneObject());
    *s_keyboard;
    Input::Updated() += {this, &TextField::OnInput};
    Pointers::Pressed() += {this, &TextField::OnAnyPress};
    // Clamped to the end of the text. It comes after the focus is taken, since ShowText gives the
    // label a caret only for the focused field.
    SetCaret(SIZE_MAX);
}

void TextField::Unfocus()
{
    // The focus is cleared before anything else is called, so a call that comes back here during
    // the steps below returns at once and EditEnded isn't raised twice.
    if (!IsFocused())
        return;
    *s_focused = nullptr;
    // When another object has been selected meanwhile, that selection is left alone.
    if (Selection::Current().Get() == &GetSceneObject())
        Selection::Set(nullptr);
    Input::Updated().RemoveAllOf(*this);
    Pointers::Pressed().RemoveAllOf(*this);
    // Tests the field itself, as GetLabel would make a label just to hide its caret.
    if (m_label)
        m_label->SetCaret(std::nullopt);
    EditEnded(std::string(m_text));
}

void TextField::SetCaret(size_t index)
{
    // An index equal to the length is valid and stands after the last character. Callers rely on
    // the clamp: End passes SIZE_MAX, and Right passes one more than the caret.
    m_caret = std::min(index, Text::ToCodePoints(m_text).size());
    ShowText();
}

void TextField::OnPointerClick(const PointerEvent& event)
{
    if (!AcceptsClick(event))
        return;
    // The first click takes the keyboard and puts the caret at the end; a click after that moves
    // the caret to the pointer.
    if (IsFocused())
        SetCaret(GetLabel().CaretIndexAt(event.position));
    else
        Focus();
}

void TextField::OnEnable()
{
    // Makes the label if none is named, so that ShowText has one to fill.
    GetLabel().GetSceneObject().GetOrAddComponent<Mask>();
    ShowText();
}

void TextField::OnDisable()
{
    Widget::OnDisable();
    Unfocus();
}

void TextField::OnInput()
{
    // Takes the keyboard back once the field is switched off or a canvas group above it blocks
    // input, even if no key comes.
    if (!AcceptsInput())
        Unfocus();
}

void TextField::OnAnyPress(const PointerEvent& event)
{
    // A press on a child, such as the label, keeps the keyboard; one that hits nothing ends the
    // edit.
    if (!event.hit || !event.hit->GetTransform().IsChildOf(GetTransform()))
        Unfocus();
}

void TextField::Take(const Keystroke& stroke)
{
    if (!AcceptsInput()) {
        Unfocus();
        return;
    }
    // A stroke may bring text, a key or both; the text goes in before the key acts.
    if (!stroke.text.empty())
        Type(Text::ToCodePoints(stroke.text));
    switch (stroke.key) {
    case Key::Backspace:
        if (m_caret > 0)
            Erase(m_caret - 1);
        return;
    case Key::Delete:
        return Erase(m_caret);
    case Key::Left:
        if (m_caret > 0)
            SetCaret(m_caret - 1);
        return;
    case Key::Right:
        return SetCaret(m_caret + 1);
    case Key::Home:
        return SetCaret(0);
    case Key::End:
        return SetCaret(SIZE_MAX);
    case Key::Tab:
        return FocusNext(Input::IsHeld(Key::LeftShift) || Input::IsHeld(Key::RightShift) ? -1 : 1);
    case Key::Enter:
        if (m_isMultiline)
            return Type(U"\n");
        // A copy, since a listener may set the text while it reads its argument.
        Submitted(std::string(m_text));
        return Unfocus();
    default:
        return;
    }
}

void TextField::FocusNext(int step)
{
    const std::vector<Ref<TextField>> fields = ReachableFields();
    const auto self = std::ranges::find(fields, Ref<TextField>(this));
    // A field that is itself covered isn't in the list, so Tab leaves the keyboard where it is.
    if (self == fields.end())
        return;
    const auto count = static_cast<ptrdiff_t>(fields.size());
    // Adding the count keeps the index from going negative: of 3 fields, a step of -1 from index 0
    // gives (0 - 1 + 3) % 3 = 2. A lone field comes back to itself, and Focus does nothing.
    fields[static_cast<size_t>((self - fields.begin() + step + count) % count)]->Focus();
}

void TextField::Type(std::u32string_view typed)
{
    std::u32string characters = Text::ToCodePoints(m_text);
    size_t caret = m_caret;
    int length = Text::Length(m_text);
    for (const char32_t character : typed) {
        const int units = character > 0xFFFF ? 2 : 1;
        // Each character is judged against the text with the earlier ones already in it: "1.2.3"
        // typed into an empty decimal field leaves "1.23". One that doesn't fit is skipped, not
        // the rest: with a limit of 5 and 4 units used, an emoji of 2 units is dropped but a
        // letter after it goes in.
        if (!Allows(character, characters, caret) || (m_limit > 0 && length + units > m_limit))
            continue;
        characters.insert(caret++, 1, character);
        length += units;
    }
    Commit(characters, caret);
}

void TextField::Erase(size_t index)
{
    // At the end of the text this erases nothing, so Delete there changes nothing and raises no
    // event.
    Commit(Text::ToCodePoints(m_text).erase(index, 1), index);
}

void TextField::Commit(std::u32string_view characters, size_t caret)
{
    // Set before the text, because SetText clamps and shows the caret it finds here.
    m_caret = caret;
    SetText(Text::FromCodePoints(characters));
}

bool TextField::Allows(char32_t character, std::u32string_view text, size_t index) const
{
    // Decided before the content type, so a multiline field of any type takes a newline, and other
    // control characters are dropped.
    if (character < U' ')
        return character == U'\n' && m_isMultiline;
    const bool isDigit = character >= U'0' && character <= U'9';
    // Letters beyond ASCII don't count here, though a Name takes them.
    const bool isAlphanumeric = isDigit || (character < 128 && Text::IsLetter(character));
    // Nothing may go in front of a minus: with "-5" and the caret at 0, both "3" and a second "-"
    // are refused.
    const bool isBeforeSign = index == 0 && text.starts_with(U'-');
    const bool fitsInteger = isDigit || (character == U'-' && index == 0);
    switch (m_contentType) {
    case TextContentType::IntegerNumber:
        return !isBeforeSign && fitsInteger;
    case TextContentType::DecimalNumber:
        return !isBeforeSign && (fitsInteger || (character == U'.' && !Has(text, U'.')));
    case TextContentType::Pin:
        return isDigit;
    case TextContentType::Alphanumeric:
        return isAlphanumeric;
    case TextContentType::Name:
        return Text::IsLetter(character) || Has(U" '-", character);
    case TextContentType::EmailAddress:
        return isAlphanumeric || Has(U".!#$%&'*+-/=?^_`{|}~", character) || (character == U'@' && !Has(text, U'@'));
    default:
        return true;
    }
}

void TextField::ShowText()
{
    if (m_placeholder)
        m_placeholder->SetActive(m_text.empty());
    // The text can be set before there is a label; OnEnable makes one and shows the text then.
    if (!m_label)
        return;
    const bool isSecret = m_contentType == TextContentType::Password || m_contentType == TextContentType::Pin;
    m_label->SetReadsMarkup(false);
    m_label->SetWraps(m_isMultiline);
    // One dot for each code point, so the caret and clicks have the same index in the dots as in
    // the text.
    m_label->SetText(isSecret ? Text::FromCodePoints(std::u32string(Text::ToCodePoints(m_text).size(), DOT)) : m_text);
    m_label->SetCaret(IsFocused() ? std::optional(m_caret) : std::nullopt);
}

} // namespace Engine

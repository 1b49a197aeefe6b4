#pragma once

#include "engine/object/Event.h"
#include "ui/kit/UITextView.h"

namespace Engine {
class Toggle;
}

namespace Tavro {

/// One entry of a dropdown. Author its toggle as on, or building the list counts as a choice.
class UIDropdownItemView : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<UIDropdownItemView>& type);

    void Configure(int index, std::string text);
    bool Selected() const { return m_selected; }
    /// Raises DidSelect if this turns it on.
    void SetSelected(bool isSelected);

    Event<int> DidSelect;

protected:
    void OnAwake() override;

private:
    void OnValueChanged(bool isOn);

    Ref<Toggle> m_toggle;
    Ref<Nerin::UITextView> m_textView;
    int m_index = 0;
    bool m_selected = false;
};

} // namespace Tavro

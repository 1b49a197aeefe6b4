#pragma once

#include "ui/kit/UITextView.h"

namespace Tavro {

/// Shows a number of things, by default after a small x.
class CountUIView : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<CountUIView>& type);

    void SetCount(int count) { m_textView->SetText(Text::Format(m_formatText, count)); }

private:
    std::string m_formatText = "<size=80%>x</size>{0}";
    Ref<Nerin::UITextView> m_textView;
};

} // namespace Tavro

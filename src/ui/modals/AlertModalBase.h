#pragma once

#include "ui/screens/UIViewController.h"

namespace Nerin {
class UITextView;
}

namespace Tavro {

/// What the alerts share: a title, a description, and the rule that the first answer is final.
class AlertModalBase : public UIViewController {
public:
    static void Describe(TypeBuilder<AlertModalBase>& type);

protected:
    AlertModalBase() = default;

    void ConfigureViews() override {}
    /// Runs the callback and dismisses. A persistent alert stays, and takes any number of answers.
    void Answer(const Callback<>& callback, bool isPersistent);

    Ref<Nerin::UITextView> m_titleTextView;
    Ref<Nerin::UITextView> m_descriptionTextView;

private:
    bool m_isAnswered = false;
};

} // namespace Tavro

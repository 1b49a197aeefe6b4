#pragma once

#include "ui/kit/UIView.h"

namespace Nerin {

class UIButton;
class UITextView;

using NavigationBackButtonDidTap = Callback<>;

/// Marks the items of a navigation bar.
class UINavigationBarItem : public UIView {
public:
    static void Describe(TypeBuilder<UINavigationBarItem>& type);
};

/// The title, subtitle and back button above a navigation controller's screens. Each is optional.
class UINavigationBar : public UIView {
public:
    static void Describe(TypeBuilder<UINavigationBar>& type);

    const Ref<UIButton>& BackButton() const { return m_backButton; }
    const Ref<UITextView>& TitleText() const { return m_titleText; }
    const Ref<UITextView>& SubtitleText() const { return m_subtitleText; }

    /// An empty text takes no room.
    void SetTitle(const std::string& title);
    void SetSubtitle(const std::string& subtitle);
    /// Lays the bar out in the next frame.
    void Rebuild();

    NavigationBackButtonDidTap BackDidTap;

protected:
    void OnStart() override;

private:
    Ref<UIButton> m_backButton;
    Ref<UITextView> m_titleText;
    Ref<UITextView> m_subtitleText;
};

} // namespace Nerin

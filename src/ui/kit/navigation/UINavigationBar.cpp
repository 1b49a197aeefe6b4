/*
 * Shows the title, subtitle and back button of a navigation bar and passes taps on to BackDidTap.
 * Parts that are not assigned are skipped. Changes that affect the arrangement go through Rebuild,
 * which starts a layout routine.
 */
#include "ui/kit/navigation/UINavigationBar.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/kit/UIButton.h"
#include "ui/kit/UITextView.h"

namespace Nerin {

namespace {

void ShowUnlessEmpty(UITextView& view, const std::string& text)
{
    view.SetText(text);
    // An empty text switches the whole object off, and a later text that is not empty switches it
    // on again.
    view.GetSceneObject().SetActive(!text.empty());
}

} // namespace

void UINavigationBarItem::Describe(TypeBuilder<UINavigationBarItem>& type)
{
    type.NoMembers();
}

void UINavigationBar::Describe(TypeBuilder<UINavigationBar>& type)
{
    type.Field<&UINavigationBar::m_backButton>(Optional)
        .Field<&UINavigationBar::m_titleText>(Optional)
        .Field<&UINavigationBar::m_subtitleText>(Optional);
}

void UINavigationBar::OnStart()
{
    // The handler reads BackDidTap at the time of the tap, so the callback may be set or replaced
    // after the start.
    if (m_backButton)
        m_backButton->OnTap() += {this, [this] { BackDidTap(); }};
    Rebuild();
}

void UINavigationBar::SetTitle(const std::string& title)
{
    if (m_titleText)
        ShowUnlessEmpty(*m_titleText, title);
}

void UINavigationBar::SetSubtitle(const std::string& subtitle)
{
    if (!m_subtitleText)
        return;
    ShowUnlessEmpty(*m_subtitleText, subtitle);
    // The subtitle may have appeared or vanished, which changes the room the other parts get.
    Rebuild();
}

void UINavigationBar::Rebuild()
{
    // An inactive bar is laid out when it is activated.
    if (GetSceneObject().IsActiveInHierarchy())
        StartRoutine(RebuildLayout());
}

} // namespace Nerin

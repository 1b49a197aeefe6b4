/*
 * Shows the current page as a row of dots, opens a help link, and sets sizes and toggles for other
 * screen code. PageIndicator::Initialize builds the dots and lights one through SetIndex, which
 * later moves the light; m_currentIndex remembers the dot to turn off. SelectedTabIndicator adds
 * back and next buttons to that step. HelpLinkWidget looks its link up in Initialize and opens it
 * on a tap.
 */
#include "platform/social/screens/Indicators.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/draw/Image.h"
#include "engine/ui/widgets/Toggle.h"
#include "platform/social/core/AppInfo.h"
#include "platform/social/core/ServiceLocator.h"
#include "platform/social/core/SocialUtil.h"

namespace Veltrix::Platform::CrossGameSocial {

void ToggleableImage::Describe(TypeBuilder<ToggleableImage>& type)
{
    type.Field<&ToggleableImage::m_onImage>()
        .Field<&ToggleableImage::m_offImage>()
        .Field<&ToggleableImage::m_currentImage>();
}

void ToggleableImage::UpdateState(bool status)
{
    if (!m_currentImage)
        m_currentImage = GetComponent<Image>();
    if (m_currentImage)
        m_currentImage->SetSprite(status ? m_onImage : m_offImage);
}

// A template, because each derived class passes a TypeBuilder of its own type; the builder's type
// is therefore dependent, which is why the calls need the template keyword.
void PageIndicator::DescribeDots(auto& type)
{
    type.template Field<&PageIndicator::m_progressImagePrefab>()
        .template Field<&PageIndicator::m_progressImagesParent>();
}

void PageIndicator::Initialize(int maxImages, int startingIndex)
{
    m_progressImages.emplace();
    for (int i = 0; i < maxImages; ++i) {
        const Ref<ToggleableImage> dot = Instantiate(m_progressImagePrefab, m_progressImagesParent);
        dot->UpdateState(false);
        m_progressImages->push_back(dot);
    }
    SetIndex(startingIndex);
}

void PageIndicator::SetIndex(int index)
{
    if (!m_progressImages)
        return;
    // The old dot goes off before the new one goes on, so that choosing the current index again
    // leaves it lit. An index outside the list makes at() throw, and so does a negative one, which
    // becomes a huge size_t.
    m_progressImages->at(size_t(m_currentIndex))->UpdateState(false);
    m_progressImages->at(size_t(index))->UpdateState(true);
    m_currentIndex = index;
}

void OnboardingProgressIndicator::Describe(TypeBuilder<OnboardingProgressIndicator>& type)
{
    DescribeDots(type);
}

void SelectedTabIndicator::Describe(TypeBuilder<SelectedTabIndicator>& type)
{
    DescribeDots(type);
    type.Field<&SelectedTabIndicator::m_backButton>().Field<&SelectedTabIndicator::m_nextButton>();
}

void SelectedTabIndicator::SetIndex(int index)
{
    // This tests the dot being left, so an empty list stops here; the new index still has to be in
    // range.
    if (!m_progressImages || m_currentIndex < 0 || size_t(m_currentIndex) >= m_progressImages->size())
        return;
    PageIndicator::SetIndex(index);
    if (m_backButton)
        m_backButton->SetActive(index > 0);
    // With three dots, index 0 hides back, 1 shows both buttons and 2 hides next; with a single
    // dot both are hidden.
    if (m_nextButton)
        m_nextButton->SetActive(index < int(m_progressImages->size()) - 1);
}

void HelpLinkWidget::Describe(TypeBuilder<HelpLinkWidget>& type)
{
    type.Field<&HelpLinkWidget::m_linkText>().Method<&HelpLinkWidget::OnClick>();
}

void HelpLinkWidget::Initialize(const ServiceLocator& serviceLocator, const std::string& callingAppKey)
{
    const Ref<AppInfoList> apps = serviceLocator.TryGet<AppInfoList>();
    if (m_linkText)
        m_linkText->Initialize(serviceLocator);
    // Without a catalogue or an entry for the calling app, m_link keeps the value it had.
    if (const AppInfo* info = apps ? apps->GetInfoForApp(callingAppKey) : nullptr)
        m_link = info->HelpArticleLink;
}

void HelpLinkWidget::OnClick()
{
    // An entry without a help article leaves the link empty, and the tap then does nothing.
    if (!m_link.empty())
        WebHelper::SafeOpenUrl(m_link);
}

void UiExt::SetHeight(RectTransform& rectTransform, float height)
{
    rectTransform.SetSize(Axis::Vertical, height);
}

void UiExt::SetWidth(RectTransform& rectTransform, float width)
{
    rectTransform.SetSize(Axis::Horizontal, width);
}

void UiExt::SetValueWithoutInvokingOnValueChange(Toggle& instance, bool value)
{
    instance.SetOnSilently(value);
}

} // namespace Veltrix::Platform::CrossGameSocial

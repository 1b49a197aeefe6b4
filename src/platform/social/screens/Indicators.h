#pragma once

#include "engine/scene/Component.h"
#include "platform/social/screens/LocalizedText.h"

#include <optional>
#include <vector>

namespace Engine {
class Image;
class RectTransform;
class Sprite;
class Toggle;
} // namespace Engine

namespace Veltrix::Platform::CrossGameSocial {

/// An image that shows one of two sprites.
class ToggleableImage final : public Component {
public:
    static void Describe(TypeBuilder<ToggleableImage>& type);

    void UpdateState(bool status);

private:
    Ref<Sprite> m_onImage;
    Ref<Sprite> m_offImage;
    Ref<Image> m_currentImage;
};

/// A row of dots, one of them lit.
class PageIndicator : public Component {
public:
    /// Creates the dots, all dark, then lights the starting one.
    void Initialize(int maxImages, int startingIndex);
    /// Nothing before Initialize.
    virtual void SetIndex(int index);
    size_t DotCount() const { return m_progressImages ? m_progressImages->size() : 0; }
    int CurrentIndex() const { return m_currentIndex; }

protected:
    static void DescribeDots(auto& type);

    Ref<ToggleableImage> m_progressImagePrefab;
    Ref<Transform> m_progressImagesParent;
    std::optional<std::vector<Ref<ToggleableImage>>> m_progressImages;
    int m_currentIndex = 0;
};

/// The dots of the onboarding pages.
class OnboardingProgressIndicator final : public PageIndicator {
public:
    static void Describe(TypeBuilder<OnboardingProgressIndicator>& type);
};

/// The dots of a tab view, with its back and next buttons shown where there is a page to go to.
class SelectedTabIndicator final : public PageIndicator {
public:
    static void Describe(TypeBuilder<SelectedTabIndicator>& type);

    void SetIndex(int index) override;

private:
    Ref<SceneObject> m_backButton;
    Ref<SceneObject> m_nextButton;
};

/// A line that opens the calling game's help article.
class HelpLinkWidget final : public Component {
public:
    static void Describe(TypeBuilder<HelpLinkWidget>& type);

    void Initialize(const ServiceLocator& serviceLocator, const std::string& callingAppKey);
    void OnClick();
    const std::string& Link() const { return m_link; }

private:
    Ref<LocalizedText> m_linkText;
    std::string m_link;
};

namespace UiExt {
void SetHeight(RectTransform& rectTransform, float height);
void SetWidth(RectTransform& rectTransform, float width);
/// Sets a toggle as the code's own doing: its listeners hear nothing.
void SetValueWithoutInvokingOnValueChange(Toggle& instance, bool value);
} // namespace UiExt

} // namespace Veltrix::Platform::CrossGameSocial

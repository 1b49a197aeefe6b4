#pragma once

#include "account/api/NewsSignals.h"
#include "account/api/news/INewsArticle.h"
#include "account/api/news/INewsScreens.h"
#include "signals/ISignalListener.h"
#include "ui/kit/UIView.h"

namespace Engine {
class RectTransform;
}

namespace Nerin {
class UITextView;
}

namespace Tavro {

class RawImageView;
class SignalBus;
class UIButton;
class UIWindow;

/// Which part of an article an element shows.
enum class DatabindingType : int32_t {
    Header = 1,
    SubHeader = 2,
    Body = 3,
    Image0 = 4,
    Image1 = 5,
    Image2 = 6,
    Image3 = 7
};

/// One element of an article's view, and the part of the article it shows.
struct NewsArticleDatabinding {
    static void Describe(TypeBuilder<NewsArticleDatabinding>& type);

    /// Sets the text when the types match; the key goes as it is, for the view to resolve.
    void BindText(DatabindingType type, const std::string& key) const;
    void BindImage(DatabindingType type, const Ref<Texture>& texture) const;

    DatabindingType m_databindingType = DatabindingType::Header;
    bool m_hideIfNull = false;
    Ref<RawImageView> m_imageToBind;
    Ref<Nerin::UITextView> m_textViewToBind;
};

/// The view of one article: its texts, its first four pictures, and for a bounty board's article a button to it.
class NewsArticleProvider final : public Nerin::UIView,
                                  public INewsArticleView,
                                  public ISignalListener<NewsDidGetImageSignal> {
public:
    static constexpr int MAX_IMAGES = 4;

    static void Describe(TypeBuilder<NewsArticleProvider>& type);

    void Initialize(NewsArticlePtr article);
    void ShowArticle(const NewsArticlePtr& article) override;
    const NewsArticlePtr& Article() const { return m_article; }
    void UpdateDatabindings();
    void UpdateEventInfoButton();
    void OnSignalFired(const NewsDidGetImageSignal& signal) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void UpdateImages();
    void OnEventInfoTapped();

    std::vector<NewsArticleDatabinding> m_databindings;
    Ref<UIButton> m_eventInfoButton;
    Ref<RectTransform> m_thumbnailMaskRect;
    Ref<RawImageView> m_thumbnailRawImage;
    float m_maxThumbnailHeight = 600;
    Ref<UIWindow> m_uiWindow;
    Ref<SignalBus> m_signalBus;
    NewsArticlePtr m_article;
};

} // namespace Tavro

/*
 * Fills a view with one article by offering each of its parts to every binding, which takes only
 * the part of its own type. ShowArticle switches the view on or off and leads to Initialize, which
 * stores the article, binds texts and pictures and sets the event button. Pictures that arrive
 * later come in through NewsDidGetImageSignal and are bound again without touching the texts.
 */
#include "account/news/NewsArticleProvider.h"

#include "engine/reflect/TypeBuilder.h"
#include "signals/SignalBus.h"
#include "signals/UISignals.h"
#include "ui/controls/UIButton.h"
#include "ui/images/RawImageView.h"
#include "ui/images/ThumbnailHandler.h"
#include "ui/kit/UITextView.h"
#include "ui/screens/UIWindow.h"

namespace Tavro {

namespace {

/// The bounty board is its own feature's screen, found by its name so that the news need not know it.
constexpr std::string_view BOUNTY_BOARD_SCREEN = "Tavro.BountyBoardViewController";

} // namespace

void NewsArticleDatabinding::Describe(TypeBuilder<NewsArticleDatabinding>& type)
{
    type.Field<&NewsArticleDatabinding::m_databindingType>()
        .Field<&NewsArticleDatabinding::m_hideIfNull>()
        .Field<&NewsArticleDatabinding::m_imageToBind>(Optional)
        .Field<&NewsArticleDatabinding::m_textViewToBind>(Optional);
}

void NewsArticleDatabinding::BindText(DatabindingType type, const std::string& key) const
{
    // Callers offer every part to every binding, so a part of another type is the normal case and
    // is passed over.
    if (type != m_databindingType || !m_textViewToBind)
        return;
    m_textViewToBind->SetText(key);
    // Sets the state both ways, so an element hidden for one article comes back when the next has
    // a text.
    if (m_hideIfNull)
        m_textViewToBind->GetSceneObject().SetActive(!key.empty());
}

void NewsArticleDatabinding::BindImage(DatabindingType type, const Ref<Texture>& texture) const
{
    if (type != m_databindingType || !m_imageToBind)
        return;
    // A null texture is passed on too, which replaces the picture of the article shown before.
    m_imageToBind->SetTexture(texture, true);
    if (m_hideIfNull)
        m_imageToBind->GetSceneObject().SetActive(bool(texture));
}

void NewsArticleProvider::Describe(TypeBuilder<NewsArticleProvider>& type)
{
    // The button, the mask and the thumbnail may be absent; the button and the thumbnail are
    // tested before use.
    type.Field<&NewsArticleProvider::m_databindings>()
        .Field<&NewsArticleProvider::m_eventInfoButton>(Optional)
        .Field<&NewsArticleProvider::m_thumbnailMaskRect>(Optional)
        .Field<&NewsArticleProvider::m_thumbnailRawImage>(Optional)
        .Field<&NewsArticleProvider::m_maxThumbnailHeight>()
        .Inject(&NewsArticleProvider::m_uiWindow)
        .Inject(&NewsArticleProvider::m_signalBus);
}

void NewsArticleProvider::ShowArticle(const NewsArticlePtr& article)
{
    // With no article there is nothing to read: no empty news box.
    GetSceneObject().SetActive(article != nullptr);
    if (article)
        Initialize(article);
}

void NewsArticleProvider::Initialize(NewsArticlePtr article)
{
    m_article = std::move(article);
    UpdateDatabindings();
    UpdateEventInfoButton();
}

void NewsArticleProvider::UpdateDatabindings()
{
    // This method is public and may be called before an article is set. UpdateImages has no such
    // test and relies on its callers for it.
    if (!m_article)
        return;
    for (const NewsArticleDatabinding& binding : m_databindings) {
        binding.BindText(DatabindingType::Header, m_article->HeaderStringTemplateID());
        binding.BindText(DatabindingType::SubHeader, m_article->SubHeaderStringTemplateID());
        binding.BindText(DatabindingType::Body, m_article->BodyStringTemplateID());
    }
    UpdateImages();
}

void NewsArticleProvider::UpdateImages()
{
    const std::vector<Ref<Texture>>& images = m_article->Images();
    for (const NewsArticleDatabinding& binding : m_databindings) {
        for (int index = 0; index < MAX_IMAGES; ++index) {
            // The image types are consecutive numbers, so the index can be added: index 2 gives 4
            // + 2 = 6, which is Image2. MAX_IMAGES must not go beyond the last of them.
            const auto type = DatabindingType(int32_t(DatabindingType::Image0) + index);
            // Slots past the article's pictures are bound to null: with two pictures, Image2 and
            // Image3 are cleared, or hidden if the binding says so.
            binding.BindImage(type, size_t(index) < images.size() ? images[size_t(index)] : nullptr);
        }
    }
    // Comes after the loop, so that the thumbnail already has its new texture when the mask is
    // resized.
    if (m_thumbnailRawImage)
        ThumbnailHandler::ResizeThumbnailMask(m_thumbnailRawImage, m_thumbnailMaskRect, m_maxThumbnailHeight);
}

void NewsArticleProvider::UpdateEventInfoButton()
{
    if (m_eventInfoButton && m_article)
        m_eventInfoButton->GetSceneObject().SetActive(m_article->IsBountyBoard());
}

void NewsArticleProvider::OnEnable()
{
    UIView::OnEnable();
    // Added on enabling and removed on disabling, so that a view switched off and on again does
    // not answer one tap twice.
    if (m_eventInfoButton)
        m_eventInfoButton->OnTap() += {this, &NewsArticleProvider::OnEventInfoTapped};
}

void NewsArticleProvider::OnDisable()
{
    if (m_eventInfoButton)
        m_eventInfoButton->OnTap().RemoveAllOf(*this);
    UIView::OnDisable();
}

void NewsArticleProvider::OnEventInfoTapped()
{
    // The button's visibility is only set while binding, so the kind of article is checked again
    // at the tap.
    if (!m_article || !m_article->IsBountyBoard())
        return;
    // If the type or its prefab is not found, no screen opens, but the signal below still goes
    // out. The news feed listens to it and dismisses itself.
    if (const Type* screen = FindType(BOUNTY_BOARD_SCREEN)) {
        if (const Ref<Nerin::UIViewController> prefab = m_uiWindow->GetControllerPrefabOfType(*screen))
            m_uiWindow->Present(prefab, true);
    }
    m_signalBus->Fire(NewsEpisodeInfoDidTapSignal{});
}

void NewsArticleProvider::OnSignalFired(const NewsDidGetImageSignal& signal)
{
    // Compared by ID, so signals for other articles are ignored.
    if (m_article && signal.Article && signal.Article->ID() == m_article->ID())
        UpdateImages();
}

} // namespace Tavro

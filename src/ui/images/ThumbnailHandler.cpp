#include "ui/images/ThumbnailHandler.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/controls/UIButton.h"
#include "ui/images/RawImageView.h"

namespace Tavro {

void ThumbnailHandler::Describe(TypeBuilder<ThumbnailHandler>& type)
{
    using Self = ThumbnailHandler;
    type.Field<&Self::m_thumbnailImage>()
        .Field<&Self::m_expandedImage>()
        .Field<&Self::m_continueButton>()
        .Field<&Self::m_thumbnailButton>()
        .Field<&Self::m_expandedImageBackground>()
        .Field<&Self::m_cachedImage>(Optional)
        .Field<&Self::m_maskRect>(Optional)
        .Field<&Self::m_maxThumbnailHeight>();
}

void ThumbnailHandler::ResizeThumbnailMask(const Ref<RawImageView>& image, const Ref<RectTransform>& mask,
                                           float maxHeight)
{
    if (!image || !mask)
        return;
    if (const float height = image->GetRectTransform().Height(); height > 0)
        mask->SetSize(Axis::Vertical, std::min(maxHeight, height));
}

void ThumbnailHandler::SetTexture(Ref<Texture> texture)
{
    if (!texture)
        return;
    m_cachedImage = texture;
    m_thumbnailImage->SetTexture(std::move(texture));
    ResizeThumbnailMask(m_thumbnailImage, m_maskRect, m_maxThumbnailHeight);
}

void ThumbnailHandler::OnStart()
{
    m_thumbnailButton->OnTap() += {this, &ThumbnailHandler::ThumbnailDidTap};
    m_continueButton->OnTap() += {this, &ThumbnailHandler::ContinueDidTap};
    SetExpanded(false);
}

void ThumbnailHandler::ThumbnailDidTap()
{
    OnThumbnailDidTap();
    SetExpanded(true);
}

void ThumbnailHandler::ContinueDidTap()
{
    OnDidExitFullscreenView();
    SetExpanded(false);
}

void ThumbnailHandler::SetExpanded(bool isExpanded)
{
    m_continueButton->GetSceneObject().SetActive(isExpanded);
    m_expandedImage->GetSceneObject().SetActive(isExpanded);
    m_expandedImageBackground->SetActive(isExpanded);
    if (!isExpanded)
        return;
    if (m_cachedImage)
        m_expandedImage->SetTexture(m_cachedImage);
    else
        LogError(
            "Please ensure the thumbnail handler has a valid texture before attempting to show the expanded view.");
}

} // namespace Tavro

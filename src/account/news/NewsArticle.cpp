/*
 * Copies the server's article into plain members and matches its picture addresses against the
 * pictures downloaded so far.
 */
#include "account/news/NewsArticle.h"

#include "engine/graphics/Texture.h"

namespace Tavro {

NewsArticle::NewsArticle(const Protos::News::ClientNewsArticleProto& proto, const NewsImageCache& images)
    : m_id(proto.Id)
    , m_read(proto.Read)
    , m_header(proto.HeaderStringTemplateId)
    , m_subHeader(proto.SubheaderStringTemplateId)
    , m_body(proto.MainBodyStringTemplateId)
    , m_imageURLs(proto.ImageUrls.begin(), proto.ImageUrls.end())
    , m_images(m_imageURLs.size())
    , m_isBountyBoard(proto.ArticleType && proto.ArticleType->BountyBoard())
{
    UpdateImages(images);
}

void NewsArticle::UpdateImages(const NewsImageCache& images)
{
    // Slots keep the order of the addresses, and a picture not yet downloaded leaves its slot
    // null: for addresses a and b with only b cached, the result is null, b.
    for (size_t index = 0; index < m_imageURLs.size(); ++index) {
        const auto found = images.find(m_imageURLs[index]);
        m_images[index] = found == images.end() ? nullptr : found->second;
    }
}

} // namespace Tavro

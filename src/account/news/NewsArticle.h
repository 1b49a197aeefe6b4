/*
 * Declares the article that the news screens read and the picture cache it is filled from; all but
 * the pictures stays as it was at construction.
 */
#pragma once

#include "account/api/news/INewsArticle.h"
#include "protocol/Protos.h"
#include "protocol/news/News.h"

#include <unordered_map>

namespace Tavro {

/// Downloaded pictures by their address.
using NewsImageCache = std::unordered_map<std::string, Ref<Engine::Texture>>;

/// An article as the server sent it, with those of its pictures that have arrived.
class NewsArticle final : public INewsArticle {
public:
    NewsArticle(const Protos::News::ClientNewsArticleProto& proto, const NewsImageCache& images);

    const std::string& ID() const override { return m_id; }
    bool Read() const override { return m_read; }
    const std::string& HeaderStringTemplateID() const override { return m_header; }
    const std::string& SubHeaderStringTemplateID() const override { return m_subHeader; }
    const std::string& BodyStringTemplateID() const override { return m_body; }
    const std::vector<std::string>& ImageURLs() const override { return m_imageURLs; }
    const std::vector<Ref<Engine::Texture>>& Images() const override { return m_images; }
    bool IsBountyBoard() const override { return m_isBountyBoard; }

    // Call again after the cache has gained a picture; it refills every slot.
    void UpdateImages(const NewsImageCache& images);

private:
    std::string m_id;
    // The state at the time of the fetch: marking the article read on the server does not change
    // it here.
    bool m_read = false;
    std::string m_header;
    std::string m_subHeader;
    std::string m_body;
    std::vector<std::string> m_imageURLs;
    // One slot for each address, null until its picture arrives. Must stay declared after
    // m_imageURLs, because members are initialised in order of declaration and this one takes its
    // size from that list.
    std::vector<Ref<Engine::Texture>> m_images;
    bool m_isBountyBoard = false;
};

} // namespace Tavro

#include "assets/api/web/WebPictureDownload.h"

#include "engine/base/Log.h"
#include "engine/graphics/Png.h"
#include "engine/ports/Web.h"
#include "engine/scene/Asset.h"

namespace Tavro {

namespace {

bool IsWebAddress(std::string_view url)
{
    return url.starts_with("https://") || url.starts_with("http://");
}

} // namespace

Task<Ref<Texture>> WebPictureDownload::DownloadAsync(std::string url, Bounds bounds, std::string errorPrefix)
{
    // The address comes from the server: nothing but the web is fetched, and no more than a picture's size, in bytes
    // and in pixels.
    if (!IsWebAddress(url)) {
        LogError("{}{} is no web address", errorPrefix, url);
        co_return Ref<Texture>();
    }
    WebRequest request = WebRequest::Get(url);
    request.maxBytes = bounds.maxBytes;
    const WebResponse response = co_await Web::Send(std::move(request));
    if (!response.IsSuccess()) {
        LogError("{}{}", errorPrefix,
                 response.error.empty() ? fmt::format("status {}", response.status) : response.error);
        co_return Ref<Texture>();
    }
    const Ref<Texture> texture = CreateAsset<Texture>();
    try {
        Png::Decode(response.body, *texture, bounds.maxPixels);
    } catch (const FormatError& error) {
        Assets::Release(*texture);
        LogError("{}{}", errorPrefix, error.what());
        co_return Ref<Texture>();
    }
    texture->SetName(url);
    co_return texture;
}

} // namespace Tavro

/*
 * Fetches a picture over the web and decodes it as a PNG into a new texture named after its
 * address. A refused address, a failed response and an undecodable body are each logged and give
 * an empty Ref, so the awaiting caller has a single test to make.
 */
#include "map/regions/details/POIImageDownload.h"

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

// The address is taken by value so that the coroutine owns it across the co_await; it is still
// needed afterwards to name the texture.
Task<Ref<Texture>> POIImageDownload::DownloadAsync(std::string url)
{
    // The address comes from the server: nothing but the web is fetched, and no more than a photo's size.
    if (!IsWebAddress(url)) {
        LogError("Error downloading POI image: {} is no web address", url);
        co_return Ref<Texture>();
    }
    WebRequest request = WebRequest::Get(url);
    request.maxBytes = MAX_BYTES;
    const WebResponse response = co_await Web::Send(std::move(request));
    if (!response.IsSuccess()) {
        // Prefers the response's own error text and falls back on the code, as in "status 404".
        LogError("Error downloading POI image: {}",
                 response.error.empty() ? fmt::format("status {}", response.status) : response.error);
        co_return Ref<Texture>();
    }
    const Ref<Texture> texture = CreateAsset<Texture>();
    try {
        Png::Decode(response.body, *texture);
    } catch (const FormatError& error) {
        // The texture was created before decoding, so a failed decode has to release it here.
        Assets::Release(*texture);
        LogError("Error downloading POI image: {}", error.what());
        co_return Ref<Texture>();
    }
    texture->SetName(url);
    co_return texture;
}

} // namespace Tavro

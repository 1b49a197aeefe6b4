/*
 * Fetches a region's picture through the shared web download, adding this feature's byte and pixel
 * limits and log prefix.
 */
#include "map/api/regions/details/POIImageDownload.h"

#include "assets/api/web/WebPictureDownload.h"

namespace Tavro {

Task<Ref<Texture>> POIImageDownload::DownloadAsync(std::string url)
{
    return WebPictureDownload::DownloadAsync(std::move(url), {.maxBytes = MAX_BYTES, .maxPixels = MAX_PIXELS},
                                             "Error downloading POI image: ");
}

} // namespace Tavro

#pragma once

#include "engine/graphics/Texture.h"
#include "engine/routine/Task.h"

#include <string>
#include <string_view>

namespace Tavro {

namespace WebPictureDownload {

/// How large a picture from outside may be: as downloaded, and once decoded.
struct Bounds {
    uint64_t maxBytes = 0;
    uint64_t maxPixels = 0;
};

/// Downloads and decodes a PNG picture from an http or https address that the server gave, within `bounds`. None when
/// it fails, which is logged as `errorPrefix` and the reason.
Task<Ref<Texture>> DownloadAsync(std::string url, Bounds bounds, std::string errorPrefix);

} // namespace WebPictureDownload

} // namespace Tavro

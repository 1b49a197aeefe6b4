#pragma once

#include "engine/graphics/Texture.h"
#include "engine/routine/Task.h"

#include <string>
#include <string_view>

namespace Tavro {

namespace WebPictureDownload {

/// Downloads and decodes a PNG picture from an http or https address that the server gave, of at most `maxBytes`.
/// None when it fails, which is logged as `errorPrefix` and the reason.
Task<Ref<Texture>> DownloadAsync(std::string url, uint64_t maxBytes, std::string errorPrefix);

} // namespace WebPictureDownload

} // namespace Tavro

#pragma once

#include "engine/graphics/Texture.h"
#include "engine/routine/Task.h"

#include <string>

namespace Tavro {

namespace POIImageDownload {

/// A region's picture is a photo, never larger than this: eight megabytes, and four megapixels once decoded.
inline constexpr uint64_t MAX_BYTES = uint64_t{8} << 20;
inline constexpr uint64_t MAX_PIXELS = uint64_t{4} << 20;

/// Downloads and decodes a region's picture from an http or https address. None when it fails, which is logged as
/// "Error downloading POI image: " and the reason.
Task<Ref<Texture>> DownloadAsync(std::string url);

} // namespace POIImageDownload

} // namespace Tavro

#pragma once

#include "assets/archives/StaticSpriteArchiveBase.h"
#include "assets/views/AsyncImageViewBase.h"

namespace Tavro {

/// The banners of the tutorial's just-in-time explanations, by name.
class JITModalBannerAssetsArchive final : public StaticSpriteArchiveBase<std::string> {
public:
    static void Describe(TypeBuilder<JITModalBannerAssetsArchive>& type);
};

/// Shows such a banner.
class MultipageAlertModalBannerImageView final : public AsyncImageViewBase<JITModalBannerAssetsArchive, std::string> {
public:
    static void Describe(TypeBuilder<MultipageAlertModalBannerImageView>& type);
};

} // namespace Tavro

#pragma once

#include "assets/archives/BundledAssetArchiveBase.h"
#include "assets/views/AsyncImageViewBase.h"
#include "ui/api/icons/UIIconType.h"

namespace Tavro {

/// Where the sprite of each UIIconType lies.
class UIIconAssetArchive final : public BundledAssetArchiveBase<UIIconType, Sprite> {
public:
    static void Describe(TypeBuilder<UIIconAssetArchive>& type);
};

/// Shows a UIIconType.
class UIIconImageView final : public AsyncImageViewBase<UIIconType> {
public:
    static void Describe(TypeBuilder<UIIconImageView>& type);
};

} // namespace Tavro

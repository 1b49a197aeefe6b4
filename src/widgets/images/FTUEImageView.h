#pragma once

#include "assets/archives/ArtworkArchives.h"
#include "assets/views/AsyncImageViewBase.h"

namespace Tavro {

/// Shows a picture of the tutorial's own archive, by its name.
class FTUEImageView final : public AsyncImageViewBase<FTUEAssetArchive, std::string> {
public:
    static void Describe(TypeBuilder<FTUEImageView>& type);
};

} // namespace Tavro

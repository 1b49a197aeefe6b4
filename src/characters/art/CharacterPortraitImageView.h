#pragma once

#include "assets/archives/ArtworkArchives.h"
#include "assets/views/AsyncImageViewBase.h"
#include "protocol/common/Character.h"

namespace Tavro {

/// A robot's portrait in a screen.
class CharacterPortraitImageView final
    : public AsyncImageViewBase<CharacterPortraitAssetArchive, Protos::Common::Character> {
public:
    static void Describe(TypeBuilder<CharacterPortraitImageView>& type);
};

} // namespace Tavro

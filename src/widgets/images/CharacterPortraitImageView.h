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

/// A robot's large portrait.
class CharacterLargePortraitIconImageView final
    : public AsyncImageViewBase<CharacterLargePortraitIconAssetArchive, Protos::Common::Character> {
public:
    static void Describe(TypeBuilder<CharacterLargePortraitIconImageView>& type);
};

/// A robot as it is shown when newly unlocked.
class CharacterUnlockImageView final
    : public AsyncImageViewBase<CharacterUnlockRewardIconAssetArchive, Protos::Common::Character> {
public:
    static void Describe(TypeBuilder<CharacterUnlockImageView>& type);
};

} // namespace Tavro

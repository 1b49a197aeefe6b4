#pragma once

#include "assets/archives/ArtworkArchives.h"
#include "assets/views/AsyncImageViewBase.h"
#include "protocol/common/Character.h"

namespace Tavro {

/// A robot's portrait on the cells of lobbies, missions and companions.
class BotIconImageView final : public AsyncImageViewBase<CharacterPortraitAssetArchive, Protos::Common::Character> {
public:
    static void Describe(TypeBuilder<BotIconImageView>& type);
};

} // namespace Tavro

#pragma once

#include "assets/api/archives/BundledSpriteInfo.h"
#include "assets/archives/ArtworkArchives.h"
#include "assets/views/AsyncImageViewBase.h"
#include "protocol/Protos.h"
#include "protocol/common/Character.h"
#include "protocol/mission/MissionFwd.h"
#include "protocol/player/Avatar.h"
#include "widgets/xp/ProfilePictureAssetArchive.h"

namespace Tavro {

/// A mission's icon: a robot, the player's portrait or a picture of its own; the guild's and unknown ones show
/// Sentrix.
class MissionIconImageView final
    : public AsyncImageViewBase<BountyBoardCharacterIconAssetArchive, Protos::Common::Character,
                                ProfilePictureAssetArchive, Protos::Player::AvatarPortrait,
                                BountyBoardMissionIconAssetArchive, BundledSpriteInfo> {
public:
    static void Describe(TypeBuilder<MissionIconImageView>& type);

    using AsyncImageViewBase::SetImage;
    /// Nothing for none.
    void SetImage(const Corvane::SharedProtos::Mission::MissionIconProto* missionIcon);
};

/// The bounty board's large pictures and its preview.
class BountyBoardSplashImageView final
    : public AsyncImageViewBase<BountyBoardSplashImageAssetArchive, BundledSpriteInfo> {
public:
    static void Describe(TypeBuilder<BountyBoardSplashImageView>& type);
};

/// The frame of a bounty board mission.
class BountyBoardMissionFrameImageView final : public AsyncImageViewBase<BountyBoardFrameAssetArchive, int32_t> {
public:
    static void Describe(TypeBuilder<BountyBoardMissionFrameImageView>& type);
};

} // namespace Tavro

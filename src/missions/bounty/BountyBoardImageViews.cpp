/*
 * Chooses a mission's picture by the case set in its icon message and hands it to the image base,
 * where the type of the argument selects the overload and with it the kind of asset.
 */
#include "missions/bounty/BountyBoardImageViews.h"

#include "engine/reflect/TypeBuilder.h"
#include "protocol/mission/Mission.h"
#include "widgets/xp/ProfilePictureAssetArchive.h"

namespace Tavro {

void MissionIconImageView::Describe(TypeBuilder<MissionIconImageView>& type)
{
    type.NoMembers();
}

void MissionIconImageView::SetImage(const Corvane::SharedProtos::Mission::MissionIconProto* missionIcon)
{
    using Case = Corvane::SharedProtos::Mission::MissionIconProto::IconOneofCase;
    // A null icon leaves the view's present picture in place; it neither clears it nor loads the
    // fallback of the default case below.
    if (!missionIcon)
        return;
    switch (missionIcon->IconCase()) {
    case Case::CharacterIcon:
        SetImage(missionIcon->CharacterIcon());
        break;
    case Case::PlayerIcon:
        SetImage(missionIcon->PlayerIcon()->Portrait);
        break;
    case Case::IconAsset:
        SetImage(BundledSpriteInfo(*missionIcon->IconAsset()));
        break;
    default:
        SetImage(Protos::Common::Character::CHARACTER_SENTRIX);
        break;
    }
}

void BountyBoardSplashImageView::Describe(TypeBuilder<BountyBoardSplashImageView>& type)
{
    type.NoMembers();
}

void BountyBoardMissionFrameImageView::Describe(TypeBuilder<BountyBoardMissionFrameImageView>& type)
{
    type.NoMembers();
}

} // namespace Tavro

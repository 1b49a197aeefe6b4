/*
 * Describes each artwork archive to the reflection system as a type that adds no members of its
 * own. The classes differ only in their base, which settles what kind of key and asset each one
 * has, so there is nothing more to list here. An archive that gains a stored field has to describe
 * it in place of NoMembers, as the installer does for its references.
 */
#include "assets/archives/ArtworkArchives.h"

namespace Tavro {

// clang-format off
void BundledSpriteAtlasArchive::Describe(TypeBuilder<BundledSpriteAtlasArchive>& type) { type.NoMembers(); }
void NarrativeStoryArchive::Describe(TypeBuilder<NarrativeStoryArchive>& type) { type.NoMembers(); }
void FTUEAssetArchive::Describe(TypeBuilder<FTUEAssetArchive>& type) { type.NoMembers(); }
void BotOrvanisNameArchive::Describe(TypeBuilder<BotOrvanisNameArchive>& type) { type.NoMembers(); }
void CharacterPortraitAssetArchive::Describe(TypeBuilder<CharacterPortraitAssetArchive>& type) { type.NoMembers(); }
void CharacterLargePortraitIconAssetArchive::Describe(TypeBuilder<CharacterLargePortraitIconAssetArchive>& type)
    { type.NoMembers(); }
void CharacterUnlockRewardIconAssetArchive::Describe(TypeBuilder<CharacterUnlockRewardIconAssetArchive>& type)
    { type.NoMembers(); }
void BountyBoardFrameAssetArchive::Describe(TypeBuilder<BountyBoardFrameAssetArchive>& type) { type.NoMembers(); }
void BountyBoardCharacterIconAssetArchive::Describe(TypeBuilder<BountyBoardCharacterIconAssetArchive>& type)
    { type.NoMembers(); }
void BountyBoardMissionIconAssetArchive::Describe(TypeBuilder<BountyBoardMissionIconAssetArchive>& type)
    { type.NoMembers(); }
void BountyBoardSplashImageAssetArchive::Describe(TypeBuilder<BountyBoardSplashImageAssetArchive>& type)
    { type.NoMembers(); }
// clang-format on

} // namespace Tavro

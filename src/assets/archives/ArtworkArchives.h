#pragma once

#include "assets/archives/BundledAssetArchiveBase.h"
#include "assets/archives/StaticSpriteArchiveBase.h"
#include "engine/content/TextAsset.h"
#include "engine/graphics/SpriteAtlas.h"
#include "protocol/common/Character.h"

// The archives of pictures and stories that need nothing beyond their table.

namespace Tavro {

/// Whole atlases, by the tag under which sprites ask for them.
class BundledSpriteAtlasArchive final : public BundledAssetArchiveBase<std::string, SpriteAtlas> {
public:
    static void Describe(TypeBuilder<BundledSpriteAtlasArchive>& type);
};

/// The stories of chats and missions.
class NarrativeStoryArchive final : public BundledAssetArchiveBase<std::string, TextAsset> {
public:
    static void Describe(TypeBuilder<NarrativeStoryArchive>& type);
};

/// The pictures of the first-time user experience.
class FTUEAssetArchive final : public StaticSpriteArchiveBase<std::string> {
public:
    static void Describe(TypeBuilder<FTUEAssetArchive>& type);
};

/// Each robot's name in its planet's script.
class BotOrvanisNameArchive final : public BundledAssetArchiveBase<Protos::Common::Character, Sprite> {
public:
    static void Describe(TypeBuilder<BotOrvanisNameArchive>& type);
};

/// The robots' portraits.
class CharacterPortraitAssetArchive final : public StaticSpriteArchiveBase<Protos::Common::Character> {
public:
    static void Describe(TypeBuilder<CharacterPortraitAssetArchive>& type);
};

/// The robots' large portraits.
class CharacterLargePortraitIconAssetArchive final : public StaticSpriteArchiveBase<Protos::Common::Character> {
public:
    static void Describe(TypeBuilder<CharacterLargePortraitIconAssetArchive>& type);
};

/// Each robot as it is shown when newly unlocked.
class CharacterUnlockRewardIconAssetArchive final : public StaticSpriteArchiveBase<Protos::Common::Character> {
public:
    static void Describe(TypeBuilder<CharacterUnlockRewardIconAssetArchive>& type);
};

/// The frames of the bounty board's missions.
class BountyBoardFrameAssetArchive final : public BundledAssetArchiveBase<int32_t, Sprite> {
public:
    static void Describe(TypeBuilder<BountyBoardFrameAssetArchive>& type);
};

/// The robots as the bounty board shows them.
class BountyBoardCharacterIconAssetArchive final : public StaticSpriteArchiveBase<Protos::Common::Character> {
public:
    static void Describe(TypeBuilder<BountyBoardCharacterIconAssetArchive>& type);
};

/// Mission icons. A mission's icon message converts to its key.
class BountyBoardMissionIconAssetArchive final : public ListedSpriteArchiveBase {
public:
    static void Describe(TypeBuilder<BountyBoardMissionIconAssetArchive>& type);
};

/// The bounty board's large pictures.
class BountyBoardSplashImageAssetArchive final : public ListedSpriteArchiveBase {
public:
    static void Describe(TypeBuilder<BountyBoardSplashImageAssetArchive>& type);
};

} // namespace Tavro

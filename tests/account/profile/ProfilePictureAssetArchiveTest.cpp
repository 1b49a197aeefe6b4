/*
 * Checks how a portrait becomes a sprite: the template gives the icon name, and the archive looks
 * it up on the bundle's sheet or, where there is no sheet, among the loose sprites. The fixture
 * fills the bundle, launches the game, downloads and then adds the templates; tests enter the map
 * before they expect a sprite. Chat bubbles and reward icons are tested on top of the same
 * archive, the bubbles also through its cache.
 */
#include "widgets/xp/ProfilePictureAssetArchive.h"
#include "account/progression/AvatarPortraitTemplates.h"
#include "assets/contexts/SerializableAssetContextConfiguration.h"
#include "engine/ui/draw/Image.h"
#include "inventory/items/ItemGameMasterTemplates.h"
#include "inventory/rewards/RewardIconRepository.h"
#include "protocol/common/Loot.h"
#include "protocol/player/Avatar.h"
#include "tests/assets/AssetTest.h"
#include "widgets/chat/ChatMessageBubbleCellView.h"

namespace Tavro {
namespace {

using Portrait = Protos::Player::AvatarPortrait;
constexpr const char* BUNDLE = ProfilePictureAssetArchive::ASSET_BUNDLE_NAME;

/// The archive over a profile pictures' bundle that holds the sheet, or only loose sprites.
class ProfilePictures : public AssetTest {
protected:
    void Start(bool withSheet)
    {
        AddBundle(BUNDLE);
        // The sprite's asset name is Lone.png, without the .json. The sheet calls its own one
        // Lone, so a result's name tells where it came from.
        AddFile(BUNDLE, "Lone.png.json", R"({"$type": "Sprite"})");
        if (withSheet)
            AddFile(BUNDLE, "ProfilePictures.json",
                    R"({"$type": "SpriteAtlas", "sprites": {"Scout": {}, "Lone": {}}})");
        Launch();
        Download();
        // Scout is on the sheet alone, Lone is on the sheet and loose, and Missing is in neither.
        for (const auto& [portrait, icon] :
             {std::pair(Portrait::AVATAR_PORTRAIT_1, "Scout.png"), std::pair(Portrait::AVATAR_PORTRAIT_2, "Lone.png"),
              std::pair(Portrait::AVATAR_PORTRAIT_3, "Missing")})
            m_templates.AddOrUpdateTemplate({.AvatarPortrait = portrait, .Icon = icon});
    }

    void InstallFeatures(Container& container) override
    {
        container.BindInstance<IAvatarPortraitTemplates>(m_templates);
        // The archive alone gets this context. Its Map scope is why a load started outside the map
        // stays pending until Enter.
        container
            .BindInstance(Content::Parse<SerializableAssetContextConfiguration>(
                R"({"$type": "SerializableAssetContextConfiguration", "m_scope": "Map"})"))
            .WithInterfaces()
            .OnlyFor<ProfilePictureAssetArchive>();
        container.Bind<ProfilePictureAssetArchive>().WithInterfaces();
    }

    AvatarPortraitTemplates m_templates;
};

TEST_F(ProfilePictures, ASpriteComesFromTheSheetByTheIconUpToItsDotOnceTheContextIsActive)
{
    Start(true);
    const auto archive = Resolve<ProfilePictureAssetArchive>();
    const auto scout = archive->GetAsync(Portrait::AVATAR_PORTRAIT_1);
    // Gives the load three frames in which it could wrongly finish.
    RunFrames(3);
    EXPECT_TRUE(scout.IsRunning()) << "waits for the map";
    Enter(GameState::Map);
    EXPECT_EQ(Finish(scout)->Name(), "Scout");
    // The name Lone, not Lone.png, shows that the sheet is preferred to the loose sprite.
    EXPECT_EQ(Finish(archive->GetAsync(Portrait::AVATAR_PORTRAIT_2))->Name(), "Lone");
    EXPECT_FALSE(Finish(archive->GetAsync(Portrait::AVATAR_PORTRAIT_3))) << "not on the sheet";

    // This portrait has no template at all, so the failure is logged, and the caller still gets an
    // empty result.
    EXPECT_FALSE(Finish(archive->GetAsync(Portrait::AVATAR_PORTRAIT_9)));
    EXPECT_EQ(TakeErrors("Failed loading AVATAR_PORTRAIT_9 sprite: No asset template exists"), 1);
    EXPECT_THAT(Finish(archive->GetAssetsWithSubAssetsAsync<Sprite>(Portrait::AVATAR_PORTRAIT_1)), testing::IsEmpty());

    // GetAsync has loaded this picture, yet the cache is empty: storing is left to the caller.
    EXPECT_FALSE(archive->GetDataFromCache(Portrait::AVATAR_PORTRAIT_1));
    archive->StoreDataOnCache(Portrait::AVATAR_PORTRAIT_1, Finish(scout));
    EXPECT_EQ(archive->GetDataFromCache(Portrait::AVATAR_PORTRAIT_1)->Name(), "Scout");
    archive->ClearCache();
    EXPECT_FALSE(archive->GetDataFromCache(Portrait::AVATAR_PORTRAIT_1));
}

TEST_F(ProfilePictures, AChatBubbleShowsACachedPictureAtOnceAndALoadedOneInTheFrameAfterItCame)
{
    Start(true);
    const auto archive = Resolve<ProfilePictureAssetArchive>();
    Enter(GameState::Map);
    constexpr std::string_view BUBBLE = R"({
        "ChatMessageBubbleCellView": {"m_avatarButton": "Avatar", "m_avatarImage": "Avatar", "m_messageTextView": "Text"},
        "children": {"Avatar": {"Image": {}, "Button": {}, "Tavro.UIButton": {"m_textView": null}},
                     "Text": {"Label": {}, "UITextView": {}}}})";
    const auto avatarOf = [](const ChatMessageBubbleCellView& bubble) {
        return bubble.GetTransform().Find("Avatar")->GetComponent<Image>();
    };

    // Nothing cached: the avatar stays hidden until its picture is loaded.
    const auto first = Instantiate(Content::Parse<ChatMessageBubbleCellView>(BUBBLE));
    first->ConfigureView(false, "Hi", nullptr, true, Portrait::AVATAR_PORTRAIT_1, "Ada");
    // Checked before the load is asked for and before any frame runs.
    EXPECT_FALSE(avatarOf(*first)->IsEnabled());
    first->LoadPortraitImageAsync(Portrait::AVATAR_PORTRAIT_1);
    RunFrames(3);
    EXPECT_TRUE(avatarOf(*first)->IsEnabled());
    ASSERT_TRUE(avatarOf(*first)->GetSprite());
    EXPECT_EQ(avatarOf(*first)->GetSprite()->Name(), "Scout");
    ASSERT_TRUE(archive->GetDataFromCache(Portrait::AVATAR_PORTRAIT_1)) << "kept for the next bubble";

    const auto second = Instantiate(Content::Parse<ChatMessageBubbleCellView>(BUBBLE));
    second->ConfigureView(false, "Again", nullptr, true, Portrait::AVATAR_PORTRAIT_1, "Ada");
    // No load and no frame comes between ConfigureView and this check, so the picture can only be
    // from the cache.
    EXPECT_TRUE(avatarOf(*second)->IsEnabled());
    EXPECT_EQ(avatarOf(*second)->GetSprite(), archive->GetDataFromCache(Portrait::AVATAR_PORTRAIT_1));
}

TEST_F(ProfilePictures, WithoutTheSheetTheWholeIconNamesALooseSprite)
{
    Start(false);
    const auto archive = Resolve<ProfilePictureAssetArchive>();
    Enter(GameState::Map);
    // Here the icon is not cut at its dot, as it is for the sheet.
    EXPECT_EQ(Finish(archive->GetAsync(Portrait::AVATAR_PORTRAIT_2))->Name(), "Lone.png");
    // Scout.png exists only as a template's icon; the bundle holds no such loose sprite.
    EXPECT_FALSE(Finish(archive->GetAsync(Portrait::AVATAR_PORTRAIT_1)));
    // The errors of a miss are taken without fixing their number.
    TakeErrors("Failed loading");
}

/// The rewards' icons, which take a portrait reward's from this archive.
class PortraitRewardIcons : public ProfilePictures {
protected:
    void InstallFeatures(Container& container) override
    {
        // The base bindings supply the archive from which the reward icons get their portraits.
        ProfilePictures::InstallFeatures(container);
        container.Bind<ItemGameMasterTemplates>().WithInterfaces();
        container.Bind<RewardIconRepository>().WithInterfaces();
    }
};

TEST_F(PortraitRewardIcons, APortraitRewardShowsTheProfilePictureAndAKindWithoutAnArchiveShowsNothing)
{
    Start(true);
    Enter(GameState::Map);
    Protos::Common::LootItemProto portrait{.Count = 1};
    portrait.SetAvatarPortrait(Portrait::AVATAR_PORTRAIT_1);
    const auto icons = Resolve<IRewardIconRepository>();
    const Ref<Sprite> shown = Finish(icons->GetIconAsync(Reward(portrait), 0));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->Name(), "Scout");

    Protos::Common::LootItemProto currency{.Count = 5};
    currency.SetCurrency(Protos::InAppPurchase::CorvaneCurrencyProto::Types::Currency::UPGRADE_POINT);
    // No archive for currency icons is bound in this fixture, so the icon comes back empty.
    EXPECT_FALSE(Finish(icons->GetIconAsync(Reward(currency), 0)));
}

} // namespace
} // namespace Tavro

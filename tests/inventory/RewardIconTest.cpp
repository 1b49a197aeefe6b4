/*
 * Checks that a reward's icon is found through the archive for its kind, and that a kind without
 * one gives no sprite. The constructor sets up a bundle with one atlas, launches, downloads and
 * then adds the portrait's template; the test enters the map state and asks the repository for
 * icons.
 */
#include "account/profile/ProfilePictureAssetArchive.h"
#include "account/progression/AvatarPortraitTemplates.h"
#include "assets/contexts/SerializableAssetContextConfiguration.h"
#include "inventory/items/ItemGameMasterTemplates.h"
#include "inventory/rewards/RewardIconRepository.h"
#include "protocol/common/Loot.h"
#include "protocol/player/Avatar.h"
#include "tests/assets/AssetTest.h"

namespace Tavro {
namespace {

using Portrait = Protos::Player::AvatarPortrait;
constexpr const char* BUNDLE = ProfilePictureAssetArchive::ASSET_BUNDLE_NAME;

/// The rewards' icons with only the profile pictures' archive to draw on.
class RewardIcons : public AssetTest {
protected:
    RewardIcons()
    {
        AddBundle(BUNDLE);
        // The sprite's name has to match the template's icon without its extension: Scout.png
        // leads to Scout.
        AddFile(BUNDLE, "ProfilePictures.json", R"({"$type": "SpriteAtlas", "sprites": {"Scout": {}}})");
        Launch();
        Download();
        m_templates.AddOrUpdateTemplate({.AvatarPortrait = Portrait::AVATAR_PORTRAIT_1, .Icon = "Scout.png"});
    }

    // This override is reached only after the base constructor has finished, as a virtual call
    // made during it would not come here. The templates member it binds exists by then too.
    void InstallFeatures(Container& container) override
    {
        container.BindInstance<IAvatarPortraitTemplates>(m_templates);
        // The configuration is bound for the profile picture archive only, and its scope is the
        // map, which is why the test enters that state before asking.
        container
            .BindInstance(Content::Parse<SerializableAssetContextConfiguration>(
                R"({"$type": "SerializableAssetContextConfiguration", "m_scope": "Map"})"))
            .WithInterfaces()
            .OnlyFor<ProfilePictureAssetArchive>();
        container.Bind<ProfilePictureAssetArchive>().WithInterfaces().AsOwnClass();
        container.Bind<ItemGameMasterTemplates>().WithInterfaces();
        container.Bind<RewardIconRepository>().WithInterfaces();
    }

    AvatarPortraitTemplates m_templates;
};

TEST_F(RewardIcons, APortraitRewardShowsTheProfilePictureAndAKindWithoutAnArchiveShowsNothing)
{
    Enter(GameState::Map);
    Protos::Common::LootItemProto portrait{.Count = 1};
    portrait.SetAvatarPortrait(Portrait::AVATAR_PORTRAIT_1);
    const auto icons = Resolve<IRewardIconRepository>();
    const Ref<Sprite> shown = Finish(icons->GetIconAsync(Reward(portrait), 0));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->Name(), "Scout");

    // No archive for currencies is bound, so the request must still finish, with an empty result
    // rather than an error.
    Protos::Common::LootItemProto currency{.Count = 5};
    currency.SetCurrency(Protos::InAppPurchase::CorvaneCurrencyProto::Types::Currency::UPGRADE_POINT);
    EXPECT_FALSE(Finish(icons->GetIconAsync(Reward(currency), 0)));
}

} // namespace
} // namespace Tavro

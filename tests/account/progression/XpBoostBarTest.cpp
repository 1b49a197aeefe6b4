/*
 * Runs the XP bar in its two roles, the player's and the buddy robot's, against real progression
 * data. Each case sets a track's progress, places a bar from its authored layout, configures it
 * and then gives it rewards or looks at its portrait. The fill is animated, so the first test runs
 * time until the bar says it is complete and then checks where the count and the fill stopped. A
 * handler put on every placed bar counts completions in the fixture.
 */
#include "widgets/xp/XpBoostBar.h"
#include "account/api/progression/XpAcceleratorBoost.h"
#include "engine/ui/draw/Image.h"
#include "protocol/player/Avatar.h"
#include "tests/characters/LoadoutScreenFixture.h"
#include "tests/support/MockPlayerManager.h"
#include "tests/support/ProfilePictures.h"
#include "widgets/xp/AvatarImageViews.h"
#include "widgets/xp/BuddyCharacterDataUtility.h"
#include "widgets/xp/PlayerDataUtility.h"

namespace Tavro {

namespace {

using testing::NiceMock;
using testing::ReturnRef;
using Track = Protos::Player::PlayerProgressionTrackType;

constexpr auto OWN_TRACK = Track::PLAYER_PROGRESSION_TRACK_DEFAULT;

// The amount travels as the loot's count and the track as its kind, so a bar can pick out the
// rewards that are its own.
Reward XpOn(Track track, int32_t xp)
{
    Protos::Common::LootItemProto loot{.Count = xp};
    loot.SetXpTrack(track);
    return Reward(loot);
}

class XpBoostBarTest : public LoadoutScreenFixture {
protected:
    XpBoostBarTest()
    {
        ON_CALL(m_player, AppliedXpBoost()).WillByDefault(ReturnRef(m_boost));
        GetContainer().BindInstance<IPlayerManager>(m_player);
        GetContainer().Bind<PlayerDataUtility>();
        GetContainer().Bind<BuddyCharacterDataUtility>();
        ON_CALL(m_player, AvatarPortrait()).WillByDefault(testing::Return(PORTRAIT));
        m_portraits.Install(GetContainer());
    }

    /// Drawn by the sheet's "Tinker".
    static constexpr auto PORTRAIT = Protos::Player::AvatarPortrait::AVATAR_PORTRAIT_3;

    /// Level 2 takes 200 XP, level 3 600.
    static void SetTrack(Track track, std::optional<Protos::Common::Character> robot, int64_t xp)
    {
        // Each call sets up the template before the progress that is measured against it, and the
        // track starts at level 1, so a bar's share is its XP out of 200.
        Protos::Settings::PlayerProgressionTemplateProto progression{
            .TrackType = track, .RequiredXp = {200, 600}, .Enabled = true};
        if (robot)
            progression.SetCharacter(*robot);
        else
            progression.SetIsPlayer(true);
        Resolve<PlayerGameMasterTemplates>()->SetRequiredXP(progression);
        ReportProgress(track, 1, xp);
    }

    // The doubled braces are fmt's way to write a single one. The flags are formatted as true and
    // false, which JSON reads as booleans.
    Ref<XpBoostBar> PlaceBar(bool isPlayer, bool showAvatar = true)
    {
        const Ref<XpBoostBar> bar = Place<XpBoostBar>(fmt::format(
            R"({{"from": "@builtin/inventory/rewards/XpBar", "XpBoostBar": {{"m_isPlayer": {}, "m_showAvatar": {}}}}})",
            isPlayer, showAvatar));
        bar->OnCollectXpComplete += Unowned([this] { ++m_completions; });
        return bar;
    }

    NiceMock<MockPlayerManager> m_player;
    ProfilePictures m_portraits;
    XpAcceleratorBoost m_boost;
    // Shared by all bars of a test, so a test with several cases has to reset it before each.
    int m_completions = 0;
};

TEST_F(XpBoostBarTest, EachBarFillsByItsTrackShareStopsFullAtTheNextLevelAndEndsOnce)
{
    // The robot comes from the loadouts and its template is tied to that character, so the robot's
    // bar finds its track through the buddy.
    const Character buddy = Loadouts().BuddyCharacter().Character;
    const Track buddyTrack = Track::PLAYER_PROGRESSION_TRACK_CHARACTER_KESTRIN;
    SetTrack(OWN_TRACK, std::nullopt, 100);
    SetTrack(buddyTrack, buddy, 150);
    // Both bars get the whole list and must take only their own track's reward: 50 for the
    // player's, 500 for the robot's.
    const std::vector<Reward> rewards{XpOn(OWN_TRACK, 50), XpOn(buddyTrack, 500)};

    struct Case {
        bool isPlayer;
        std::vector<Reward> rewards;
        int32_t baseGain;
        std::string shownXp; ///< Where the count stops.
        float fill;
    };
    // The player's 100 + 50 is 150 of 200, a share of 0.75. The base gain is the full reward even
    // where the bar stops short, as with the robot's 500, of which only 50 fit below 200.
    const Case cases[] = {
        {true, rewards, 50, "150", 150.f / 200 + 0.01f},
        {false, rewards, 500, "200", 1},    // 650 XP would pass the next level: the bar stops there.
        {true, {}, 0, "100", 0.5f + 0.01f}, // No XP still runs the whole fill and ends.
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.shownXp);
        m_completions = 0;
        const Ref<XpBoostBar> bar = PlaceBar(entry.isPlayer);
        bar->Configure();
        bar->SetVisibility(true);
        // Given last, once the bar is configured and visible; no time has passed by the next
        // check, so the bar cannot be complete yet.
        bar->SetRewards(entry.rewards);
        EXPECT_FALSE(bar->IsComplete());
        ASSERT_TRUE(RunUntil([&] { return bar->IsComplete(); }));
        EXPECT_EQ(bar->BaseXpGain(), entry.baseGain);
        EXPECT_EQ(bar->ShownXp(), entry.shownXp);
        EXPECT_NEAR(bar->BaseFill(), entry.fill, 1e-4);
        // A further second after the end would bring out a second completion.
        RunSeconds(1);
        EXPECT_EQ(m_completions, 1);
    }
}

TEST_F(XpBoostBarTest, OnlyThePlayersBarShowsThePlayersPortraitAndOnlyWhenItIsAskedTo)
{
    SetTrack(OWN_TRACK, std::nullopt, 100);
    // Frame and view are checked apart because they differ: the robot's bar hides the frame around
    // the picture while the view's own flag stays on.
    struct Case {
        std::string what;
        bool isPlayer;
        bool showAvatar;
        bool showsFrame;
        bool showsView;
    };
    const Case cases[] = {
        {"the player's", true, true, true, true},
        {"the player's, told not to", true, false, false, false},
        {"the robot's", false, true, false, true},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.what);
        const Ref<XpBoostBar> bar = PlaceBar(entry.isPlayer, entry.showAvatar);
        bar->Configure();
        // A few frames let the portrait load before its sprite is read.
        RunFrames(3);
        const Ref<AvatarImageView> picture =
            bar->GetTransform().Find("Heading/Portrait/Picture")->GetComponent<AvatarImageView>();
        EXPECT_EQ(picture->GetTransform().Parent()->GetSceneObject().IsActiveSelf(), entry.showsFrame);
        EXPECT_EQ(picture->GetSceneObject().IsActiveSelf(), entry.showsView);
        // The sprite must be the one drawn for the mocked player's portrait; for the other bars it
        // is enough that no sprite was loaded.
        const Ref<Sprite>& shown = picture->GetImage()->ShownSprite();
        if (entry.isPlayer && entry.showAvatar)
            EXPECT_TRUE(shown && shown->Name() == "Tinker") << "the player's portrait";
        else
            EXPECT_FALSE(picture->HasLoadedSprite());
        // Removes the bar before the next case places its own.
        Destroy(bar->GetSceneObject());
    }
}

} // namespace
} // namespace Tavro

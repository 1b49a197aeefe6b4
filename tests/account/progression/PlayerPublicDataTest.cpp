/*
 * Fills a social summary message, turns it into bytes and checks what the public data reads back
 * from them. A summary with nothing set and a run of malformed bytes then show what stands in for
 * missing parts and how a failed parse ends.
 */
#include "account/api/progression/PlayerPublicData.h"
#include "protocol/social/ClientSocial.h"

#include <gtest/gtest.h>

namespace Tavro {

namespace {

using Protos::Player::PlayerProgressionTrackType;
using namespace Protos::Social;

TEST(PlayerPublicDataTest, AnotherPlayersSummaryGivesLevelsBuddyCompanionsStatsAndPortrait)
{
    PlayerSummaryPublicDataProto proto;
    PlayerSocialPublicSummaryProto& summary = proto.SocialPublicSummary.Mutable();
    // The default track becomes Level, 12 here, while the character track becomes an entry of
    // BuddyLevels, so two tracks give only one buddy level.
    summary.Progression.Mutable().ProgressionTrack = {
        {.TrackType = PlayerProgressionTrackType::PLAYER_PROGRESSION_TRACK_DEFAULT, .Level = 12},
        {.TrackType = PlayerProgressionTrackType::PLAYER_PROGRESSION_TRACK_CHARACTER_IRISA, .Level = 4}};
    auto& loadouts = summary.CharacterLoadouts.Mutable();
    loadouts.BuddyCharacterExists = false; // the loadout is kept, and says it is not the buddy
    loadouts.BuddyCharacterLoadout.Mutable().Character = Protos::Common::Character::CHARACTER_IRISA;
    loadouts.BuddyCharacterLoadout->EquippedTinkrel.push_back({.TinkrelType = Protos::Tinkrel::TinkrelV3Type(3)});
    summary.Stats.Mutable().CombatStats.Mutable().Wins = 7;
    summary.PlayerAvatar.Mutable().Portrait = Protos::Player::AvatarPortrait::AVATAR_PORTRAIT_5;

    const PlayerPublicData data = PlayerPublicData::FromBytes(proto.ToBytes());
    EXPECT_EQ(data.Level, 12);
    EXPECT_EQ(data.BuddyLevels.size(), 1u);
    EXPECT_EQ(data.BuddyLevels.at(PlayerProgressionTrackType::PLAYER_PROGRESSION_TRACK_CHARACTER_IRISA), 4);
    // Asserted, not expected: the next lines read through the optional, and the test must stop if
    // it is empty.
    ASSERT_TRUE(data.BuddyCharacter);
    EXPECT_EQ(data.BuddyCharacter->Character, Protos::Common::Character::CHARACTER_IRISA);
    EXPECT_FALSE(data.BuddyCharacter->Exists);
    ASSERT_TRUE(data.EquippedTinkrels);
    EXPECT_EQ(data.EquippedTinkrels->size(), 1u);
    ASSERT_TRUE(data.Stats);
    EXPECT_EQ(data.Stats->Combat.Wins, 7);
    EXPECT_EQ(data.Stats->Exploration.TotalTimesClaimed, 0) << "a missing group is zero";
    EXPECT_EQ(data.AvatarPortrait, Protos::Player::AvatarPortrait::AVATAR_PORTRAIT_5);

    // With nothing set, the level is 0 and the portrait is the default one, but the buddy,
    // tinkrels and stats are absent rather than filled with zeros.
    const PlayerPublicData empty(PlayerSocialPublicSummaryProto{});
    EXPECT_EQ(empty.Level, 0);
    EXPECT_TRUE(empty.BuddyLevels.empty());
    EXPECT_FALSE(empty.BuddyCharacter || empty.EquippedTinkrels || empty.Stats);
    EXPECT_EQ(empty.AvatarPortrait, Protos::Player::AvatarPortrait::AVATAR_PORTRAIT_DEFAULT);
    // Bytes that do not parse end in an exception, so the caller gets no partly filled data.
    const uint8_t garbage[] = {0x22, 0x05, 0x01};
    EXPECT_THROW(PlayerPublicData::FromBytes(garbage), std::exception);
}

} // namespace

} // namespace Tavro

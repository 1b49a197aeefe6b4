/*
 * Compares two views of one offer: the upgrade button on an ability's slot and the modal that
 * sells the upgrade. The fixture fixes the robot's level, and Offers sets the Quorite held, builds
 * both views from the same slot data and fails if they disagree. A test then needs to state only
 * the slot's level, the Quorite and the expected answer.
 */
#include "characters/abilities/SpecialAbilitiesLoadoutModals_V2.h"
#include "characters/abilities/SpecialAbilitySlotUIView_V2.h"
#include "protocol/combatv2/CombatV2.h"
#include "tests/characters/LoadoutScreenFixture.h"

namespace Tavro {

namespace {

using Protos::Common::QuoriteType;

class AbilityScreensTest : public LoadoutScreenFixture {
protected:
    static constexpr Character ROBOT = Character::CHARACTER_TORVIK;
    static constexpr Track TRACK = Track::PLAYER_PROGRESSION_TRACK_CHARACTER_TORVIK;

    /// The robot's level supports rank 2; each of the slot's three levels costs 100 pure Quorite.
    AbilityScreensTest()
    {
        Protos::Settings::CharacterLoadoutTemplateProto loadout{.Character = ROBOT, .ProgressionTrackType = TRACK};
        for (const auto& [level, rank] : {std::pair(1, 1), {5, 2}, {10, 3}})
            loadout.Rank.push_back({.Level = level, .Rank = Protos::characterloadout::CharacterRank(rank)});
        Resolve<CharacterLoadoutGameMasterTemplates>()->AddOrUpdateLoadout(loadout);
        Protos::Settings::PlayerProgressionTemplateProto progression{.TrackType = TRACK, .Enabled = true};
        progression.SetCharacter(ROBOT);
        Resolve<PlayerGameMasterTemplates>()->SetRequiredXP(progression);
        // Level 6 lies between the steps at 5 and 10, so the rank stays at 2.
        ReportProgress(TRACK, 6, 0);
    }

    static CombatCard CardWithDisplay(std::string name)
    {
        Protos::CombatV2::CombatCardV2Proto card;
        card.CombatCardDisplay.Mutable().Name = std::move(name);
        return CombatCard(card);
    }

    /// Whether the modal offers the upgrade of a slot at the level, with the Quorite held. The page's slot view
    /// shows its live button exactly then.
    bool Offers(int32_t slotLevel, int32_t quorite)
    {
        // Raises the inventory's own event to set the amount held, before either view is built
        // from it.
        Resolve<VXInventoryService>()->OnQuoriteCountUpdated()(QuoriteType::QUORITE_PURE, quorite);
        CharacterLoadoutCombatCardSlotTemplate slotTemplate{.QuoriteCosts = {100, 100, 100}};
        CharacterLoadoutCombatCardSlot slot;
        slot.Level = slotLevel;
        const CharacterLoadoutCombatCardSlotViewModel data(ROBOT, slot, CardWithDisplay("ID_NOW"),
                                                           CardWithDisplay("ID_AFTER"), slotTemplate);
        const auto view = Place<SpecialAbilitySlotUIView_V2>(R"({"from": "@builtin/characters/SpecialAbilitySlot"})");
        view->SetAbility(data);
        // Reads the button's own switch through its path under the view, so a button that is
        // switched off is still found and gives false.
        const auto shown = [&](std::string_view button) {
            return view->GetTransform().Find(std::string(button))->GetSceneObject().IsActiveSelf();
        };
        const bool isLive = shown("Buttons/Upgrade");
        // One of the two buttons shows at a time, never both or neither.
        EXPECT_NE(isLive, shown("Buttons/CantAfford"));
        Destroy(view->GetSceneObject());
        const auto modal = Window().Present<SpecialAbilitiesLoadoutUpgradeModelViewController_V2>(
            true, Unowned([&](SpecialAbilitiesLoadoutUpgradeModelViewController_V2& screen) {
                screen.Prepare(ROBOT, data);
            }));
        RunSeconds(FADE_SECONDS);
        // Find passes over hidden objects, so an object that is found counts as shown.
        const bool offers = Find(*modal, "Upgrade") && !Find(*modal, "Unavailable");
        // The modal has to be gone before the next call, since a test calls Offers several times
        // in the same window.
        modal->Dismiss(false);
        RunFrames(2);
        EXPECT_EQ(isLive, offers) << "the slot's button promises what the modal offers";
        return offers;
    }
};

TEST_F(AbilityScreensTest, TheSlotAndItsModalOfferOnlyARankThatTheRobotsLevelSupports)
{
    // Level 1 climbs to 2, which the robot's rank supports, and 100 meets the price exactly.
    EXPECT_TRUE(Offers(1, 100));
    EXPECT_FALSE(Offers(1, 99)) << "short of the price";
    // The supported rank is 2: a slot at rank 2 would climb past it.
    EXPECT_FALSE(Offers(2, 100));
    EXPECT_FALSE(Offers(3, 1000)) << "past the last level there is no price";
}

} // namespace

} // namespace Tavro

/*
 * Checks the numbers that rise over the robot's screen when an item is used. A use goes through
 * the map controller's callback, which works out the gain from the robot's health and maximum, and
 * the popup controller then creates a popup under the canvas. The fixture's robot stands at 580 of
 * 600, so a heal of 50 has room for just 20 unless a test changes its loadout. Tests read the
 * texts at once, or let time pass to follow a popup's movement and end.
 */
#include "combat/effects/popups/EffectPopup.h"
#include "combat/effects/popups/EffectPopupController.h"
#include "combat/effects/popups/EffectPopupController_Map.h"
#include "core/api/rpc/ServerTime.h"
#include "core/options/GameOptions.h"
#include "inventory/api/records/ItemInventoryRecord.h"
#include "protocol/combatv2/CombatV2.h"
#include "tests/characters/LoadoutScreenFixture.h"

namespace Tavro {
namespace {

using Protos::Common::Character;

constexpr auto KESTRIN = Character::CHARACTER_KESTRIN;

// A canvas with a popup template that rises over one second, and a start point for the robot's screen.
constexpr std::string_view MAP_POPUPS = R"({
  "ObjectContext": {}, "EffectPopupControllerInstaller": {},
  "EffectPopupController": {
    "m_canvas": "Canvas", "m_popupPrefab": "@Popup",
    "m_effectPopupInfoList": [
      {"PopupType": "Heal", "LifeTime": 1, "FinalPosOffset": [0, 50, 0]},
      {"PopupType": "Energy", "LifeTime": 0}
    ]
  },
  "children": {
    "Canvas": {"Canvas": {}, "children": {"Start": {"position": [100, 200, 0]}}},
    "Map": {"EffectPopupController_Map": {"m_mapStartPositionTransformsList": [
      {"ItemUsedLocation": "BotDetailsView", "StartPositionTransform": "Start"}
    ]}}
  }
})";

constexpr std::string_view POPUP = R"({"Label": {}, "EffectPopup": {}, "EffectPopupTween": {}})";

class EffectPopupTest : public LoadoutScreenFixture {
protected:
    // The files are added before the scene that refers to them is loaded, and popups are switched
    // on in the options. The robot is at level 2, so of the two maxima the second, 600, applies.
    EffectPopupTest()
    {
        Content::AddFile("test/popups/Popup.json", POPUP);
        Content::AddFile("test/popups/MapPopups.json", MAP_POPUPS);
        Resolve<GameOptions>()->CurrentOptions().StatusEffectPopupsEnabled = true;
        m_popups = Instantiate(Content::Load<SceneObject>("test/popups/MapPopups"));
        m_controller = m_popups->GetComponent<EffectPopupController>();
        m_map = m_popups->GetComponentInChildren<EffectPopupController_Map>();
        AddRobot(KESTRIN, Track::PLAYER_PROGRESSION_TRACK_CHARACTER_KESTRIN, 2, 580, {500, 600});
    }

    /// A repair kit of that value, used where the screen says.
    void Heal(std::string value, ItemUsedLocation location = ItemUsedLocation::BotDetailsView,
              ItemCategory category = ItemCategory::Potion)
    {
        // Builds a record from just the category and value, then calls a fresh callback with a
        // success, so the gain is measured from the health at this moment.
        ItemData data;
        data.Category = category;
        data.TemplateValue = std::move(value);
        const auto record = std::make_shared<ItemInventoryRecord>(Protos::Item::ItemType(1), data, 1);
        m_map->UseItemCallback()({UseCharacterItemStatus::Success}, record, location, KESTRIN);
    }

    // Texts of all popups under the scene, inactive ones included, so an empty result means that
    // none was created and not merely that none is visible.
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> texts;
        for (const Ref<EffectPopup>& popup : m_popups->GetComponentsInChildren<EffectPopup>(true))
            texts.push_back(popup->Text());
        return texts;
    }

    Ref<SceneObject> m_popups;
    Ref<EffectPopupController> m_controller;
    Ref<EffectPopupController_Map> m_map;
};

// 580 + 50 would pass the maximum of 600, so the popup says +20 and not the kit's 50.
TEST_F(EffectPopupTest, AHealShowsWhatTheRobotGainsUpToItsMaximumAtItsLevel)
{
    Heal("50");
    EXPECT_THAT(Shown(), testing::ElementsAre("+20"));
    const auto popup = m_popups->GetComponentInChildren<EffectPopup>(true);
    EXPECT_TRUE(popup->GetSceneObject().IsActiveSelf());
    const Vector3 start = m_popups->GetTransform().Find("Canvas/Start")->Position();
    EXPECT_EQ(popup->GetTransform().Position(), start);
    RunSeconds(0.5);
    // Half of the one-second life has passed, so half of the offset of 50 is covered; the
    // tolerance of 2 allows for frame timing.
    EXPECT_NEAR(popup->GetTransform().Position().y, start.y + 25, 2);
    RunSeconds(0.6);
    EXPECT_FALSE(popup); // Gone at the end of its life.
}

TEST_F(EffectPopupTest, AUseMeasuresTheHealFromTheHealthWhenItWasAskedEvenIfTheDeltaCameFirst)
{
    ItemData data;
    data.Category = ItemCategory::Potion;
    data.TemplateValue = "50";
    const auto record = std::make_shared<ItemInventoryRecord>(Protos::Item::ItemType(1), data, 1);
    // Made while the health is still 580. The update below lifts it to 600, and a gain measured
    // only then would be 0 and show nothing.
    const IInventory::UseCharacterItemCallback callback = HealPopupCallback(m_map, KESTRIN);
    Loadouts().OnCharacterLoadoutUpdated({.Character = KESTRIN, .Health = 600}); // the batch's delta
    callback({UseCharacterItemStatus::Success}, record, ItemUsedLocation::BotDetailsView, KESTRIN);
    EXPECT_THAT(Shown(), testing::ElementsAre("+20"));

    EXPECT_FALSE(HealPopupCallback(nullptr, KESTRIN)) << "no popups off the map";
}

// Four uses that must each stay silent, checked together at the end: a full robot, a value that is
// not a number, a place without a start point, and an item that is not a potion.
TEST_F(EffectPopupTest, NothingShowsForARobotAtFullHealthOrAnItemWithoutANumber)
{
    Loadouts().OnCharacterLoadoutUpdated({.Character = KESTRIN, .Health = 600});
    Heal("50");
    // Makes room for a heal, so the remaining uses cannot stay silent just because the robot is
    // full.
    Loadouts().OnCharacterLoadoutUpdated({.Character = KESTRIN, .Health = 100});
    Heal("a lot");
    Heal("50", ItemUsedLocation::MapPreRaidView); // No start point there.
    Heal("50", ItemUsedLocation::BotDetailsView, ItemCategory::Cartridge);
    EXPECT_THAT(Shown(), testing::IsEmpty());
}

// The core adds 60 to the level's 600, so a robot at 600 has room up to 660 and the whole 50
// counts. Without the core the gain would be 0.
TEST_F(EffectPopupTest, TheBoostCoresRaiseTheMaximumThatAHealFills)
{
    Corvane::SharedProtos::CharacterLoadout::CharacterModItemProto core{.Id = 9, .TemplateId = "core"};
    core.Mod.emplace_back().SetCombatStatMod(
        {.Stat = Protos::CombatV2::CombatStatV2::COMBAT_STAT_MAX_HEALTH, .Amount = 60});
    Protos::characterloadout::CharacterLoadoutProto robot{.Character = KESTRIN, .Health = 600};
    robot.ModItemSlot = {{.TemplateId = "slot", .UnlockMs = 1, .ActivateMs = 1, .Item = core}};
    ServerTime::SetUTCNow(DateTime::FromUnixMilliseconds(1'800'000'000'000)); // Long after the core's activation.
    Loadouts().OnCharacterLoadoutUpdated(robot);
    Heal("50");
    // The clock is shared by the whole process, so the fixed time is cleared before the check and
    // does not reach later tests.
    ServerTime::SetUTCNow({});
    EXPECT_THAT(Shown(), testing::ElementsAre("+50"));
}

// Calls the popup controller directly, without the map. Energy has a LifeTime of 0 in the scene,
// so its popup exists long enough to be read and is gone after two frames.
TEST_F(EffectPopupTest, APopupWithoutLifeTimeGoesInTheFirstFrame)
{
    const Ref<EffectPopup> popup = m_controller->CreatePopup(3, EffectPopupType::Energy, EffectPopupSetPosType::Screen);
    EXPECT_EQ(popup->Text(), "+3");
    RunFrames(2);
    EXPECT_FALSE(popup);
    // The scene's list has entries for Heal and Energy only; a request for Damage gives null.
    EXPECT_FALSE(m_controller->CreatePopup(-30, EffectPopupType::Damage, EffectPopupSetPosType::Screen));
}

} // namespace
} // namespace Tavro

/*
 * Drives the robot picker through its UI: the fixture gives the player two robots, presents the
 * screen, waits out the fade and records what the two callbacks report. The tests then tap or
 * dismiss the picker and read its cells, the recorded choices and the dismissal count. Those
 * records run on through a whole test, so a second opening adds to the first one's. The cases
 * cover the health text, cells left under the list, choosing against closing, and filtering.
 */
#include "characters/screens/CharacterGridView.h"
#include "characters/screens/CharacterSelectViewController.h"
#include "robots/loadout/CharacterLoadout.h"
#include "tests/characters/LoadoutScreenFixture.h"
#include "ui/kit/UITextView.h"

namespace Tavro {

namespace {

using testing::ElementsAre;

class RobotPickerTest : public LoadoutScreenFixture {
protected:
    static constexpr Character TORVIK = Character::CHARACTER_TORVIK;
    static constexpr Character IRISA = Character::CHARACTER_IRISA;

    RobotPickerTest()
    {
        // The list holds the maximum for each level from level 1 on: Torvik at level 3 reads the
        // third entry, 1000.
        AddRobot(TORVIK, Track::PLAYER_PROGRESSION_TRACK_CHARACTER_TORVIK, 3, 900, {600, 800, 1000});
        AddRobot(IRISA, Track::PLAYER_PROGRESSION_TRACK_CHARACTER_IRISA, 1, 450, {600});
    }

    Ref<CharacterSelectViewController> Open(CharacterSelectViewController::CharacterFilter filter,
                                            std::string emptyListKey = "")
    {
        const auto picker = Window().Present<CharacterSelectViewController>(
            true, Unowned([&](CharacterSelectViewController& screen) {
                // The inner callbacks capture only the fixture, since they run after Open has
                // returned; the outer one takes the parameters by reference and must run before
                // that.
                screen.Prepare(std::move(filter), Unowned([this](Character robot) { m_chosen.push_back(robot); }),
                               Unowned([this] { ++m_cancelled; }), emptyListKey);
            }));
        RunSeconds(FADE_SECONDS);
        return picker;
    }

    static std::string RatioOf(const CharacterGridView& cell)
    {
        return Find(cell, "Ratio")->GetComponent<Nerin::UITextView>()->GetText();
    }

    std::vector<Character> m_chosen;
    int m_cancelled = 0;
};

TEST_F(RobotPickerTest, ACellMeasuresHealthAgainstTheMaximumAtTheRobotsLevel)
{
    const auto picker = Open({});
    ASSERT_EQ(picker->Cells().size(), 2u);
    // Level 0's maximum would read 900/600 for a robot at level 3.
    EXPECT_EQ(RatioOf(*picker->Cells()[0]), "900/1000");
    EXPECT_EQ(RatioOf(*picker->Cells()[1]), "450/600");
}

TEST_F(RobotPickerTest, TheListHoldsOnlyThePickersCellsWhateverStoodThereBefore)
{
    auto picker = Open({});
    ASSERT_EQ(picker->Cells().size(), 2u);
    // The copy is made while the picker still stands, so a cell remains to plant after the
    // dismissal.
    const auto original = Instantiate(picker->Cells()[0]);
    original->GetSceneObject().SetActive(false);
    picker->Dismiss();
    RunSeconds(FADE_SECONDS);

    Ref<CharacterGridView> stray; // A cell under the list that the picker did not make.
    const auto placeAStray = [&](CharacterSelectViewController& screen) {
        stray = Instantiate(original, Find(screen, "Robots")->GetTransform());
        // The stray goes in before Prepare, so it is already there when the picker fills its list.
        screen.Prepare({}, {}, {}, "");
    };
    picker = Window().Present<CharacterSelectViewController>(true, Unowned(placeAStray));
    RunSeconds(FADE_SECONDS);
    EXPECT_FALSE(stray);
    EXPECT_EQ(Find(*picker, "Robots")->GetComponentsInChildren<CharacterGridView>(true).size(), 2u);
    Destroy(original->GetSceneObject());
}

TEST_F(RobotPickerTest, AChoiceReachesTheSelectionThenTheDismissalAndClosingOnlyTheDismissal)
{
    auto picker = Open({});
    Tap(*picker->Cells()[1]);
    RunSeconds(FADE_SECONDS);
    EXPECT_THAT(m_chosen, ElementsAre(IRISA));
    EXPECT_EQ(m_cancelled, 1) << "the picker closes through its own dismissal";
    EXPECT_FALSE(picker);

    picker = Open({});
    picker->Dismiss();
    RunSeconds(FADE_SECONDS);
    EXPECT_THAT(m_chosen, ElementsAre(IRISA));
    // One dismissal from the tap and one from Dismiss: the count carries over from the first
    // opening, while the list of choices stays as it was.
    EXPECT_EQ(m_cancelled, 2);
}

TEST_F(RobotPickerTest, TheFilterPicksTheRobotsAndAnEmptyListShowsItsTextOnlyWithAKey)
{
    const auto onlyIrisa = Open(Unowned([](const ICharacterLoadout& loadout) { return loadout.Character() == IRISA; }));
    ASSERT_EQ(onlyIrisa->Cells().size(), 1u);
    EXPECT_EQ(RatioOf(*onlyIrisa->Cells()[0]), "450/600");
    onlyIrisa->Dismiss();

    // Turning every loadout away leaves no cells, so the two openings differ only in the key.
    const auto none = Unowned([](const ICharacterLoadout&) { return false; });
    EXPECT_FALSE(Find(*Open(none, ""), "Empty"));
    EXPECT_TRUE(Find(*Open(none, "ID_ITEM_PICKER_NONE"), "Empty"));
}

} // namespace

} // namespace Tavro

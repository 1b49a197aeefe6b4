/*
 * Covers the countdown digits, the requirement row and the chat mission card. The countdown is a
 * plain function and needs no stage; the two views are placed from JSON and then configured
 * several times on the same object, so each step also shows that it replaces what the last one
 * left. The card is finally handed turn-in signals for another mission and for its own.
 */
#include "missions/screens/MissionViews.h"
#include "engine/ui/draw/Image.h"
#include "missions/api/MissionSignals.h"
#include "missions/chat/ChatBubbleCells.h"
#include "protocol/mission/Mission.h"
#include "tests/ui/StageTest.h"
#include "ui/kit/UITextView.h"

namespace Tavro {
namespace {

using Protos::Mission::MissionDisplayProto;
using Protos::Mission::MissionProgressionDisplayProto;

TEST(MissionViewsTest, ACountdownShowsTheHoursMinutesAndSecondsOfTheDayInTwoDigits)
{
    // Whole days are dropped and not turned into hours: 1 day, 2:03:04 gives 02, 03, 04 and not
    // 26. Smaller units do carry over, so 90 minutes and 5 seconds give 01, 30, 05.
    const struct {
        Duration remaining;
        std::vector<std::string> shown;
    } cases[] = {
        {Duration::FromDays(1) + Duration::FromHours(2) + Duration::FromMinutes(3) + Duration::FromSeconds(4),
         {"02", "03", "04"}},
        {Duration::FromMinutes(90) + Duration::FromSeconds(5), {"01", "30", "05"}},
        {Duration(), {"00", "00", "00"}},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(MissionCountdownParts(entry.remaining), entry.shown);
}

class MissionRequirementRowTest : public StageTest {
protected:
    MissionRequirementRowTest() { StartContainer(); }
};

TEST_F(MissionRequirementRowTest, AnObjectiveWithoutTextShowsTheMissionsAndAnEndOfZeroFillsNothing)
{
    const Ref<MissionRequirementRowView> row = Place<MissionRequirementRowView>(R"({
        "MissionRequirementRowView": {"m_requirementTextView": "Text", "m_progressBarImage": "Bar", "m_progressTextView": "Ratio"},
        "children": {"Text": {"Label": {}, "UITextView": {}}, "Bar": {"Image": {}}, "Ratio": {"Label": {}, "UITextView": {}}}})");
    // Its description is the text the row falls back on when an objective has none.
    const MissionDisplay mission(MissionDisplayProto{.Description = "ID_MISSION_DESC"});
    const auto text = [&](std::string_view name) {
        return Find(*row, name)->GetComponent<Nerin::UITextView>()->GetText();
    };
    const auto fill = [&] { return Find(*row, "Bar")->GetComponent<Image>()->FillAmount(); };

    // The ratio is printed as it stands, but the bar cannot divide 2 by 0 and has to stay at 0.
    row->ConfigureView(MissionProgressionDisplay(MissionProgressionDisplayProto{.CurrentValue = 2, .EndValue = 0}),
                       mission);
    EXPECT_EQ(text("Text"), "ID_MISSION_DESC");
    EXPECT_EQ(text("Ratio"), "2/0");
    EXPECT_EQ(fill(), 0);

    // 5 of 4 would fill the bar to 1.25, so it stops at 1. The objective's own text takes the
    // place of the fallback from the call before.
    row->ConfigureView(MissionProgressionDisplay(MissionProgressionDisplayProto{
                           .Description = "ID_OBJECTIVE", .CurrentValue = 5, .EndValue = 4}),
                       mission);
    EXPECT_EQ(text("Text"), "ID_OBJECTIVE");
    EXPECT_EQ(fill(), 1) << "clamped";
}

TEST_F(MissionRequirementRowTest, AChatMissionCardOffersTheTurnInOnceDoneAndLeavesItsIndicatorAsItWasOnTurnIn)
{
    // The card hears its mission's turn-in, which the game's narrative installer declares.
    Bus().AddSignalDeclaration<MissionDidTurnInSignal>();
    // "Card" serves as bubble button, avatar button and avatar image at once, which keeps the
    // layout small.
    const Ref<ChatMissionBubbleCellView> cell = Place<ChatMissionBubbleCellView>(R"({
        "ChatMissionBubbleCellView": {"m_bubbleButton": "Card", "m_titleTextView": "Title", "m_descriptionTextView": "Description",
            "m_newMissionBannerDescTextViewc": "Banner", "m_turnInButton": "TurnIn", "m_avatarButton": "Card",
            "m_avatarImage": "Card", "m_hasMissionIndicator": "Indicator"},
        "children": {
            "Card": {"Image": {}, "Button": {}, "Tavro.UIButton": {"m_textView": null}},
            "TurnIn": {"Image": {}, "Button": {}, "Tavro.UIButton": {"m_textView": null}},
            "Title": {"Label": {}, "UITextView": {}}, "Description": {"Label": {}, "UITextView": {}},
            "Banner": {"Label": {}, "UITextView": {}}, "Indicator": {}}})");
    using State = Protos::Mission::MissionProto::Types::MissionState;
    // Looks among the hidden children too, since some of these are meant to hide.
    const auto shown = [&](std::string_view name) {
        // The argument true includes hidden children.
        for (const Ref<Transform>& transform : cell->GetComponentsInChildren<Transform>(true)) {
            if (transform->ObjectName() == name)
                return transform->GetSceneObject().IsActiveSelf();
        }
        // A name that matches nothing fails the test; returning false alone would let a misspelt
        // name pass as hidden.
        ADD_FAILURE() << "no child " << name;
        return false;
    };
    const auto title = [&] { return Find(*cell, "Title")->GetComponent<Nerin::UITextView>()->GetText(); };

    cell->ConfigureView(State::ACTIVE, MissionDisplay(MissionDisplayProto{.MissionId = 7, .Title = "ID_CRATE"}),
                        nullptr);
    EXPECT_TRUE(shown("Banner"));
    EXPECT_EQ(title(), "ID_CRATE");

    // The same mission, now done: the turn-in button appears and the indicator goes.
    cell->ConfigureView(State::SUCCESS,
                        MissionDisplay(MissionDisplayProto{.MissionId = 7, .Title = "ID_CRATE", .Completed = true}),
                        nullptr);
    EXPECT_TRUE(shown("TurnIn"));
    EXPECT_FALSE(shown("Indicator"));

    // Called on the cell itself and not through the bus. Mission 8 is not the card's mission 7, so
    // nothing may change.
    cell->OnSignalFired(MissionDidTurnInSignal{.MissionID = 8});
    EXPECT_TRUE(shown("TurnIn")) << "another mission's turn-in";

    // The matching id turns the card into its completed form: the title is replaced and the button
    // goes, so the mission cannot be turned in from here again.
    cell->OnSignalFired(MissionDidTurnInSignal{.MissionID = 7});
    EXPECT_EQ(title(), "ID_MESSAGES_MISSION_COMPLETED");
    EXPECT_TRUE(shown("Banner")) << "the card's lines keep their places";
    EXPECT_FALSE(shown("TurnIn"));
    EXPECT_FALSE(shown("Indicator")) << "no details to offer for a mission turned in";
}

} // namespace
} // namespace Tavro

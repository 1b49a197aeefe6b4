/*
 * Checks the streak progress bar on a stage: which face a notch shows for a given step and
 * readiness, and how many notches Prepare lays out. Bars and notches are placed from inline JSON
 * whose fields name child objects, and the tests look the children up again by those names.
 */
#include "engine/scene/SceneObject.h"
#include "missions/streaks/StreaksMissionContainerCell.h"
#include "tests/ui/StageTest.h"

namespace Tavro {
namespace {

using Status = StreakRewardStatus;

class StreakBarTest : public StageTest {
protected:
    StreakBarTest() { StartContainer(); }

    /// Which of the notch's three faces shows.
    static Status Shown(const ProgressNotchContainerCell& notch)
    {
        // All three faces exist under the notch, so this works because Find passes over a hidden
        // one. "Complete" is asked first and wins over the others.
        const auto isShown = [&](std::string_view face) { return Find(notch, face) != nullptr; };
        if (isShown("Complete"))
            return Status::Collected;
        return isShown("Current") ? Status::Current : Status::NotCollected;
    }
};

TEST_F(StreakBarTest, StepsBeforeTodayAreDoneAndTodayIsCurrentOnlyWhenItsStepIsReady)
{
    const Ref<StreaksMissionContainerCell> bar = Place<StreaksMissionContainerCell>(R"({
        "StreaksMissionContainerCell": {"m_streakNameText": "Name", "m_progressBarBackground": "Notches"},
        "children": {"Name": {"Label": {}, "UITextView": {}}, "Notches": {}}})");
    struct Case {
        bool isReady;
        std::vector<Status> shown;
    };
    // With step 2, indices 0 and 1 are collected and 3 and 4 are not, ready or not; readiness
    // changes index 2 alone.
    const Case cases[] = {
        {true, {Status::Collected, Status::Collected, Status::Current, Status::NotCollected, Status::NotCollected}},
        {false,
         {Status::Collected, Status::Collected, Status::NotCollected, Status::NotCollected, Status::NotCollected}},
    };
    for (const Case& entry : cases) {
        std::vector<Status> shown;
        for (int32_t index = 0; index < 5; ++index) {
            const Ref<ProgressNotchContainerCell> notch = Place<ProgressNotchContainerCell>(R"({
                "ProgressNotchContainerCell": {"m_completeNotch": "Complete", "m_incompleteNotch": "Incomplete",
                                               "m_currentNotch": "Current"},
                "children": {"Complete": {}, "Incomplete": {}, "Current": {}}})");
            // The notch is placed on its own; InitializeNotch both picks its face and moves it
            // under the object named by m_progressBarBackground.
            bar->InitializeNotch(2, entry.isReady, index, notch);
            EXPECT_EQ(notch->GetTransform().Parent()->ObjectName(), "Notches");
            shown.push_back(Shown(*notch));
        }
        EXPECT_EQ(shown, entry.shown) << (entry.isReady ? "ready" : "not ready");
    }
}

TEST_F(StreakBarTest, AnEndValueBeyondTheCapFillsTheBarAtItsLastNotch)
{
    const Ref<StreaksMissionContainerCell> bar = Place<StreaksMissionContainerCell>(R"({
        "StreaksMissionContainerCell": {"m_streakNameText": "Name", "m_progressBarBackground": "Notches"},
        "children": {"Name": {"Label": {}, "UITextView": {}}, "Notches": {}}})");
    const auto notches = [&] { return Find(*bar, "Notches")->GetTransform().ChildCount(); };
    // The end value still fits an int32_t, but one notch per step would mean two billion objects,
    // so the count has to be cut off before any are made.
    bar->Prepare("Daily login", 2, 2'000'000'000, true);
    RunFrames(2);
    EXPECT_EQ(notches(), StreaksMissionContainerCell::MAX_NOTCHES);
    // The same bar is prepared again, so a count of 0 also shows that the notches of the first
    // call are gone.
    bar->Prepare("Daily login", 0, -3, false);
    RunFrames(2);
    EXPECT_EQ(notches(), 0) << "a negative end shows an empty bar";
}

} // namespace
} // namespace Tavro

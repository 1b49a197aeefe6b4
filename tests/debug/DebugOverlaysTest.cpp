/*
 * Checks two debug overlays: the wording of the time since the last server timestamp, and a log
 * console that must show what was logged while its object was inactive.
 */
#include "debug/overlays/DebugOverlays.h"
#include "engine/content/Content.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/Label.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

namespace Tavro {

TEST(DebugOverlaysTest, TheServerCommsTellHowLongAgo)
{
    const DateTime now = DateTime::FromUnixMilliseconds(1'700'000'000'000);
    EXPECT_EQ(DebugServerTimestampViewController::Ago(std::nullopt, now), "No last server timestamp");
    const struct {
        double secondsAgo;
        const char* text;
    } cases[] = {
        {5, "a few seconds ago"},
        {10, "a few seconds ago"},
        {30, "30s ago"},
        {90, "2 min ago"},
        {60, "60s ago"},
        {3600, "60 min ago"},
        {3 * 3600 + 60, "3 hr ago"},
        {5000 * 3600, "5,000 hr ago"},
    };
    // The unit changes late: 60 seconds still reads in seconds and 3600 as 60 minutes. 90 seconds
    // is 1.5 minutes and reads as 2, while 10860 seconds is just over 3 hours and reads as 3.
    for (const auto& row : cases)
        EXPECT_EQ(DebugServerTimestampViewController::Ago(now - Duration::FromSeconds(row.secondsAgo), now), row.text)
            << row.secondsAgo;
}

class LogConsoleTest : public Engine::EngineTest {};

TEST_F(LogConsoleTest, OpensOnTheLinesLoggedWhileItWasHidden)
{
    const Ref<SceneObject> console = Instantiate(Content::Parse<SceneObject>(R"({
        "active": false, "LogConsole": {"m_text": "Text", "m_lineCount": 2}, "children": {"Text": {"Label": {}}}})"));
    console->GetComponent<LogConsole>()->StartListening();
    LogInfo("first");
    LogInfo("second\nwith more below");
    LogInfo("third");
    console->SetActive(true);
    RunFrames();
    // With a line count of 2 the oldest message drops out, and a message of several lines keeps
    // its first.
    EXPECT_EQ(console->GetComponentInChildren<Label>()->GetText(), "second\nthird\n");
}

} // namespace Tavro

/*
 * Plays one bug report from end to end: opens the reporter from the debug settings, sends its
 * form, and reads what the sandbox's BugTracker stored. The form goes through a blank summary, a
 * refused issue, a refused screenshot and a last send that adds only the screenshot. The stages
 * build on one another: the texts typed once must outlive both refusals, and the tracker's count
 * must stay at 0 until the third send and at 1 from then on. The stored issue is compared with the
 * typed text only after the form has closed.
 */
#include "account/settings/SettingsViewController.h"
#include "debug/bugreporter/BugReporterManager.h"
#include "debug/bugreporter/BugReporterViewController.h"
#include "di/Context.h"
#include "engine/base/Json.h"
#include "engine/content/Content.h"
#include "engine/graphics/Png.h"
#include "engine/graphics/Texture.h"
#include "engine/input/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/driver/Sight.h"
#include "sandbox/server/features/debug/BugTracker.h"
#include "ui/screens/UIWindow.h"
#include "ui/toasts/UIToastView.h"

#include <algorithm>

namespace Sandbox {

namespace {

constexpr const char* DEBUG_SETTINGS = "account/settings/DebugSettings";
// The button's label also serves as the sign that the form is open: the journey waits for it to
// appear and, at the end, to go.
constexpr const char* SEND = "Send report";
constexpr const char* ATTACH_AGAIN = "Attach the screenshot again";

// Counts in the server's own state, so a wrong or missing message on the screen cannot hide an
// issue that was filed.
size_t FiledIssues(Journey& journey)
{
    return journey.GetServer().State<BugTracker>()->issues.size();
}

/// Whether the form's panel is shown with no toast over it, its edge or what is on it.
bool TheFormIsClearOfToasts()
{
    const auto form = Scenes::FindComponent<Tavro::BugReporterViewController>();
    const auto panel = form ? form->GetTransform().Find("View/SafeArea/Panel/Form") : nullptr;
    // A missing form counts as not clear, so the check cannot pass once the form has closed.
    if (!panel)
        return false;
    const Rect area = RectTransform::Of(*panel).ScreenRect();
    // Compares rectangles on the screen, so a toast counts wherever it sits in the scene. With no
    // toast at all the answer is true.
    return std::ranges::none_of(Scenes::FindComponents<Tavro::UIToastView>(), [&](const auto& toast) {
        return RectTransform::Of(*toast).ScreenRect().Overlaps(area);
    });
}

/// From the developers' settings, which offer the reporter, to its form over the map.
void OpenTheReporter(Journey& journey)
{
    // Presents the settings straight on the window, without walking through the map's menus.
    Contexts::Root()->Resolve<Tavro::UIWindow>()->Present(Content::Load<Tavro::SettingsViewController>(DEBUG_SETTINGS));
    journey.Tap("Report a bug");
    journey.WaitForText(SEND);
    // The form can be up before the picture is there. The later stages count on a screenshot to
    // attach, so the journey waits until the manager holds one.
    journey.WaitFor("the screen captured", [] {
        const auto reporter = Scenes::FindComponent<Tavro::BugReporterManager>();
        return reporter && reporter->CapturedScreenshot();
    });
    journey.RunSeconds(0.5);
}

void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheMapsScreen(journey);
    OpenTheReporter(journey);
    journey.Screenshot("form");

    // A summary of blanks sends nothing.
    journey.Tap("Panel/Form/Summary");
    // Three spaces leave the field filled but blank, which must be refused like an empty one.
    journey.Type("   ");
    journey.Tap(SEND);
    journey.WaitForText("Summary can't be empty");
    journey.Expect(FiledIssues(journey) == 0, "nothing filed without a summary");
    journey.Screenshot("empty-summary");
    // The player reads the refusal before filling the form in, so that it is gone before the next answer comes.
    journey.WaitForNoText("Summary can't be empty");

    journey.Tap("Panel/Form/Summary");
    // The é is the one character outside ASCII. The form must keep it, while the filed summary
    // carries a question mark in its place.
    journey.Type("Map café stays dark");
    journey.Tap("Panel/Form/Description");
    // Quotes, an ampersand and angle brackets would show any slip in JSON escaping or any reading
    // of the text as markup.
    journey.Type("The \"Nearby\" list was empty & the map <froze>.");
    // The fault has to be in place before the tap, and it serves one request, so the next send
    // reaches the tracker.
    journey.GetServer().Inject(BugTracker::ISSUE_PATH, Fault::Refuse(503), {.times = 1});
    journey.Tap(SEND);
    journey.WaitForText("HTTP status 503");
    journey.RunSeconds(0.3);
    journey.Screenshot("refused-keeps-the-form");
    journey.Expect(FiledIssues(journey) == 0, "nothing filed while the tracker refuses");
    journey.Expect(Sight::ShowsText(SEND) && Sight::ShowsText("Map café stays dark"), "the form kept, with its texts");

    // The issue is filed but its picture refused: the form stays, and the next send attaches it to the same issue.
    journey.GetServer().Inject(std::string(BugTracker::ISSUE_PATH) + "/CVB-1/attachments", Fault::Refuse(500),
                               {.times = 1});
    // The refused path names CVB-1, the key expected for the tracker's first issue. That holds
    // because the two sends before this one filed nothing.
    journey.Tap(SEND);
    journey.WaitForText("CVB-1 was filed, but its screenshot was not attached");
    journey.RunSeconds(0.3);
    journey.Screenshot("picture-refused");
    journey.Expect(TheFormIsClearOfToasts(), "the toast to stand above the form");
    journey.Expect(FiledIssues(journey) == 1 && Sight::ShowsText("Map café stays dark"),
                   "one issue, and the form kept");
    // The button says that it only attaches the picture now, so that the player does not think to file again.
    journey.Expect(Sight::ShowsText(ATTACH_AGAIN) && !Sight::ShowsText(SEND), "the button attaches the screenshot");

    journey.Tap(ATTACH_AGAIN);
    // The label would also go if the button turned back to its first text, so the wait for SEND to
    // go, further down, is what shows that the form has closed.
    journey.WaitForNoText(ATTACH_AGAIN);
    journey.Screenshot("filed");
    journey.Expect(FiledIssues(journey) == 1, "no second issue for the picture");
    journey.WaitForNoText(SEND);

    // A copy, so the checks below read one fixed issue.
    const BugTracker::Issue issue = journey.GetServer().State<BugTracker>()->issues.at(0);
    const Json body = Json::Parse(issue.body);
    journey.Expect(issue.summary == "Map caf? stays dark", "the summary in ASCII");
    journey.Expect(
        issue.description.starts_with("The \"Nearby\" list was empty & the map <froze>.\r\n\r\nServer URL: "),
        "the description as typed, then the facts");
    journey.Expect(issue.description.find("Current View Controller: ") != std::string::npos
                       && issue.description.find("Logs:\r\n") != std::string::npos,
                   "the facts and the logs in the description");
    journey.Expect(body["fields"]["labels"].AsArray().at(0).AsString() == "bugreporter", "the label");
    // The refused upload must have left nothing behind. This also comes before the first
    // attachment is read.
    journey.Expect(issue.attachments.size() == 1, "one screenshot attached");
    const BugTracker::Attachment& shot = issue.attachments.at(0);
    Texture picture;
    // Decoding gives the picture's real size, which the declared content type alone would not
    // prove.
    Png::Decode(shot.bytes, picture);
    journey.Expect(shot.fileName == "screenshot" && shot.contentType == "image/png"
                       && picture.Width() == Screen::Width() && picture.Height() == Screen::Height(),
                   "the screenshot, a PNG of the whole screen");
    FirstLaunch::WaitForTheMapsScreen(journey);
    journey.RunSeconds(0.5); // The form fades.
    journey.Screenshot("back-on-the-map");
}

const Script SCRIPT("Reports a bug from the developers' settings to the local tracker: a refusal keeps the form, and "
                    "the issue arrives as JSON with the screenshot attached",
                    &Play);

} // namespace

} // namespace Sandbox

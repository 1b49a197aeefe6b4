/*
 * Runs the online-status onboarding against the sandbox server, once as a two-page screen and once
 * as a toggle on its own. Each screen is built from JSON, initialized with callbacks and opened,
 * and the test then presses its buttons through the page's controller. The outcome is checked in
 * three places: the callback, the account's state on the server and the screen's closing
 * transition. Saved tutorials feed back into the next screen, which has nothing to show once they
 * are completed.
 */
#include "tests/platform/social/SocialFixture.h"

#include "engine/content/Content.h"
#include "engine/scene/SceneObject.h"
#include "platform/social/screens/onboarding/OnboardingScreens.h"
#include "platform/social/screens/widgets/MultipleDisplay.h"
#include "protocol/platform/PlatformSocial.h"
#include "sandbox/server/features/socialmodule/CrossGameSocial.h"

namespace Veltrix::Platform::CrossGameSocial {
namespace {

using namespace Protos;
using Consent = SocialSettings::Types::ConsentStatus;
using Tutorial = SocialSettings::Types::TutorialType;

// A list of children without outer braces, so it can be put into the "children" of both screens as
// {0} with more entries after it. The object names "Texts", "Input" and "Gui" are what the
// screens' fields refer to.
constexpr const char* SERVICES = R"(
    "Texts": {"Veltrix.Platform.CrossGameSocial.Internal.LocalizationManager": {
        "m_localeServicePrefab": {"LocaleService": {}}, "m_supportedLanguages": ["English"],
        "m_tableId": "crossgamesocial"}},
    "Input": {"Veltrix.Platform.CrossGameSocial.InputEventService": {"m_inputBlockingManager": "."},
        "Veltrix.Platform.CrossGameSocial.InputBlockingManager": {"m_inputBlockingGuiPrefab": "Blocker"},
        "children": {"Blocker": {"RectTransform": {}}}},
    "Gui": {"RectTransform": {}})";

/// The online-status screens as a host game opens them, signed in as "ada".
class OnboardingScreensTest : public SocialFixture {
protected:
    void SetUp() override
    {
        SocialFixture::SetUp();
        ada = GetServer().EnsureAccount(Sandbox::UserAuthSource::PROVIDER, "ada");
    }

    // Each call makes a new screen, so a second one knows of the first only through what the
    // server has saved. The prefabs stand in the same order as the onboarding types: overview
    // first, toggle second.
    Ref<OnlineOnboardingGuiController> OnlineScreen()
    {
        return Instantiate(Content::Parse<OnlineOnboardingGuiController>(fmt::format(R"({{
            "RectTransform": {{}},
            "Veltrix.Platform.CrossGameSocial.OnlineOnboardingGuiController": {{"m_parentInputEventService": "Input",
                "m_localizationManager": "Texts", "m_onboardingScreens": "Pages", "m_guiParent": "Gui",
                "m_onboardingInfo": {{"$type": "Veltrix.Platform.CrossGameSocial.GenericOnboardingInfo",
                    "Features": ["ONLINE_STATUS"], "OnboardingTypes": ["ONLINE_STATUS_OVERVIEW", "ONLINE_STATUS_TOGGLE"]}}}},
            "children": {{{0},
                "Pages": {{"RectTransform": {{}}, "Veltrix.Platform.CrossGameSocial.MultipleDisplayGuiController": {{
                    "m_displayItemParent": ".", "m_displayItemPrefabs": [
                        {{"RectTransform": {{}}, "Veltrix.Platform.CrossGameSocial.MultipleDisplayItem": {{}},
                          "Veltrix.Platform.CrossGameSocial.OnlineStatusOnboardingGuiController": {{}}}},
                        {{"RectTransform": {{}}, "Veltrix.Platform.CrossGameSocial.MultipleDisplayItem": {{}},
                          "Veltrix.Platform.CrossGameSocial.OnlineToggleOnboardingGuiController": {{}}}}]}}}}}}}})",
                                                                                     SERVICES)));
    }

    // Looks the account up on the server at each call, so the checks see what was really saved and
    // not a copy held by the client.
    Sandbox::CrossGameSocialState& State() { return GetServer().GetAccount(ada)->Get<Sandbox::CrossGameSocialState>(); }

    std::string ada;
};

// Confirming on the second page must save the opt-in and mark both pages' tutorials as completed.
// That is why the second screen for the same account reports that there is nothing to show.
TEST_F(OnboardingScreensTest, TheOnlineOnboardingSavesTheAnswerAndShowsOnce)
{
    const Ref<OnlineOnboardingGuiController> screen = OnlineScreen();
    bool confirmed = false;
    // The future tells whether there is anything to show, so it is awaited before the screen is
    // opened. The failure callback fails the test at once, and confirmed is set by the success
    // callback.
    const auto shown =
        screen->Initialize(Rpc(), GetPlugin()->DeviceManager(), nullptr, nullptr, "", "", {}, {}, {}, {},
                           Unowned([](const Promises::Failure&) { FAIL(); }), Unowned([&] { confirmed = true; }), {});
    ASSERT_TRUE(Await(shown));
    screen->Open();
    const auto pages = screen->GetComponentInChildren<MultipleDisplayGuiController>();
    pages->Next();
    // Moving to the next page takes time, so the toggle is looked up only once the index has
    // reached 1.
    ASSERT_TRUE(RunUntil([&] { return pages->SelectedIndex() == 1; }));
    const auto toggle = screen->GetComponentInChildren<OnlineToggleOnboardingGuiController>();
    ASSERT_TRUE(toggle);
    toggle->OnConfirmToggle();
    ASSERT_TRUE(RunUntil([&] { return confirmed; }));
    EXPECT_EQ(State().accountSettings.OnlineStatusConsent, Consent::OPT_IN);
    // A superset check, so other completed tutorials on the account would not break the test.
    EXPECT_THAT(State().playerSettings.CompletedTutorials,
                testing::IsSupersetOf({Tutorial::ONLINE_STATUS_OVERVIEW, Tutorial::ONLINE_STATUS_TOGGLE}));
    EXPECT_TRUE(RunUntil([&] { return screen->CurrentState() == TransitionState::CloseComplete; }));

    EXPECT_FALSE(Await(OnlineScreen()->Initialize(Rpc(), GetPlugin()->DeviceManager(), nullptr, nullptr, "", "", {}, {},
                                                  {}, {}, {}, {}, {})));
    // The warning is expected and taken from the log here, and its count shows that only the
    // second screen logged it.
    EXPECT_EQ(TakeLog(LogLevel::Warning, "All onboarding items in info completed or unsupported"), 1);
}

// The answer is saved even when it is a refusal, but no tutorial is marked, unlike in the two-page
// screen above.
TEST_F(OnboardingScreensTest, DecliningTheStandaloneToggleSavesTheOptOutAndCompletesNothing)
{
    const auto screen = Instantiate(Content::Parse<StandaloneOnlineToggleGuiController>(fmt::format(R"({{
        "RectTransform": {{}},
        "Veltrix.Platform.CrossGameSocial.StandaloneOnlineToggleGuiController": {{"m_parentInputEventService": "Input",
            "m_localizationManager": "Texts", "m_guiParent": "Gui", "m_onlineToggleComponent": "Toggle"}},
        "children": {{{0}, "Toggle": {{"RectTransform": {{}},
            "Veltrix.Platform.CrossGameSocial.OnlineToggleOnboardingGuiController": {{}}}}}}}})",
                                                                                                    SERVICES)));
    bool declined = false;
    screen->Initialize(Rpc(), GetPlugin()->DeviceManager(), nullptr, "", {}, Unowned([&] { declined = true; }), {}, {},
                       {}, {}, {});
    screen->Open();
    screen->GetComponentInChildren<OnlineToggleOnboardingGuiController>()->OnDeclineToggle();
    // Waits for the callback before reading the server's state, as the opt-out is saved by a
    // request that needs time to be answered.
    ASSERT_TRUE(RunUntil([&] { return declined; }));
    EXPECT_EQ(State().accountSettings.OnlineStatusConsent, Consent::OPT_OUT);
    EXPECT_TRUE(State().playerSettings.CompletedTutorials.empty());
    EXPECT_TRUE(RunUntil([&] { return screen->CurrentState() == TransitionState::CloseComplete; }));
}

} // namespace
} // namespace Veltrix::Platform::CrossGameSocial

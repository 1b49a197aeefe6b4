#include "engine/content/Content.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/widgets/Toggle.h"
#include "platform/social/contacts/ContactInvites.h"
#include "platform/social/core/AppInfo.h"
#include "platform/social/onboarding/LocalizationManager.h"
#include "platform/social/screens/InputEventService.h"
#include "platform/social/screens/TabViewController.h"
#include "platform/social/screens/onboarding/AbiOnboardingScreens.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PlatformLog.h"

namespace Veltrix::Platform::CrossGameSocial {
namespace {

using namespace Internal;

/// A locale of one language.
class FixedLocale final : public ILocaleService {
public:
    SystemLanguage language = SystemLanguage::English;

    void Initialize(Ref<Quarnix::IDeviceManager>) override {}
    SystemLanguage Language() const override { return language; }
    std::string LanguageCode() const override { return ""; }
    std::string CountryCode() const override { return ""; }
    std::string Timezone() const override { return ""; }
    std::string CurrentCultureInfo() override { return ""; }
};

/// Every text is its key, with the arguments after it: "key(a,b)".
class EchoTable final : public ILocalizationManager {
public:
    // Shared and public, so a test can change the language after the table is registered;
    // LocaleService() hands out this same object, and the next text built sees the change.
    std::shared_ptr<FixedLocale> locale = std::make_shared<FixedLocale>();

    void Initialize(const ServiceLocator&) override {}
    Ref<ILocaleService> LocaleService() const override { return locale.get(); }
    Promises::Future<> WaitForInitialize() override { return {}; }
    std::string Localize(const std::string& key) const override { return key; }
    // The brackets are added even without arguments, giving "key()", so a formatted text can be
    // told from one that came through Localize, which is the bare key.
    std::string LocalizeFormat(const std::string& key, const std::vector<Text::FormatArgument>& args) const override
    {
        std::string text = key + "(";
        for (size_t i = 0; i < args.size(); ++i)
            text += (i ? "," : "") + args[i].ToString();
        return text + ")";
    }
    bool HasKey(const std::string&) const override { return true; }
};

// Put into the screen's JSON as argument {0}. Its braces are single because fmt copies an argument
// as it stands, while the braces of the format string itself have to be doubled.
constexpr const char* LABEL =
    R"({"Label": {}, "UITextView": {}, "Veltrix.Platform.CrossGameSocial.LocalizedText": {}})";

// Holds the echo table, the locator that serves it and an app entry whose title key is "title",
// which is why that word turns up in the expected texts.
class ContactInviteTextTest : public EngineTest {
protected:
    ContactInviteTextTest()
    {
        CapturePlatformLog();
        locator.AddInstance<ILocalizationManager>(table);
    }

    std::string Build(ContactMethod method, const std::string& code, const std::string& link, bool outside)
    {
        return ContactInviteMessageBuilder::BuildContactInviteMessage(locator, {.Name = "Bo"}, method, "Ada",
                                                                      "market://x", app, code, link, outside);
    }

    std::shared_ptr<EchoTable> table = std::make_shared<EchoTable>();
    ServiceLocator locator;
    AppInfo app{.AppKey = "cv", .GameTitleKey = "title"};
};

TEST_F(ContactInviteTextTest, SectionsFollowTheReferralThatIsGiven)
{
    struct Case {
        ContactMethod method;
        std::string code;
        std::string link;
        std::string text;
    };
    const Case cases[] = {
        {ContactMethod::Sms, "C0DE", "",
         "sms_contact_invite_preview_greeting(Bo)\n\nsms_contact_invite_preview_body(Ada,title)\n\n"
         "sms_contact_invite_referral_text(C0DE) sms_contact_invite_referral_link(market://x)\n\n"
         "sms_contact_invite_referral_conclusion"},
        {ContactMethod::Sms, "", "",
         "sms_contact_invite_preview_greeting(Bo)\n\nsms_contact_invite_preview_body(Ada,title)\n\n"
         "sms_contact_invite_referral_link(market://x)\n\nsms_contact_invite_referral_conclusion"},
        {ContactMethod::Email, "", "https://r/1",
         "email_contact_invite_preview_greeting(Bo)\n\nemail_contact_invite_preview_body(Ada,title)\n\n"
         "email_contact_invite_referral_link(https://r/1)\n\nemail_contact_invite_referral_conclusion"},
    };
    // Only the SMS cases are built as leaving the app. The language is still English here, so that
    // flag must not bring in any raw key.
    for (const Case& c : cases)
        EXPECT_EQ(Build(c.method, c.code, c.link, c.method == ContactMethod::Sms), c.text);
}

TEST_F(ContactInviteTextTest, OnlyTextsLeavingTheAppInThaiTakeTheRawKeys)
{
    table->locale->language = SystemLanguage::Thai;
    const std::string sms = Build(ContactMethod::Sms, "", "", true);
    // Compares just the greeting, which is everything before the first line break. The body is
    // looked at separately below, through its arguments.
    EXPECT_EQ(sms.substr(0, sms.find('\n')), "sms_contact_invite_preview_greeting_raw(Bo)");
    EXPECT_NE(sms.find("(Ada,title_raw)"), std::string::npos) << "the game's title too";
    // The language is still Thai, so this shows that Thai alone does not switch the keys when the
    // text stays in the app.
    EXPECT_EQ(Build(ContactMethod::Email, "", "", false).find("_raw"), std::string::npos);
    EXPECT_NE(Build(ContactMethod::Multiple, "", "", true).find("sms_contact_invite_preview_body_raw"),
              std::string::npos)
        << "any other method takes the SMS texts";
    // Three messages were built but only the one for Multiple logs this error. It still returns a
    // text, so the error does not stop the build.
    EXPECT_EQ(TakeErrors("Can only build a referral message for sms or email."), 1);
}

// Follows one choice through the whole screen: switched off on the first page, kept while the
// pages change, and handed over with the answer from the second page.
TEST_F(ContactInviteTextTest, TheTwoPageOnboardingReportsTheTogglesValueAndTheAnswer)
{
    locator.AddInstance(SceneObject::Create("Input")->AddComponent<InputEventService>());
    // Objects refer to each other by name, with "." for the object itself, so a renamed child must
    // be renamed in every field that points to it. "Dot", "Visibility" and "Permission" are
    // inactive because they serve as prefabs to be copied, not as parts to be shown.
    const auto screen = Instantiate(Content::Parse<AbiFullOnboardingGuiController>(fmt::format(R"({{
        "Canvas": {{}}, "RectTransform": {{"anchor": "TopLeft", "size": [300, 400]}},
        "Veltrix.Platform.CrossGameSocial.Internal.AbiFullOnboardingGuiController": {{"m_controllerTransform": ".",
            "m_tabViewController": "Tabs", "m_abiVisibilityPrefab": "Visibility", "m_abiPermissionPrefab": "Permission"}},
        "children": {{
            "Tabs": {{"RectTransform": {{"anchor": "TopLeft", "size": [300, 400]}},
                     "ScrollRect": {{"horizontal": true, "vertical": false}}, "RecyclingList": {{}},
                     "TabViewController": {{"scroller": ".", "selectedTabIndicator": "Dots"}}, "children": {{"Content": {{}}}}}},
            "Dots": {{"SelectedTabIndicator": {{"m_progressImagePrefab": "Dot", "m_progressImagesParent": ".",
                                              "m_backButton": "Back", "m_nextButton": "Next"}},
                     "children": {{"Back": {{}}, "Next": {{}}}}}},
            "Dot": {{"active": false, "Image": {{}}, "ToggleableImage": {{"m_currentImage": "."}}}},
            "Visibility": {{"active": false, "RectTransform": {{}},
                "Veltrix.Platform.CrossGameSocial.Internal.AbiVisibilityOnboardingTab": {{"m_learnMoreObject": "More",
                    "m_titleText": "Title", "m_descriptionText": "About", "m_abiVisibilitySetting": "Switch"}},
                "children": {{"More": {{}}, "Title": {0}, "About": {0}, "Switch": {{
                    "Toggle": {{"onValueChanged": [{{"target": ".", "method": "Toggle"}}]}},
                    "Veltrix.Platform.CrossGameSocial.ToggleSettingWidget": {{"m_settingDescription": "Caption", "m_toggle": "."}},
                    "children": {{"Caption": {0}}}}}}}}},
            "Permission": {{"active": false, "RectTransform": {{}},
                "Veltrix.Platform.CrossGameSocial.Internal.AbiPermissionOnboardingTab": {{"m_content": "."}},
                "Veltrix.Platform.CrossGameSocial.Internal.AbiPermissionOnboardingContent": {{"m_titleText": "Title",
                    "m_descriptionText": "About", "m_confirmButtonText": "Yes", "m_declineButtonText": "No"}},
                "children": {{"Title": {0}, "About": {0}, "Yes": {0}, "No": {0}}}}}}}}})",
                                                                                               LABEL)));
    std::optional<OnboardingResult> result;
    // The callback writes to the local result by reference, so result has to be declared before
    // the screen is initialized and stay alive while the screen can still answer.
    screen->Initialize(locator, "cv", Unowned([&](const OnboardingResult& answer) { result = answer; }));
    screen->Open();
    RunFrames(2);
    const auto visibility = screen->GetComponentInChildren<AbiVisibilityOnboardingTab>();
    ASSERT_TRUE(visibility) << "the first page is made";
    EXPECT_FALSE(visibility->GetTransform().Find("More")->GetSceneObject().IsActiveSelf())
        << "no learn-more link without the game's entry";
    // Setting the switch fires its onValueChanged entry, which calls the method "Toggle" on the
    // same object, where the ToggleSettingWidget sits. The new value reaches the screen from
    // there, so the JSON entry is needed for the next check to hold.
    visibility->GetComponentInChildren<Toggle>()->SetOn(false);
    EXPECT_FALSE(screen->IsOptedInVisibility());

    // Back on the first page, made again, the switch shows the choice kept.
    const auto tabs = screen->GetComponentInChildren<TabViewController>();
    tabs->Next();
    RunSeconds(1);
    tabs->Back();
    RunSeconds(1);
    // The page is looked up again instead of using visibility from above, because going back makes
    // the page anew.
    EXPECT_FALSE(
        screen->GetComponentInChildren<AbiVisibilityOnboardingTab>()->GetComponentInChildren<Toggle>()->IsOn());
    EXPECT_FALSE(screen->IsOptedInVisibility());

    tabs->Next();
    RunSeconds(1);
    const auto content = screen->GetComponentInChildren<AbiPermissionOnboardingContent>();
    ASSERT_TRUE(content) << "the second page is made";
    // The two false values below have different sources: the visibility one is the switch's choice
    // from the first page, the accepted one is this refusal.
    content->Decline();
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->IsOptedInToVisibility);
    EXPECT_FALSE(result->IsOnboardingAccepted);
    // The answer has already arrived without a frame being run, but the screen needs time to
    // finish closing.
    RunSeconds(1);
    EXPECT_EQ(screen->CurrentState(), TransitionState::CloseComplete);
}

} // namespace
} // namespace Veltrix::Platform::CrossGameSocial

/*
 * Tests the social profile widgets against in-memory services: invitations, player statistics,
 * paged displays, privacy switches and the full name field. Widgets are built from JSON prefabs
 * and started with the fixture's service locator, except the paged display, which takes a listener
 * and a start index. Fakes return futures that are already settled, and tests change their public
 * fields to choose the next answer. Labels show localisation keys instead of translations, so an
 * expected string states which key and arguments a widget asked for. A fake must be set up before
 * the call that reads it.
 */
#include "engine/content/Content.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/TextField.h"
#include "engine/ui/widgets/Toggle.h"
#include "foundation/promises/PromiseUtil.h"
#include "platform/social/core/AccountServices.h"
#include "platform/social/core/ClientSettings.h"
#include "platform/social/core/IClientSettingsService.h"
#include "platform/social/core/ServiceLocator.h"
#include "platform/social/core/SocialUtil.h"
#include "platform/social/onboarding/LocalizationManager.h"
#include "platform/social/onboarding/OnboardingServices.h"
#include "platform/social/screens/GuiTransition.h"
#include "platform/social/screens/InputEventService.h"
#include "platform/social/screens/Modals.h"
#include "platform/social/screens/widgets/FullNameInput.h"
#include "platform/social/screens/widgets/GameInviteWidgets.h"
#include "platform/social/screens/widgets/MultipleDisplay.h"
#include "platform/social/screens/widgets/PrivacySettings.h"
#include "platform/social/screens/widgets/ProfileWidgets.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PlatformLog.h"
#include "ui/kit/UITextView.h"

#include <map>

namespace Veltrix::Platform::CrossGameSocial {
namespace {

using Consent = Protos::SocialSettings_ConsentStatus;
using SetResult = Protos::SetAccountSettingsOutProto_Result;
using testing::ElementsAre;

/// Texts as "key(arguments)", so that a test sees which key and arguments a label got.
class EchoTable final : public Internal::ILocalizationManager {
public:
    void Initialize(const ServiceLocator&) override {}
    Ref<Internal::ILocaleService> LocaleService() const override { return nullptr; }
    Promises::Future<> WaitForInitialize() override { return {}; }
    std::string Localize(const std::string& key) const override { return key; }
    // Joins the arguments with commas and adds the parentheses even when there are none. A
    // formatted text therefore differs from a plain one: "title" comes from Localize, "title()"
    // from here with an empty list, and "title(Ada,3)" with two arguments.
    std::string LocalizeFormat(const std::string& key, const std::vector<Text::FormatArgument>& args) const override
    {
        std::string text = key + "(";
        for (size_t i = 0; i < args.size(); ++i)
            text += (i ? "," : "") + args[i].ToString();
        return text + ")";
    }
    // Any key counts as known, so code that asks first does not take its path for a missing text.
    bool HasKey(const std::string&) const override { return true; }
};

/// Account settings as the server holds them, and the changes sent, answered with `result`.
class FakeAccountSettings final : public IAccountSettingsService {
public:
    // One recorded call. An empty optional means the caller left that consent alone, which is
    // different from an engaged false, an explicit opt-out.
    struct Sent {
        std::optional<bool> online, lastPlayed, codeName, abi;
        std::string fullName;
    };

    void Initialize(Ref<ISocialService>) override {}
    const std::optional<Protos::AccountSettingsProto>& CachedAccountSettings() const override { return cached; }
    // Copies `settings` into `cached` on success. A failed read leaves `cached` as it was, so
    // after one good read a later failure still has old values behind it.
    Promises::Future<Protos::AccountSettingsProto> GetAccountSettings() override
    {
        if (failGet)
            return Promises::PromiseUtil::GetFailedFuture<Protos::AccountSettingsProto>(Error("unreadable"));
        cached = settings;
        return Promises::PromiseUtil::GetSucceededFuture(settings);
    }
    // Records the call before answering, so refused changes are in `sent` too. Neither `settings`
    // nor `cached` is updated, even on SUCCESS: a later read still gives what the test put there.
    Promises::Future<Protos::SetAccountSettingsOutProto>
    SetAccountSettings(std::optional<bool> online, std::optional<bool> lastPlayed, std::optional<bool> codeName,
                       std::optional<bool> abi, std::string fullName) override
    {
        sent.push_back({online, lastPlayed, codeName, abi, fullName});
        Protos::SetAccountSettingsOutProto reply;
        reply.Result = result;
        return Promises::PromiseUtil::GetSucceededFuture(reply);
    }

    // What the next successful read returns. A default-constructed proto stands for an account
    // whose consents are not set.
    Protos::AccountSettingsProto settings;
    std::optional<Protos::AccountSettingsProto> cached;
    std::vector<Sent> sent;
    // Read at the moment of each SetAccountSettings call, so a test can accept one change and
    // refuse the next.
    SetResult result = SetResult::SUCCESS;
    bool failGet = false;
};

// Client settings held in one field, which serves both the cached and the fetched answer. A change
// made by a test is visible through either at once.
class FakeClientSettings final : public IClientSettingsService {
public:
    void Initialize(Ref<ICrossGameSocialService>, std::string) override {}
    const std::optional<ClientSettings>& CachedClientSettings() const override { return settings; }
    Promises::Future<ClientSettings> GetClientSettings() override
    {
        // Dereferences without a check, so `settings` must stay engaged. Tests change its fields
        // and do not reset the optional.
        return Promises::PromiseUtil::GetSucceededFuture(*settings);
    }
    Promises::Future<bool> AreFeaturesEnabled(std::vector<FeatureType>, bool) override
    {
        return Promises::PromiseUtil::GetSucceededFuture(true);
    }

    std::optional<ClientSettings> settings = ClientSettings{};
};

// Reports the tutorials a test lists in `completed`. CompleteTutorials succeeds but drops its
// argument, so completing one through the service does not change the list.
class FakeOnboarding final : public IOnboardingService {
public:
    Promises::Future<std::vector<TutorialType>> GetCompletedTutorials() override
    {
        return Promises::PromiseUtil::GetSucceededFuture(completed);
    }
    Promises::Future<> CompleteTutorials(std::vector<TutorialType>) override
    {
        return Promises::PromiseUtil::GetSucceededFuture();
    }

    std::vector<TutorialType> completed;
};

// Components of one text object, pasted into the prefabs as a format argument. fmt does not scan
// arguments for placeholders, so the braces here are single, while those in the surrounding format
// strings are doubled.
constexpr const char* TEXT = R"({"Label": {}, "UITextView": {}, "Veltrix.Platform.CrossGameSocial.LocalizedText": {}})";

// Supplies what the widgets look up in the locator: localisation, input and error toasts. The
// error manager is initialised last, when the other two are already registered.
class SocialProfileWidgetsTest : public EngineTest {
protected:
    SocialProfileWidgetsTest()
    {
        CapturePlatformLog();
        m_locator.AddInstance<Internal::ILocalizationManager>(std::make_shared<EchoTable>());
        m_input = SceneObject::Create("Input")->AddComponent<InputEventService>();
        // The blocking manager gets its template before the service is initialised, so it is
        // complete when the first hold on input is taken.
        m_input->BlockingManager()->SetTemplate(SceneObject::CreateTemplate("Blocker"));
        m_input->Initialize(&m_input->GetTransform());
        m_locator.AddInstance(m_input);
        m_errors = Instantiate(Content::Parse<ErrorControllerManager>(fmt::format(
            R"({{"Veltrix.Platform.CrossGameSocial.ErrorControllerManager": {{"m_errorPrefab":
                {{"Veltrix.Platform.CrossGameSocial.ErrorToastController": {{"m_errorText": "Text"}},
                  "children": {{"Text": {}}}}}}}}})",
            TEXT)));
        m_errors->Initialize(m_locator);
        m_locator.AddInstance(m_errors);
    }

    // `child` is a path below the root and may have several steps, such as "Distance/Value".
    // Nothing is checked on the way, so the path must exist and end at an object with a
    // UITextView.
    static std::string TextOf(const Component& root, const std::string& child)
    {
        return root.GetTransform().Find(child)->GetComponent<Nerin::UITextView>()->GetLabel()->GetText();
    }

    // Gives an empty string when no toast is up, so a missing toast shows as a failed comparison
    // and not as a null dereference.
    std::string ToastText() const { return m_errors->Toast() ? TextOf(*m_errors->Toast(), "Text") : ""; }

    ServiceLocator m_locator;
    Ref<InputEventService> m_input;
    Ref<ErrorControllerManager> m_errors;
};

TEST_F(SocialProfileWidgetsTest, AnInvitationNamesUpToThreeFriendsOrTwoAndTheCountOfTheOthers)
{
    const auto item = Instantiate(Content::Parse<GameInviteItem>(fmt::format(
        R"({{"Veltrix.Platform.CrossGameSocial.GameInviteItem": {{"m_gameImage": null, "m_seenIndicator": "New",
            "m_inviteMessageText": "Line", "m_gameTitleText": "Title", "m_gameDescriptionText": "About",
            "m_tapPromptText": "Tap", "m_dynamicHeightController": null}},
            "children": {{"New": {{}}, "Line": {0}, "Title": {0}, "About": {0}, "Tap": {0}}}}})",
        TEXT)));
    // Up to three names are all listed, each count with its own key. From four on, two are named
    // and the rest counted: five names give "Ada,Bo" and 5 - 2 = 3.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"Ada"}, "veltrix_game_invite_one_friend(Ada)"},
        {{"Ada", "Bo"}, "veltrix_game_invite_two_friends(Ada,Bo)"},
        {{"Ada", "Bo", "Cy"}, "veltrix_game_invite_three_friends(Ada,Bo,Cy)"},
        {{"Ada", "Bo", "Cy", "Di", "Ed"}, "veltrix_game_invite_multiple_friends(Ada,Bo,3)"},
    };
    for (const auto& [names, line] : cases) {
        // The same item is initialised again for each case, so a second call must replace the
        // earlier line. The `true` marks the invitation as seen, which hides the "New" indicator.
        item->Initialize(m_locator, "b", nullptr, names, "game_b", "about_b", "tap", true, {});
        EXPECT_EQ(TextOf(*item, "Line"), line);
        EXPECT_FALSE(item->GetTransform().Find("New")->GetSceneObject().IsActiveSelf()) << "seen";
    }
    // An empty list hides the item and logs one error, but the other parts are still filled in:
    // the title is set and the indicator follows the seen flag.
    item->Initialize(m_locator, "b", nullptr, {}, "game_b", "about_b", "tap", false, {});
    EXPECT_FALSE(item->GetSceneObject().IsActiveSelf()) << "no names: the item hides";
    EXPECT_EQ(TakeErrors("Missing usernames in invite."), 1);
    // IsActiveSelf reads the object's own flag, so the indicator counts as active here although
    // the item above it is hidden.
    EXPECT_TRUE(item->GetTransform().Find("New")->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(TextOf(*item, "Title"), "game_b");
}

TEST_F(SocialProfileWidgetsTest, StatisticsShowWholeKilometresAndTheYearJoined)
{
    const auto stats = Instantiate(Content::Parse<PlayerStatsWidget>(fmt::format(
        R"({{"Veltrix.Platform.CrossGameSocial.PlayerStatsWidget": {{"m_distanceWidget": "Distance",
            "m_activeSinceWidget": "Since"}}, "children": {{
            "Distance": {{"Veltrix.Platform.CrossGameSocial.SingleStatWidget": {{"m_statValue": "Value", "m_statLabel": "Label"}},
                          "children": {{"Value": {0}, "Label": {0}}}}},
            "Since": {{"Veltrix.Platform.CrossGameSocial.SingleStatWidget": {{"m_statValue": "Value", "m_statLabel": "Label"}},
                       "children": {{"Value": {0}, "Label": {0}}}}}}}}})",
        TEXT)));
    // This is 11 July 2021, 10:40 UTC. In the middle of a year no time zone can move it into
    // another one.
    const int64_t july2021 = 1'626'000'000'000;
    // Kilometres are cut, not rounded: 0.99 gives 0, and the 12345.6 below gives 12,345 where
    // rounding would give 12,346.
    stats->Initialize(m_locator, 0.99, july2021);
    EXPECT_EQ(TextOf(*stats, "Distance/Value"), "0 KM");
    EXPECT_EQ(TextOf(*stats, "Since/Value"), "2021");
    // A sign-up time of 0 means none is known. GetYearJoinedMs must then give a time in the
    // current year and not 1970, the year of the epoch.
    stats->UpdateWidget(12345.6, PlayerProfileWidgets::GetYearJoinedMs(0));
    EXPECT_EQ(TextOf(*stats, "Distance/Value"), "12,345 KM");
    EXPECT_EQ(TextOf(*stats, "Since/Value"), stats->FormatYearMs(TimeUtil::GetMsSinceEpoch()))
        << "no sign-up: this year";

    // The calendar year of the sign-up where the phone is: not a week-based year (1 January 2027 is in the last
    // week of 2026, 31 December 2024 in the first of 2025), and the local day, not the UTC one.
    struct Row {
        DateTime utc;
        int offsetHours;
        const char* year;
    };
    // Rows sit close to a year's edge or on a leap day. 00:30 UTC on 1 January 2027 is 16:30 on 31
    // December 2026 at -8 hours, so "2026"; 23:30 UTC on 31 December 2024 is 08:30 the next day at
    // +9, so "2025".
    const Row ROWS[] = {
        {DateTime(2027, 1, 1, 0, 30), 0, "2027"},    {DateTime(2027, 1, 1, 0, 30), -8, "2026"},
        {DateTime(2027, 1, 1, 0, 30), 9, "2027"},    {DateTime(2027, 1, 1, 12), 0, "2027"},
        {DateTime(2024, 12, 31, 12), 0, "2024"},     {DateTime(2024, 12, 31, 23, 30), -8, "2024"},
        {DateTime(2024, 12, 31, 23, 30), 9, "2025"}, {DateTime(2028, 2, 29), 0, "2028"},
        {DateTime(2028, 2, 29), -8, "2028"},         {DateTime(2028, 2, 29, 23), 9, "2028"},
    };
    for (const Row& row : ROWS) {
        // The offset must be in place before UpdateWidget, because the year text is made during
        // that call.
        Time::SetUtcOffset(Duration::FromHours(row.offsetHours));
        stats->UpdateWidget(0, row.utc.ToUnixMilliseconds());
        EXPECT_EQ(TextOf(*stats, "Since/Value"), row.year)
            << row.utc.ToUnixMilliseconds() << " ms at UTC" << std::showpos << row.offsetHours << " h";
    }
}

/// A page whose ways in and out take a second, or no time.
std::string Page(const std::string& name, float seconds)
{
    // Both transitions are the same component type on one object, so the second key carries "#2"
    // to stay distinct in the JSON, and the item refers to each by its key. One duration serves
    // both directions. The result goes into another format string as an argument, so its braces
    // are not read again.
    return fmt::format(R"({{"name": "{0}", "CanvasGroup": {{}},
        "Veltrix.Platform.CrossGameSocial.AlphaTransition": {{"m_type": "IN", "m_duration": {1}}},
        "Veltrix.Platform.CrossGameSocial.AlphaTransition#2": {{"m_type": "OUT", "m_duration": {1}}},
        "Veltrix.Platform.CrossGameSocial.MultipleDisplayItem": {{
            "m_transitionsInForNext": [":Veltrix.Platform.CrossGameSocial.AlphaTransition"],
            "m_transitionsOutForNext": [":Veltrix.Platform.CrossGameSocial.AlphaTransition#2"],
            "m_canvasGroup": "."}}}})",
                       name, seconds);
}

TEST_F(SocialProfileWidgetsTest, PagesChangeWithTransitionsAndEachLeavingPageGoesWhenItsOwnChangeEnds)
{
    const auto display = Instantiate(Content::Parse<MultipleDisplayGuiController>(fmt::format(
        R"({{"Veltrix.Platform.CrossGameSocial.MultipleDisplayGuiController": {{
              "m_displayItemPrefabs": [{}, {}, {}], "m_displayItemParent": "."}}}})",
        Page("First", 1), Page("Second", 1), Page("Third", 0.2f))));
    std::vector<int> heard;
    // Initialising already reports the first page, which is the single 0 in `heard`. The callback
    // asks the display for its index instead of taking one, so the list also proves that the index
    // changes before the listener is told.
    display->Initialize(Unowned([&] { heard.push_back(display->SelectedIndex()); }), 0);
    display->Back();
    display->SelectIndex(0);
    EXPECT_THAT(heard, ElementsAre(0)) << "nothing before the first page, nor to the page shown";

    // The old page stays in the count while it fades out, so two pages exist during a change. This
    // one starts at 0 s and ends at 1 s.
    display->Next();
    EXPECT_THAT(heard, ElementsAre(0, 1)) << "the listener sees the new index";
    EXPECT_EQ(display->PageCount(), 2u);
    RunSeconds(0.5);
    // A second change while the first still plays: the first page goes when its own change ends, the second
    // page when the later change ends, and the page now shown stays.
    display->Next();
    EXPECT_EQ(display->PageCount(), 3u);
    // The clock is now at 1.2 s. The first page left at 1 s; the second began to leave at 0.5 s
    // and has until 1.5 s, although the third page's own 0.2 s way in is long over.
    RunSeconds(0.7);
    EXPECT_EQ(display->PageCount(), 2u) << "the first page is gone, the second still leaves";
    // At 1.7 s the second page's change has ended too, which leaves the page that is shown.
    RunSeconds(0.5);
    EXPECT_EQ(display->PageCount(), 1u);
    ASSERT_TRUE(display->CurrentDisplayItem());
    EXPECT_EQ(display->CurrentDisplayItem()->GetSceneObject().Name(), "Third(Clone)");
    display->Next();
    EXPECT_THAT(heard, ElementsAre(0, 1, 2)) << "no page after the last";
}

// Adds the account, client and onboarding fakes and builds the settings widget, but does not
// initialise it. Each test first arranges the fakes and then calls Initialize itself.
class PrivacyTest : public SocialProfileWidgetsTest {
protected:
    PrivacyTest()
    {
        m_locator.AddInstance<IAccountSettingsService>(m_account);
        m_locator.AddInstance<IClientSettingsService>(m_client);
        m_locator.AddInstance<IOnboardingService>(m_onboarding);
        // The three settings share one inner prefab. Its switch calls "Toggle" on the parent
        // object through onValueChanged, and this wiring is what turns a flipped switch into a
        // request to the server.
        m_widget = Instantiate(Content::Parse<PlayerSettingsWidget>(fmt::format(
            R"({{"Veltrix.Platform.CrossGameSocial.PlayerSettingsWidget": {{"m_title": "Title",
                "m_lastPlayedSetting": "LastPlayed", "m_codeNameSetting": "CodeName",
                "m_abiVisibilitySetting": "Abi", "m_changeNameWidget": "ChangeName",
                "m_toggleSettingsDynamicHeightController": "."}},
                "Veltrix.Platform.CrossGameSocial.DynamicHeightController": {{"m_parent": ".", "m_layoutGroup": "."}},
                "RectTransform": {{}}, "ListLayout": {{}},
                "children": {{"Title": {0}, "LastPlayed": {1}, "CodeName": {1}, "Abi": {1},
                  "ChangeName": {{"Veltrix.Platform.CrossGameSocial.ChangeFullNameSettingWidget": {{
                    "m_fullNameInputGuiPrefab": null, "m_title": "T", "m_changeNameButtonText": "B",
                    "m_changeNameDescription": "D", "m_nameText": "Name"}},
                    "children": {{"T": {0}, "B": {0}, "D": {0}, "Name": {0}}}}}}}}})",
            TEXT,
            fmt::format(R"({{"Veltrix.Platform.CrossGameSocial.ToggleSettingWidget": {{"m_settingDescription": "Text",
                "m_toggle": "Switch"}}, "children": {{"Text": {}, "Switch": {{"Toggle": {{"onValueChanged":
                [{{"target": "..", "method": "Toggle"}}]}}}}}}}})",
                        TEXT))));
    }

    bool IsOn(const std::string& setting) const
    {
        return m_widget->GetTransform().Find(setting + "/Switch")->GetComponent<Toggle>()->IsOn();
    }
    bool IsShown(const std::string& setting) const
    {
        return m_widget->GetTransform().Find(setting)->GetSceneObject().IsActiveSelf();
    }
    /// Flips the switch as the player would.
    void Flip(const std::string& setting) const
    {
        // Submits the switch instead of assigning its value, so the change passes through
        // onValueChanged to the setting widget.
        m_widget->GetTransform().Find(setting + "/Switch")->GetComponent<Toggle>()->OnSubmit();
    }

    // Member initialisers run before the constructor's body, so the fakes exist when they are
    // registered. Keeping the concrete types lets tests change the same objects that the widget
    // reaches through the interfaces.
    std::shared_ptr<FakeAccountSettings> m_account = std::make_shared<FakeAccountSettings>();
    std::shared_ptr<FakeClientSettings> m_client = std::make_shared<FakeClientSettings>();
    std::shared_ptr<FakeOnboarding> m_onboarding = std::make_shared<FakeOnboarding>();
    Ref<PlayerSettingsWidget> m_widget;
};

TEST_F(PrivacyTest, UnsetConsentsShowLastPlayedAndCodenamesOnAndTheAddressBookOff)
{
    // The codename switch is hidden unless this is set, and the address book switch needs its
    // tutorial completed. Both are arranged so that the defaults of all three switches can be
    // read.
    m_client->settings->IsCodeNameSettingEnabled = true;
    m_onboarding->completed = {TutorialType::ADDRESS_BOOK_DISCOVERABILITY};
    m_account->settings.FullName = "Ada Lovelace";
    const auto ready = m_widget->Initialize(m_locator, &m_widget->GetTransform());
    RunFrames(3);
    EXPECT_EQ(ready.Status(), Promises::PromiseStatus::CompletedSucceeded);
    EXPECT_TRUE(IsOn("LastPlayed"));
    EXPECT_TRUE(IsOn("CodeName"));
    EXPECT_FALSE(IsOn("Abi"));
    EXPECT_TRUE(IsShown("Abi"));
    EXPECT_TRUE(IsShown("ChangeName"));
    EXPECT_EQ(TextOf(*m_widget, "ChangeName/Name"), "Ada Lovelace");
    // Putting the switches into their starting positions must not count as a player's change, so
    // nothing may have been sent.
    EXPECT_TRUE(m_account->sent.empty());
}

TEST_F(PrivacyTest, WhatTheFeaturesAndTutorialsAllowIsShown)
{
    // With address book import disabled, the completed tutorial and the stored name are not
    // enough: both the discoverability switch and the name change stay hidden.
    m_client->settings->DisabledFeatures = {FeatureType::ADDRESS_BOOK_IMPORT};
    m_onboarding->completed = {TutorialType::ADDRESS_BOOK_DISCOVERABILITY};
    m_account->settings.FullName = "Ada";
    m_widget->Initialize(m_locator, &m_widget->GetTransform()).Dispose();
    EXPECT_FALSE(IsShown("CodeName"));
    EXPECT_FALSE(IsShown("Abi"));
    EXPECT_FALSE(IsShown("ChangeName"));

    // The feature is back but the tutorial is not done. That hides the discoverability switch
    // alone, since changing the name does not depend on the tutorial. The widget is initialised
    // again, so parts hidden before must be able to return.
    m_client->settings->DisabledFeatures.clear();
    m_onboarding->completed.clear();
    m_widget->Initialize(m_locator, &m_widget->GetTransform()).Dispose();
    EXPECT_FALSE(IsShown("Abi")) << "the discoverability tutorial not done";
    EXPECT_TRUE(IsShown("ChangeName"));

    // The earlier reads have left settings in the cache. The failed read must still fail the
    // returned future and raise a toast, not pass off the cached values as current.
    m_account->failGet = true;
    const auto failed = m_widget->Initialize(m_locator, &m_widget->GetTransform());
    EXPECT_EQ(failed.Status(), Promises::PromiseStatus::CompletedFailed);
    EXPECT_EQ(ToastText(), "get_privacy_settings_error_message");
}

TEST_F(PrivacyTest, AFlipSendsOneConsentAndShowsOnlyWhatTheServerTook)
{
    m_account->settings.LastPlayedDateConsent = Consent::OPT_IN;
    m_widget->Initialize(m_locator, &m_widget->GetTransform()).Dispose();

    Flip("LastPlayed");
    ASSERT_EQ(m_account->sent.size(), 1u);
    // True just for an engaged false; an empty optional does not equal false, so a request that
    // left the consent out would fail here.
    EXPECT_EQ(m_account->sent[0].lastPlayed, false);
    // These test whether a value is present, not what it is. An explicit false for another consent
    // would fail as well, because one flip may touch one setting only.
    EXPECT_FALSE(m_account->sent[0].codeName || m_account->sent[0].abi || m_account->sent[0].online);
    EXPECT_EQ(m_account->sent[0].fullName, "");
    EXPECT_FALSE(IsOn("LastPlayed"));
    EXPECT_EQ(m_input->BlockingManager()->BlockingCount(), 0) << "the hold is released";

    // Refused: the switch goes back to what the server last took, the off it accepted a moment ago.
    m_account->result = SetResult::ERROR_UNKNOWN;
    Flip("LastPlayed");
    EXPECT_FALSE(IsOn("LastPlayed"));
    EXPECT_EQ(ToastText(), "set_privacy_settings_error_message");
    EXPECT_EQ(m_account->sent.back().lastPlayed, true);
}

TEST_F(SocialProfileWidgetsTest, TheFullNameFieldKeepsNoEmojiAndFiftyUnitsAtMost)
{
    const auto input = Instantiate(Content::Parse<FullNameInputGuiController>(fmt::format(
        R"({{"Veltrix.Platform.CrossGameSocial.FullNameInputGuiController": {{"m_titleText": "T",
            "m_descriptionText": "D", "m_placeholderText": "P", "m_confirmButtonText": "C",
            "m_declineButtonText": "X", "m_friendReferenceWidget": "Contacts", "m_nameInputField": "Field",
            "m_dynamicHeightController": ".", "m_submitButton": "Submit"}},
            "Veltrix.Platform.CrossGameSocial.DynamicHeightController": {{"m_parent": ".", "m_layoutGroup": "."}},
            "RectTransform": {{}}, "ListLayout": {{}},
            "children": {{"T": {0}, "D": {0}, "P": {0}, "C": {0}, "X": {0}, "Field": {{"TextField": {{}}}},
              "Submit": {{"Button": {{}}}},
              "Contacts": {{"Veltrix.Platform.CrossGameSocial.FriendReferenceWidget": {{"connectText": "Line"}},
                "children": {{"Line": {0}}}}}}}}})",
        TEXT)));
    const auto account = std::make_shared<FakeAccountSettings>();
    // The field's widget finds the account service through the locator, so it is registered before
    // Initialize.
    m_locator.AddInstance<IAccountSettingsService>(account);
    std::vector<std::string> saved;
    // The callback collects names that were saved, which lets the end of the test show that a
    // refused name does not reach it. Five contacts are worded like an invitation: two names and a
    // count of 3.
    input->Initialize(m_locator, false, {}, Unowned([&](const std::string& name) { saved.push_back(name); }), {},
                      {"Ada", "Bo", "Cy", "Di", "Ed"});
    EXPECT_EQ(TextOf(*input, "D"), "full_name_input_description");
    EXPECT_EQ(TextOf(*input, "Contacts/Line"), "full_name_input_reference_multiple_contacts(Ada,Bo,3)");

    // The prefab has one TextField and one Button, so a search by type is unambiguous.
    TextField& field = *input->GetComponentInChildren<TextField>();
    Button& submit = *input->GetComponentInChildren<Button>();
    field.SetText("\xF0\x9F\x98\x80\xF0\x9F\x91\x8D"); // two emoji
    EXPECT_EQ(field.GetText(), "");
    // Removing the emoji leaves an empty name, and an empty name cannot be submitted.
    EXPECT_FALSE(submit.IsInteractable());
    field.SetText(std::string(60, 'a'));
    EXPECT_EQ(field.GetText(), std::string(50, 'a'));
    // The emoji adds two UTF-16 units, or four UTF-8 bytes, to 45 letters, which stays under 50
    // either way. It must go because it is an emoji, not because of the length, and the letters
    // before it must survive.
    field.SetText(std::string(45, 'b') + "\xF0\x9F\x98\x80");
    EXPECT_EQ(field.GetText(), std::string(45, 'b'));
    EXPECT_TRUE(submit.IsInteractable());

    // Set before OnSubmit, since the fake reads its result during the call.
    account->result = SetResult::ERROR_INAPPROPRIATE_NAME;
    input->OnSubmit();
    EXPECT_EQ(ToastText(), "inappropriate_receiver_name_error_message");
    EXPECT_TRUE(saved.empty());
    // The name sent is the filtered text of the field, without the emoji that was typed.
    EXPECT_EQ(account->sent.back().fullName, std::string(45, 'b'));
    // A change of name must leave these consents empty, so that it does not opt the player in or
    // out of anything along the way.
    EXPECT_FALSE(account->sent.back().lastPlayed || account->sent.back().abi);
}

} // namespace
} // namespace Veltrix::Platform::CrossGameSocial

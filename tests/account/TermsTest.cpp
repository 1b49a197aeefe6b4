/*
 * Tests how players are asked to accept the terms of use and the privacy policy, using a mocked
 * player service that holds each reply until the test gives it. Request starts the manager, Accept
 * taps the button of the legal screen on top, and the test then calls the stored callback with a
 * status. The terms come before the privacy policy, and the result arrives in m_outcomes. A
 * refusal reports false and asks again, so one request can report more than once.
 */
#include "account/api/player/IPlayerService.h"
#include "account/terms/PrivacyAndTOSViewController.h"
#include "account/terms/PrivacyPolicyAndTOSManager.h"
#include "core/localization/LocalizationManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/widgets/Toggle.h"
#include "protocol/sample/PrivacypolicyRpc.h"
#include "protocol/stringtemplate/StringTemplate.h"
#include "protocol/termsofuse/TermsOfUseRpc.h"
#include "tests/support/MockPlayerManager.h"
#include "tests/ui/StageTest.h"
#include "ui/controls/UIButton.h"
#include "ui/modals/AlertModalViewController.h"
#include "ui/screens/UIManager.h"
#include "ui/views/UILocalizedTextView.h"

namespace Tavro {
namespace {

using testing::ElementsAre;
using testing::NiceMock;
using TermsStatus = IPlayerService::TermsStatus;
using PrivacyStatus = IPlayerService::PrivacyStatus;

/// Answers each acceptance when the test says, and with refusals such as ERROR_MIN_TIMESTAMP_NOT_SET, which the
/// sandbox's server never gives.
class MockPlayerService : public IPlayerService {
public:
    MOCK_METHOD(void, AcceptPrivacyPolicy, (Callback<void(PrivacyStatus)>), (override));
    MOCK_METHOD(void, SetCodename, (const std::string&, Callback<void(const SetCodenameResult&)>), (override));
    MOCK_METHOD(void, SetAvatarPortrait,
                (Protos::Player::AvatarPortrait, Callback<void(const SetAvatarPortraitResult&)>), (override));
    MOCK_METHOD(void, UpdatePlayerAvatarIcons, (Callback<void(const GetAvatarPortraitsResult&)>), (override));
    MOCK_METHOD(std::shared_ptr<Quarnix::IActionRequest>, CreateGetAvatarPortraitsRequest,
                (Callback<void(const GetAvatarPortraitsResult&)>), (override));
    MOCK_METHOD(void, GetPlayerGlobalSummary,
                (const std::string&, VeltrixLabs::Client::LatLng, const std::string&,
                 Callback<void(const GetPlayerGlobalSummaryResult&)>),
                (override));
    MOCK_METHOD(void, GetOrCreatePlayer,
                (const Protos::Player::PlayerLocaleProto&, const DeviceInfo&,
                 Callback<void(const GetOrCreatePlayerResult&)>),
                (override));
    MOCK_METHOD(void, SetPlayerPreferences, (const PlayerPreferences&, SavedCallback), (override));
    MOCK_METHOD(std::shared_ptr<Quarnix::IActionRequest>, GetPlayerPreferencesRequest,
                (const PlayerPreferences&, SavedCallback), (override));
    MOCK_METHOD(std::shared_ptr<Quarnix::IActionRequest>, CreateGetOrCreatePlayerRequest,
                (const Protos::Player::PlayerLocaleProto&, const DeviceInfo&,
                 Callback<void(const GetOrCreatePlayerResult&)>),
                (override));
    // The call has two callbacks, one for the terms and one for the saved preferences, and the
    // tests answer them separately.
    MOCK_METHOD(void, AcceptTermsOfUse, (Callback<void(TermsStatus)>, const PlayerPreferences&, SavedCallback),
                (override));
    MOCK_METHOD(void, AcceptSafetyWarning, (Callback<void(SafetyStatus)>), (override));
    MOCK_METHOD(void, CompleteTutorial, (PlayerTutorialType, Callback<void(const CompletePlayerTutorialResult&)>),
                (override));
    MOCK_METHOD(void, SetLanguage, (Protos::Common::Language, Callback<void(const SetLanguageResult&)>), (override));
    MOCK_METHOD(void, LoginPlayer, (Callback<void(const LoginPlayerResult&)>), (override));
    MOCK_METHOD(void, SetMapPatrolEnabled, (bool, Callback<void(const SetMapPatrolEnabledResult&)>), (override));
    MOCK_METHOD(void, ViewMapPatrolSummary, (Callback<void(const ViewMapPatrolSummaryResult&)>), (override));
};

class TermsTest : public StageTest {
protected:
    TermsTest()
    {
        GetContainer().BindInstance<IPlayerService>(m_service);
        GetContainer().BindInstance<IPlayerManager>(m_player);
        GetContainer().BindInstance<ILocalizationManager>(LocalizationManager::Instance());
        // The texts have to be there before a request, since the manager shows an alert instead of
        // a legal screen that lacks them.
        AddLegalTexts(Language::LANGUAGE_EN);
        m_manager = GetContainer().Create<PrivacyPolicyAndTOSManager>();
        ON_CALL(m_service, AcceptTermsOfUse)
            .WillByDefault([this](Callback<void(TermsStatus)> terms, const PlayerPreferences& preferences,
                                  IPlayerService::SavedCallback saved) {
                m_sent.push_back(preferences);
                // Only the latest callback is kept, so a test must accept on the screen first and
                // then reply, once for each acceptance.
                m_termsReply = std::move(terms);
                m_savedReply = std::move(saved);
            });
        ON_CALL(m_service, AcceptPrivacyPolicy).WillByDefault([this](Callback<void(PrivacyStatus)> privacy) {
            m_privacyReply = std::move(privacy);
        });
    }

    /// The texts of both screens, in that language, as their bundle brings them.
    static void AddLegalTexts(Language language)
    {
        // The bundle holds six entries, such as ID_LEGAL_TERMS_OF_USE_TITLE with the value TITLE,
        // each for the given language only.
        Protos::StringTemplate::StringTemplateBundleProto bundle;
        for (const char* part : {"TERMS_OF_USE", "PRIVACY_POLICY"}) {
            for (const char* text : {"TITLE", "BODY", "BUTTON"})
                bundle.StringsTemplates[fmt::format("ID_LEGAL_{}_{}", part, text)].Values[int32_t(language)] = text;
        }
        LocalizationManager::Instance()->AddBundle({.AssetName = EnumName(language)}, bundle.ToBytes());
    }

    void Request(bool privacy, bool terms)
    {
        // The outcomes are appended, not overwritten, so repeated reports from one request stay
        // visible in their order.
        m_manager->RequestUserAcceptance(privacy, terms,
                                         Unowned([this](bool accepted) { m_outcomes.push_back(accepted); }));
        RunSeconds(FADE_SECONDS);
    }

    /// The legal screen on top, if one is showing.
    static Ref<PrivacyAndTOSViewController> Shown()
    {
        // The cast gives an empty reference when another kind of screen is on top, such as the
        // alert about missing texts.
        return Resolve<UIManager>()->CurrentViewController().As<PrivacyAndTOSViewController>();
    }

    // The text comes back as its identifier, which tells the two legal screens apart. A legal
    // screen must be showing, as the result of Shown() is used unchecked.
    static std::string TitleId() { return Shown()->GetComponentInChildren<UILocalizedTextView>()->GetText(); }

    void Accept()
    {
        // The tap only sends the acceptance; nothing is decided until the test calls the stored
        // reply.
        Tap(*Shown()->AcceptButton());
        RunSeconds(FADE_SECONDS);
    }

    NiceMock<MockPlayerService> m_service;
    NiceMock<MockPlayerManager> m_player;
    Ref<PrivacyPolicyAndTOSManager> m_manager;
    std::vector<PlayerPreferences> m_sent;
    std::vector<bool> m_outcomes;
    Callback<void(TermsStatus)> m_termsReply;
    IPlayerService::SavedCallback m_savedReply;
    Callback<void(PrivacyStatus)> m_privacyReply;
};

TEST_F(TermsTest, TermsWithTheOptInThenPrivacyThenDone)
{
    Request(true, true);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(TitleId(), "ID_LEGAL_TERMS_OF_USE_TITLE");
    // The opt-in is offered on the terms screen and starts switched off, so the player has to
    // choose it.
    const Ref<Toggle> optIn = Shown()->GetComponentInChildren<Toggle>();
    ASSERT_TRUE(optIn);
    EXPECT_FALSE(optIn->IsOn());
    Tap(*optIn);
    Accept();

    PlayerPreferences expected = PrivacyPolicyAndTOSManager::DefaultPreferences(true);
    ASSERT_THAT(m_sent, ElementsAre(expected));
    // The opt-in switches on marketing e-mail and push notifications, but leaves those for opened
    // gifts and guild invites off.
    EXPECT_TRUE(expected.EmailMarketingIsEnabled && expected.PushNotificationsIsEnabled
                && !expected.GiftOpenedNotificationsIsEnabled && !expected.GuildInviteNotificationsIsEnabled);
    // The expectation is set before the reply, because the preferences are stored from within that
    // callback.
    EXPECT_CALL(m_player, SetDefaultPreferences(expected));
    m_savedReply(true);
    // The saved preferences alone do not move things on: the privacy policy waits for the reply
    // about the terms.
    EXPECT_FALSE(Shown());

    m_termsReply(TermsStatus::SUCCESS);
    RunSeconds(FADE_SECONDS);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(TitleId(), "ID_LEGAL_PRIVACY_POLICY_TITLE");
    EXPECT_FALSE(Shown()->GetComponentInChildren<Toggle>());
    // One of two acceptances is not an outcome yet; the single true comes after the privacy
    // policy's reply.
    EXPECT_TRUE(m_outcomes.empty());

    Accept();
    m_privacyReply(PrivacyStatus::SUCCESS);
    EXPECT_THAT(m_outcomes, ElementsAre(true));
    EXPECT_FALSE(Shown());
}

TEST_F(TermsTest, OnlyThePrivacyPolicySendsNoPreferences)
{
    Request(true, false);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(TitleId(), "ID_LEGAL_PRIVACY_POLICY_TITLE");
    Accept();
    // Nothing was sent with preferences, so the terms were not accepted on the player's behalf.
    EXPECT_TRUE(m_sent.empty());
    // A policy that was already accepted counts as accepted.
    m_privacyReply(PrivacyStatus::ERROR_ALREADY_ACCEPTED_PRIVACY_POLICY);
    EXPECT_THAT(m_outcomes, ElementsAre(true));
}

TEST_F(TermsTest, UnsavedPreferencesAreNotStored)
{
    Request(false, true);
    Accept();
    EXPECT_CALL(m_player, SetDefaultPreferences).Times(0);
    // Failing to save the preferences keeps them from being stored, yet the acceptance of the
    // terms still goes through and reports true.
    m_savedReply(false);
    m_termsReply(TermsStatus::ERROR_ALREADY_ACCEPTED_TERMS_OF_USE);
    EXPECT_THAT(m_outcomes, ElementsAre(true));
    // Without a tap on the opt-in, the preferences sent are the defaults for false.
    EXPECT_THAT(m_sent, ElementsAre(PrivacyPolicyAndTOSManager::DefaultPreferences(false)));
}

TEST_F(TermsTest, ARefusalReportsFalseAndAsksAgain)
{
    Request(true, true);
    Accept();
    m_termsReply(TermsStatus::ERROR_INVALID_TIMESTAMP);
    EXPECT_EQ(TakeErrors("Failed to accept Terms Of Use with error: ERROR_INVALID_TIMESTAMP"), 1);
    RunSeconds(FADE_SECONDS);
    // The refusal is reported at once, and the terms screen returns without a new request from the
    // test.
    EXPECT_THAT(m_outcomes, ElementsAre(false));
    ASSERT_TRUE(Shown());
    EXPECT_EQ(TitleId(), "ID_LEGAL_TERMS_OF_USE_TITLE");

    Accept();
    m_termsReply(TermsStatus::SUCCESS);
    RunSeconds(FADE_SECONDS);
    Accept();
    m_privacyReply(PrivacyStatus::ERROR_MIN_TIMESTAMP_NOT_SET);
    EXPECT_EQ(TakeErrors("Failed to accept Privacy Policy with error: ERROR_MIN_TIMESTAMP_NOT_SET"), 1);
    RunSeconds(FADE_SECONDS);
    // Only the refused part is asked again: the terms accepted before it are not shown a second
    // time.
    EXPECT_EQ(TitleId(), "ID_LEGAL_PRIVACY_POLICY_TITLE");
    Accept();
    m_privacyReply(PrivacyStatus::SUCCESS);
    // There are two refusals, one for each text, and then the final success.
    EXPECT_THAT(m_outcomes, ElementsAre(false, false, true));
    // The terms were sent twice, once refused and once accepted; the retry of the privacy policy
    // did not send them again.
    EXPECT_EQ(m_sent.size(), 2u);
}

TEST_F(TermsTest, TermsWithoutTheirTextsAreNotShownButTheFailureIsAndARetryShowsThemOnceTheyHaveCome)
{
    // The fixture added the texts for English only, so switching to French leaves both screens
    // without theirs.
    LocalizationManager::Instance()->SetLanguage(Language::LANGUAGE_FR);
    Request(true, true);
    EXPECT_FALSE(Shown());
    const auto alert = Resolve<UIManager>()->CurrentViewController().As<AlertModalViewController>();
    ASSERT_TRUE(alert);
    std::string said;
    // The labels are joined, so the check does not depend on which of them carries the message or
    // the button's caption.
    for (const Ref<Label>& label : alert->GetComponentsInChildren<Label>())
        said += label->GetText() + "\n";
    EXPECT_THAT(said, testing::HasSubstr("The texts to accept could not be loaded"));
    EXPECT_THAT(said, testing::HasSubstr("Retry"));
    // The back key tries again too, which tells of the failure again: there is no way past it but the retry.
    PressBack();
    RunSeconds(FADE_SECONDS);
    // The first alert is gone, so the one found next is a new alert and not the old one still
    // open.
    EXPECT_FALSE(alert);
    const auto again = Resolve<UIManager>()->CurrentViewController().As<AlertModalViewController>();
    ASSERT_TRUE(again);

    // The texts arrive while the alert is open, and the retry is what makes the manager look for
    // them again.
    AddLegalTexts(Language::LANGUAGE_FR);
    Tap(*again, "Confirm");
    RunSeconds(FADE_SECONDS);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(TitleId(), "ID_LEGAL_TERMS_OF_USE_TITLE");
    Accept();
    m_termsReply(TermsStatus::SUCCESS);
    RunSeconds(FADE_SECONDS);
    EXPECT_EQ(TitleId(), "ID_LEGAL_PRIVACY_POLICY_TITLE");
    // Missing texts are not a refusal: neither alert reported an outcome to the caller.
    EXPECT_TRUE(m_outcomes.empty());
}

TEST_F(TermsTest, TheMessagesLinksOpenTheFullTextsInTheBrowser)
{
    Request(true, true);
    const Ref<Label> message = Find(*Shown(), "Message")->GetComponent<Label>();
    // The text is replaced by one with both known links and a third, unknown one, so that all
    // three can be tapped.
    message->SetText(
        R"(Read the <link="tos">terms</link>, the <link="privacy">policy</link> or <link="other">this</link>.)");
    // The text needs to be laid out before its links have positions to ask for.
    RunFrames(2);

    // Where each link lies, found by asking the rendered text.
    std::map<std::string, Vector2> links;
    const Rect area = RectTransform::Of(*message).ScreenRect();
    // The label's area is probed in steps of 4 in both directions, fine enough here to hit each
    // word.
    for (float y = area.Min().y; y < area.Max().y; y += 4) {
        for (float x = area.Min().x; x < area.Max().x; x += 4) {
            // The first point found for a link is kept; try_emplace ignores the later ones.
            if (const auto link = message->LinkAt({x, y}))
                links.try_emplace(*link, Vector2{x, y});
        }
    }
    // All three links must have been found, since links.at() below throws for a missing name.
    ASSERT_EQ(links.size(), 3u);
    // The unknown link is tapped first and must open nothing. The other two follow in the order in
    // which the addresses are expected.
    for (const char* name : {"other", "tos", "privacy"}) {
        RunFrames();
        InputFeed::Tap(links.at(name));
        RunFrames(2);
    }
    // The point lies 40 beyond the label's upper edge, outside its text.
    InputFeed::Tap(area.Max() + Vector2{0, 40}); // Not on a link.
    RunFrames(2);
    // Four taps open two pages, so neither the unknown link nor the tap outside had any effect.
    EXPECT_THAT(GetDevice().OpenedUrls(),
                ElementsAre("https://corvane.example.test/terms/", "https://corvane.example.test/privacy/"));
}

} // namespace
} // namespace Tavro

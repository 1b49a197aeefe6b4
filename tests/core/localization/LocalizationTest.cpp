/*
 * Follows localized texts from the server to the screen. AskForUrls signs in and gets the bundle
 * addresses, Download hands them to the manager and waits for the update signal, and labels or
 * Localized calls then show the result. Other tests put bundles in directly, break the downloads,
 * or restart the engine to see what was kept. The last test covers plain string and language
 * helpers and needs no engine fixture.
 */
#include "core/api/localization/LanguageUtilities.h"
#include "core/localization/ChosenLanguageMark.h"
#include "core/localization/LocalizationManager.h"
#include "core/localization/LocalizedTextMesh.h"
#include "core/localization/StringExtensions.h"
#include "core/options/GameOptions.h"
#include "engine/content/Content.h"
#include "engine/ui/text/Label.h"
#include "protocol/Protos.h"
#include "protocol/asset/AssetRpc.h"
#include "protocol/core/Rpc.h"
#include "protocol/stringtemplate/StringTemplate.h"
#include "signals/LocalizationSignals.h"
#include "tests/support/SandboxTest.h"
#include "tests/support/SignalTest.h"

namespace Tavro {

namespace {

using namespace Protos::Asset;
using Sandbox::Fault;

class LocalizationTest : public Sandbox::WithSandbox<SignalTest> {
protected:
    LocalizationTest() { Launch(); }

    // Creates the manager last, so that the options, the data store and both signals are in place
    // when it starts.
    void Launch()
    {
        const auto options = CreateComponent<GameOptions>();
        GetContainer().BindInstance(options);
        GetContainer().BindInstance(CreateComponent<LocalizationDataStore>());
        Declare<LanguageDidChangeSignal>();
        // Taken anew at each launch, because the recording of an earlier engine run is of no use
        // after a restart.
        m_updates = &Record<LocalizationStringBundlesDidUpdateSignal>();
        m_manager = CreateComponent<LocalizationManager>();
        RunFrames();
    }

    // The signal bus has to be installed before Launch, which declares signals on it. Files
    // written earlier are left alone, so this shows what outlasts a run.
    void Relaunch()
    {
        RestartEngine();
        GetContainer().Install<SignalBusInstaller>();
        Launch();
    }

    // Signs in before asking, and takes platform and version from the manager so that the request
    // matches what the manager itself would load.
    std::vector<AssetUrlProto> AskForUrls()
    {
        SignIn();
        const Platform platform = m_manager->StringBundlePlatform();
        const std::string& version = m_manager->StringBundleAppVersion();
        const GetAssetUrlsProto request{
            .AssetName = {"strings_core"}, .Platform = platform, .ApplicationVersion = version};
        return Ask<Protos::Method::GET_ASSET_URLS>(request).AssetUrl;
    }

    // Expects one update signal for the whole set, however many addresses it has and whether or
    // not they succeed. An empty set has to end in the same way.
    void Download(const std::vector<AssetUrlProto>& urls)
    {
        // An older signal would end the wait below at once.
        m_updates->clear();
        m_manager->DownloadStringBundles(urls);
        ASSERT_TRUE(RunUntil([&] { return !m_updates->empty(); }));
        // A few more frames give a surplus second signal the chance to be recorded before the
        // count is checked.
        RunFrames(3);
        EXPECT_EQ(m_updates->size(), 1u);
        EXPECT_TRUE(m_manager->InitialLoadComplete());
    }

    Ref<LocalizationManager> m_manager;
    std::vector<LocalizationStringBundlesDidUpdateSignal>* m_updates = nullptr;
};

TEST_F(LocalizationTest, TextsFollowTheLanguageAndOutlastARestart)
{
    // The label is made before there are bundles, so it first shows its id. It is not made again
    // later, so the changes below must reach a living label.
    const auto text = Instantiate(
        Content::Parse<Label>(R"({"Label": {}, "LocalizedTextMesh": {"m_localizedStringID": "ID_LOADING_INIT"}})"));
    EXPECT_EQ(text->GetText(), "ID_LOADING_INIT");
    const auto urls = AskForUrls();
    Download(urls);
    EXPECT_EQ(text->GetText(), "Preparing");

    m_manager->SetLanguage(Language::LANGUAGE_DE);
    EXPECT_EQ(text->GetText(), "Vorbereitung");
    // An id for which no text is found shows as itself and not as an empty text.
    EXPECT_EQ(Localized("ID_PERMISSION_CAMERA_DESCRIPTION"), "ID_PERMISSION_CAMERA_DESCRIPTION");

    // Nothing is downloaded and no language is set after this, so the German text proves that both
    // the bundle and the choice were kept.
    Relaunch();
    EXPECT_EQ(Localized("ID_LOADING_INIT"), "Vorbereitung");
    // A kept bundle counts as present only under the checksum it came with, so a server offering
    // another checksum leads to a new download.
    EXPECT_TRUE(m_manager->HasCachedBundle("strings_core", urls.at(0).Checksum));
    EXPECT_FALSE(m_manager->HasCachedBundle("strings_core", "newer"));
}

TEST_F(LocalizationTest, ALanguagesMarkShowsWhileItIsTheChosenOne)
{
    const auto mark = Instantiate(Content::Parse<ChosenLanguageMark>(
        R"({"ChosenLanguageMark": {"m_language": "LANGUAGE_DEBUG", "m_mark": "Chosen"}, "children": {"Chosen": {}}})"));
    // Refers into the instance held by mark, which must stay alive as long as this is used.
    const SceneObject& chosen = mark->GetTransform().Find("Chosen")->GetSceneObject();
    EXPECT_FALSE(chosen.IsActiveSelf());
    m_manager->SetLanguage(Language::LANGUAGE_DEBUG);
    EXPECT_TRUE(chosen.IsActiveSelf());
    // Leaving the language must hide the mark again, without another mark taking its place.
    m_manager->SetLanguage(Language::LANGUAGE_UNSET);
    EXPECT_FALSE(chosen.IsActiveSelf());
}

TEST_F(LocalizationTest, ASetEndsWhateverGoesWrongAndARetryFetchesWhatFailedToDownload)
{
    // A set without addresses still has to send its update signal, or whoever waits for the first
    // load would wait for good.
    Download({});

    // Both bytes have the continuation bit set, so the first field tag never ends and the reply
    // cannot be read as a message. The download itself succeeds.
    GetServer().OnHttp("GET", "/garbage", [](auto&, auto&) { return Sandbox::HttpReply::Of({0xff, 0xff}); });
    GetServer().OnHttp("GET", "/large", [](auto&, auto&) {
        // One byte more than allowed, the smallest reply that must be turned down.
        return Sandbox::HttpReply::Of(Bytes(LocalizationManager::MAX_BUNDLE_BYTES + 1, 0));
    });
    // The working bundle stays in the set, to show that its neighbours' failures do not keep its
    // texts away.
    auto urls = AskForUrls();
    // The server has no handler for this path and answers 404.
    urls.push_back({.AssetName = "missing", .Url = GetServer().HttpsOrigin() + "/texts/missing"});
    urls.push_back({.AssetName = "garbage", .Url = GetServer().HttpsOrigin() + "/garbage"});
    urls.push_back({.AssetName = "large", .Url = GetServer().HttpsOrigin() + "/large"});
    Download(urls);
    // Undecodable content is an error of its own kind, told apart from a failed download, and such
    // a bundle is not kept in the cache.
    EXPECT_EQ(TakeErrors("Failed to decode string bundle garbage"), 1);
    // A failed download is told by the request's own error text.
    EXPECT_EQ(TakeLog(LogLevel::Info, "HTTP status 404"), 1);
    EXPECT_EQ(TakeLog(LogLevel::Info, "The reply is larger than"), 1);
    EXPECT_EQ(TakeLog(LogLevel::Warning, "could not be downloaded"), 0);
    EXPECT_FALSE(m_manager->HasCachedBundle("garbage", ""));
    EXPECT_EQ(Localized("ID_LOADING_INIT"), "Preparing");

    Protos::StringTemplate::StringTemplateBundleProto bundle;
    bundle.StringsTemplates["ID_RETRIED"].Values[1] = "Again";
    // Replaces the earlier handler, so the same address now gives a readable bundle when it is
    // asked again.
    GetServer().OnHttp("GET", "/large",
                       [reply = bundle.ToBytes()](auto&, auto&) { return Sandbox::HttpReply::Of(reply); });
    // Cleared so that the wait ends with the signal of the retry and not with that of the first
    // set.
    m_updates->clear();
    m_manager->RetryFailedDownloads();
    ASSERT_TRUE(RunUntil([&] { return !m_updates->empty(); }));
    EXPECT_EQ(Localized("ID_RETRIED"), "Again");
    // The two failed downloads are asked for twice. The garbage arrived in full the first time,
    // and fetching it again would bring the same bytes, so it stays at one request.
    for (const auto& [path, asked] : {std::pair{"/large", 2u}, {"/texts/missing", 2u}, {"/garbage", 1u}})
        EXPECT_EQ(GetServer().RequestedPaths(path).size(), asked) << path;
    EXPECT_EQ(TakeLog(LogLevel::Info, "HTTP status 404"), 1);
}

// While a bundle is lacking, an unknown id may simply be in that bundle, so no warning is given.
// Once a later set arrives whole, the same lookup does warn.
TEST_F(LocalizationTest, AnIdIsReportedMissingOnlyWhenNoBundleFailedToDownload)
{
    const auto urls = AskForUrls();
    auto withMissing = urls;
    withMissing.push_back({.AssetName = "missing", .Url = GetServer().HttpsOrigin() + "/texts/missing"});
    Download(withMissing);
    EXPECT_EQ(TakeLog(LogLevel::Info, "HTTP status 404"), 1);
    EXPECT_EQ(Localized("ID_NOWHERE"), "ID_NOWHERE");
    EXPECT_EQ(TakeLog(LogLevel::Warning, "No English text for ID_NOWHERE"), 0);

    // The set without the bad address replaces the earlier outcome, so the old failure no longer
    // holds the warning back.
    Download(urls);
    EXPECT_EQ(Localized("ID_NOWHERE"), "ID_NOWHERE");
    EXPECT_EQ(TakeLog(LogLevel::Warning, "No English text for ID_NOWHERE"), 1);
}

TEST_F(LocalizationTest, FormatsOnlyWhenGivenVariables)
{
    Protos::StringTemplate::StringTemplateBundleProto bundle;
    bundle.StringsTemplates["ID_NAME_HELLO"].Values[1] = "Hello {0}";
    bundle.StringsTemplates["ID_NAME_SHORT"].Values[1] = "Zoë";
    // Adds the texts without a server or a download.
    m_manager->AddBundle({}, bundle.ToBytes());

    EXPECT_EQ(Localized("ID_NAME_HELLO", {"Ann"}), "Hello Ann");
    EXPECT_EQ(Localized("ID_NAME_HELLO"), "Hello {0}");
    // An unknown id comes back as it is; its {0} is not filled even though a variable is given.
    EXPECT_EQ(Localized("ID_{0}", {"Ann"}), "ID_{0}");
    // Both ids contain NAME, but "Hello {0}" is 9 characters long. "Zoë" takes 4 bytes in UTF-8
    // and still passes a length of 3, so characters are counted and not bytes.
    EXPECT_THAT(m_manager->CorrectMatchingStrings("NAME", 3), testing::ElementsAre("Zoë"));
}

TEST(StringExtensions, ShapeTexts)
{
    // Eight characters fill two groups of four exactly and get no trailing dash; a ninth starts a
    // shorter group.
    EXPECT_EQ(Dashify("ABCDEFGH", 8, 4, "-"), "ABCD-EFGH");
    EXPECT_EQ(Dashify("ABCDEFGHI", 9, 4, "-"), "ABCD-EFGH-I");
    // The ampersands that escaping brings in must not be escaped again, or "&lt;" would turn into
    // "&amp;lt;".
    EXPECT_EQ(Sanitized("<a & 'b'>"), "&lt;a &amp; &apos;b&apos;&gt;");
    EXPECT_EQ(PascalCase("DARK_RED", " "), "Dark Red");
    // The 0x prefix is skipped and digits of either case are read. An odd number of digits, as in
    // "abc", cannot be split into bytes and throws.
    EXPECT_EQ(StringToByteArrayFastest("0x0aFf"), (Bytes{0x0a, 0xff}));
    EXPECT_THROW(StringToByteArrayFastest("abc"), ArgumentError);
    EXPECT_EQ(LanguageUtilities::GetLanguage("jp-JP"), Language::LANGUAGE_JP);
    EXPECT_EQ(LanguageUtilities::LookupLanguageCode(Language::LANGUAGE_DEBUG), "en-US");
}

} // namespace

} // namespace Tavro

/*
 * Checks the download of game master templates, the cache file that lets the next start work
 * without it, and the handling of bad data in both. A test fills the server's catalog or writes a
 * cache file first, then calls Start, which installs the service and connects, and Download, which
 * sends the request and waits for things to settle. Restart builds the client anew while the
 * server's catalog and the cache file stay, so what is read straight after it came from the cache.
 * Journal collects the signals in their order of arrival.
 */
#include "engine/ports/Folders.h"
#include "protocol/platform/PlatformGameAction.h"
#include "sandbox/server/features/core/TemplateCatalog.h"
#include "signals/TemplateSignals.h"
#include "startup/templates/GMTDataStore.h"
#include "startup/templates/GameMasterTemplatesInstaller.h"
#include "startup/templates/VXGameMasterTemplateService.h"
#include "tests/support/RPCTest.h"

namespace Tavro {

namespace {

using Sandbox::TemplateCatalog;
using Template = TemplateCatalog::Template;

constexpr auto DOWNLOAD = Veltrix::Platform::Protos::PlatformClientAction::DOWNLOAD_GAME_MASTER_TEMPLATES;

/// Notes the order of the signals.
struct Journal final : ISignalListener<GameMasterTemplatesDidUpdateSignal>,
                       ISignalListener<GameMasterTemplateDidUpdateSignal<ITelemetryTemplate>>,
                       ISignalListener<GameMasterTemplateDidUpdateSignal<IMapSettingsTemplate>> {
    void OnSignalFired(const GameMasterTemplatesDidUpdateSignal&) override { text += "all "; }
    void OnSignalFired(const GameMasterTemplateDidUpdateSignal<ITelemetryTemplate>&) override { text += "telemetry "; }
    void OnSignalFired(const GameMasterTemplateDidUpdateSignal<IMapSettingsTemplate>&) override { text += "map "; }

    std::string text;
};

class TemplateServiceTest : public RPCTest {
protected:
    // This is not done in the constructor, because the tests have to prepare the catalog or the
    // cache file before the service starts.
    void Start()
    {
        InstallRPC();
        Install(Content::Load<GameMasterTemplatesInstaller>("core/GameMasterTemplates"));
        // Nothing asks for the journal before the first signals fire, so it has to be created
        // eagerly to hear them.
        GetContainer().Bind<Journal>().Eager();
        Connect();
    }

    void Restart()
    {
        RestartEngine();
        // The restart leaves an engine without a signal bus, and Start needs one for its bindings.
        GetContainer().Install<SignalBusInstaller>();
        Start();
    }

    /// Two pages: telemetry twice and the map, then the map again.
    void ServeSmallSet()
    {
        const auto catalog = Catalog();
        *catalog = {};
        // Four templates at three to a page make two pages, the second with M2 alone.
        catalog->pageSize = 3;
        catalog->Set("T1", &Template::SetTelemetryTemplate, {.HeartbeatMs = 1000});
        // The same kind under another ID: the later heartbeat of 2000 ms is the one in force.
        catalog->Set("T2", &Template::SetTelemetryTemplate, {.HeartbeatMs = 2000});
        catalog->Set("M1", &Template::SetClientMapSettingsTemplate, {});
        catalog->Set("M2", &Template::SetClientMapSettingsTemplate, {});
    }

    void Download()
    {
        // The request starts from nothing: batch 0, offset 0 and no experiments.
        Rpc().Send(Service().MakeDownloadGMTsRequest(0, 0, {}));
        Settle();
    }

    Sandbox::Locked<TemplateCatalog> Catalog() { return GetServer().State<TemplateCatalog>(); }
    static IGameMasterTemplateService& Service() { return *Resolve<IGameMasterTemplateService>(); }
    // Reading empties the journal, so each check sees the signals since the one before.
    static std::string TakeSignals() { return std::exchange(Resolve<Journal>()->text, ""); }
    static double Heartbeat() { return Resolve<ITelemetryTemplate>()->StatusHeartbeatInterval().TotalSeconds(); }
    static Files::Path CacheFile() { return Folders::Persistent() / "GMTCache.json"; }
};

TEST_F(TemplateServiceTest, DownloadsPageByPageAndStartsWarmFromTheCache)
{
    ServeSmallSet();
    Catalog()->experimentIds = {7, 8};
    Start();
    Download();

    EXPECT_TRUE(Service().IsValid());
    // Telemetry came twice on the first page but is announced once, as signals go out by container
    // and not by template. The last "map" belongs to M2.
    EXPECT_EQ(TakeSignals(), "map telemetry all map ");
    EXPECT_EQ(Heartbeat(), 2);
    // The second request carries on from the first reply: its batch, an offset of 3 after three
    // templates, and the experiments that the server named.
    const TemplateCatalog::Request second{
        .BatchId = 5, .PageOffset = 3, .ApplyExperiments = true, .BasisExperimentId = {7, 8}, .ExperimentId = {7, 8}};
    EXPECT_THAT(GetServer().Received<DOWNLOAD>(),
                testing::ElementsAre(TemplateCatalog::Request{.ApplyExperiments = true}, second));
    EXPECT_EQ(Files::ReadText(CacheFile()),
              R"({"BatchID":5,"m_templateProtoData":{"T1":"qgIDCOgH","T2":"qgIDCNAP","M1":"sgEA","M2":"sgEA"}})");

    Restart();
    // Cached templates are usable at once, but the service does not count as valid until a
    // download has finished.
    EXPECT_FALSE(Service().IsValid());
    EXPECT_EQ(TakeSignals(), "map telemetry ");
    EXPECT_EQ(Heartbeat(), 2);

    Catalog()->Delete("T2");
    Download();
    // A template deleted on the server stays in the cache after a further download.
    EXPECT_THAT(Files::ReadText(CacheFile()), testing::HasSubstr("T2"));
}

TEST_F(TemplateServiceTest, BadTemplatesDoNotEndTheDownloadOrEnterTheCache)
{
    *Catalog() = {};
    // Bad entries come before and between good ones, so the last template arrives only if none of
    // them stops the download.
    Catalog()->SetEncoded("TORN", {0xff});
    Catalog()->Set("AR_MOMENT_NOWHERE", &Template::SetClientArMomentTemplate, {});
    Catalog()->Set("5", &Template::SetClientArMomentTemplate, {}); // the number of a moment, not its name
    // A loadout that names a mod slot but gives no price for it.
    Catalog()->Set("UNPRICED", &Template::SetCharacterLoadoutTemplate, {.ModItemSlotTemplateId = {"slot"}});
    Catalog()->SetEncoded("EMPTY", {});
    Catalog()->Set("AR_MOMENT_TEST", &Template::SetClientArMomentTemplate, {});
    Start();
    Download();

    EXPECT_TRUE(Service().IsValid());
    EXPECT_EQ(TakeErrors("Could not find a matching ArMoment value from string: AR_MOMENT_NOWHERE."), 1);
    EXPECT_EQ(TakeErrors("Could not find a matching ArMoment value from string: 5."), 1);
    EXPECT_EQ(TakeErrors("Skipping template"), 2);
    // The faulty loadout leaves no half-built record behind.
    EXPECT_TRUE(Service().CharacterLoadoutTemplates()->Loadouts().empty());
    Restart();
    // The keys after a restart come from the cache, so the two moments with unknown names were
    // never written to it.
    EXPECT_THAT(Service().ClientArMomentTemplates()->Templates().Keys(), testing::ElementsAre("AR_MOMENT_TEST"));
}

TEST_F(TemplateServiceTest, ARefusedBatchRestartsTheDownloadOnce)
{
    using Result = TemplateCatalog::Response::Types::Result;
    // Gives every request the same scripted reply and returns how many requests one download made;
    // 2 means that it was restarted.
    const auto answer = [&](Result result) {
        GetServer().On<DOWNLOAD>([=](Sandbox::Call&, const TemplateCatalog::Request&) {
            return TemplateCatalog::Response{.Result = result, .BatchId = 9};
        });
        const int before = GetServer().Count(DOWNLOAD);
        Download();
        return GetServer().Count(DOWNLOAD) - before;
    };
    Start();
    // A complete download first, so that the service holds batch 9 when the refusals begin.
    answer(Result::COMPLETE);
    // Wrong experiments end the download without a retry, and the templates already held stay
    // valid.
    EXPECT_EQ(answer(Result::WRONG_EXPERIMENTS), 1);
    EXPECT_TRUE(Service().IsValid());

    // The first request builds on batch 9 and is refused; the restart begins at batch 0 and is
    // refused as well. A second refusal ends it, since restarting each time would never stop.
    EXPECT_EQ(answer(Result::INVALID_BASIS_BATCH_ID), 2);
    EXPECT_FALSE(Service().IsValid());
    EXPECT_EQ(TakeErrors("Invalid Basis Batch ID '9'"), 1);
    EXPECT_EQ(TakeErrors("Invalid Basis Batch ID '0'"), 1);

    // A batch that is no longer live is reported but not tried again.
    EXPECT_EQ(answer(Result::BATCH_ID_NOT_LIVE), 1);
    EXPECT_EQ(TakeErrors("GMT refresh failed: Batch ID '9' not live"), 1);
}

TEST_F(TemplateServiceTest, ADamagedCacheIsReplacedByTheServersOwnSet)
{
    // The file itself is readable JSON, but its one template cannot be decoded.
    Files::WriteText(CacheFile(), R"({"BatchID":5,"m_templateProtoData":{"T1":"/w=="}})");
    Start();
    EXPECT_EQ(TakeErrors("is damaged"), 1);
    Download();

    // No download follows this restart, so the values below show that the server's set has
    // replaced the damaged cache.
    Restart();
    EXPECT_EQ(Heartbeat(), 60);
    EXPECT_EQ(Resolve<IItemGameMasterTemplates>()->TryGetItem("item_health_medium")->GetValue(), 250);
    EXPECT_EQ(Resolve<IContactGameMasterTemplates>()
                  ->GetContactCharacterData(Protos::Common::Character::CHARACTER_SKARRA)
                  ->Alignment,
              CharacterAlignment::Nocturi);
}

TEST(GMTCache, ReadsWhatItWritesAndNamesTheTemplateAtFault)
{
    GMTCache cache{.BatchID = 3};
    cache.TemplateProtos["T1"].SetTelemetryTemplate({.HeartbeatMs = 1000});
    cache.TemplateProtos["M1"].SetClientMapSettingsTemplate({});
    const std::string text = ToJson(cache);
    const auto read = FromJson<GMTCache>(text);
    EXPECT_EQ(read.BatchID, 3);
    EXPECT_EQ(read.TemplateProtos, cache.TemplateProtos);
    // The order of insertion is kept; sorted keys would put M1 first.
    EXPECT_EQ(read.TemplateProtos.Keys(), (std::vector<std::string>{"T1", "M1"}));

    // Three kinds of damage: text that is not base64, base64 whose bytes are no template, and a
    // number in place of a string.
    for (const char* bad : {"\"not base64\"", "\"/w==\"", "7"}) {
        const std::string damaged = fmt::format(R"({{"m_templateProtoData":{{"T1":"","T2":{}}}}})", bad);
        try {
            FromJson<GMTCache>(damaged);
            // Reached only when the damaged text was read without an exception.
            ADD_FAILURE() << bad;
        } catch (const FormatError& error) {
            // The message has to start with the path to T2, so that one bad template can be found
            // among many.
            EXPECT_THAT(error.what(), testing::StartsWith("m_templateProtoData.T2: ")) << bad;
        }
    }
}

} // namespace

} // namespace Tavro

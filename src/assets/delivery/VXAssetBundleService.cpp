/*
 * Runs two independent chains of server calls after a sign-in, one for string bundles and one for
 * content bundles. Both first ask for a digest of names and checksums, compare it with what the
 * device has, and then ask for the addresses of what is missing. The content chain reads its
 * digest page by page into a list that outlives the sign-in, splits the names into requests of
 * limited size, and fires AssetBundleDigestReceivedSignal once the last reply is in. The string
 * chain hands its addresses straight to the localization manager.
 */
#include "assets/delivery/VXAssetBundleService.h"

#include "assets/api/delivery/IAssetBundleHistoryManager.h"
#include "core/api/localization/ILocalizationManager.h"
#include "core/api/rpc/IRPCManager.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/content/Content.h"
#include "engine/reflect/TypeBuilder.h"
#include "protocol/core/Rpc.h"
#include "signals/AssetSignals.h"
#include "signals/SignalBus.h"

namespace Tavro {

namespace {

using namespace Protos::Asset;
using DigestStatus = GetAssetDigestOutProto::Types::Status;
using UrlsStatus = GetAssetUrlsOutProto::Types::Status;

constexpr std::string_view ASSET_VERSION_FILENAME = "assetVersion";
constexpr const char* DEFAULT_VERSION = "0.0.1";
// The most names one address request may carry: 250 missing bundles go out as requests of 100, 100
// and 50.
constexpr size_t MAX_REQUEST_URL_COUNT = 100;
constexpr auto PLATFORM = Protos::Asset::Platform::PLATFORM_ANDROID;

/// The task is cancelled if no reply is ever going to come.
template <auto Id>
Task<Protocol::ReplyOf<Id>> Ask(IRPCManager& rpcManager, Protocol::RequestOf<Id> request)
{
    const TaskSource<Protocol::ReplyOf<Id>> reply;
    rpcManager.Send<Id>(std::move(request), reply.Setter());
    return reply.ToTask();
}

/// Null for a status that is no refusal.
const char* RefusedPart(DigestStatus status)
{
    switch (status) {
    case DigestStatus::ERROR_INVALID_PAGING_PARAMETERS:
        return "paging parameters";
    case DigestStatus::ERROR_INVALID_APPLICATION_VERSION:
        return "application version";
    case DigestStatus::ERROR_INVALID_PLATFORM:
        return "platform";
    // SUCCESS and PAGE end up here, but so does any status not named above, so null alone does not
    // mean that the page holds entries.
    default:
        return nullptr;
    }
}

} // namespace

void VXAssetBundleService::Describe(TypeBuilder<VXAssetBundleService>& type)
{
    type.Inject(&VXAssetBundleService::m_rpcManager)
        .Inject(&VXAssetBundleService::m_localizationManager)
        .Inject(&VXAssetBundleService::m_assetBundleHistoryManager)
        .Inject(&VXAssetBundleService::m_signalBus);
}

void VXAssetBundleService::OnSignalFired(const AuthDidSucceedSignal&)
{
    // Set before the file is read, so that a missing file leaves the default and not the version
    // of an earlier sign-in.
    m_applicationVersion = DEFAULT_VERSION;
    if (const auto version = Content::LoadText(ASSET_VERSION_FILENAME)) {
        m_applicationVersion = Text::Trim(*version);
        LogInfo("Found asset version: {0}", m_applicationVersion);
    }
    // Neither task is awaited: the two chains overlap, and a failure in one does not hold up the
    // other.
    GetStringBundleAssets();
    GetBundleAssets();
}

Task<> VXAssetBundleService::GetStringBundleAssets()
{
    // Filled before the first wait, so that the digest and the addresses are asked for with the
    // same platform and version even if the localization manager's answers change in between.
    GetAssetUrlsProto missing{.Platform = m_localizationManager->StringBundlePlatform(),
                              .ApplicationVersion = m_localizationManager->StringBundleAppVersion()};
    const GetAssetDigestProto request{.Platform = missing.Platform, .ApplicationVersion = missing.ApplicationVersion};
    const auto digest = co_await Ask<Protos::Method::GET_ASSET_DIGEST>(*m_rpcManager, request);
    if (digest.Status != DigestStatus::SUCCESS)
        co_return;

    for (const AssetDigestEntryProto& entry : digest.AssetDigestEntry) {
        if (!m_localizationManager->HasCachedBundle(entry.AssetName, entry.Checksum))
            missing.AssetName.push_back(entry.AssetName);
    }
    // An empty digest counts as validated too, as nothing in it is missing.
    if (missing.AssetName.empty())
        co_return m_localizationManager->OnCacheValidated();

    const auto urls = co_await Ask<Protos::Method::GET_ASSET_URLS>(*m_rpcManager, missing);
    if (urls.Status == UrlsStatus::SUCCESS)
        m_localizationManager->DownloadStringBundles(urls.AssetUrl);
}

Task<> VXAssetBundleService::GetBundleAssets()
{
    // A refused digest is only logged: the bundle manager waits for addresses until the next sign-in asks again.
    if (co_await GetAssetDigests())
        GetAssetUrls();
}

Task<bool> VXAssetBundleService::GetAssetDigests()
{
    // A PAGE reply names the offset to ask for next. If the first reply is PAGE with offset 200,
    // the second request starts at 200, and a SUCCESS reply to that ends the loop.
    for (int32_t pageOffset = 0;;) {
        const GetAssetDigestProto request{.Platform = PLATFORM,
                                          .ApplicationVersion = m_applicationVersion,
                                          .PageLastUpdateMs = m_digestPageLastUpdatedMs,
                                          .PageOffset = pageOffset};
        const auto page = co_await Ask<Protos::Method::GET_ASSET_DIGEST>(*m_rpcManager, request);
        m_digestPageLastUpdatedMs = page.PageLastUpdateMs;
        if (const char* part = RefusedPart(page.Status)) {
            LogError("Invalid {} when getting asset digest.", part);
            co_return false;
        }
        if (page.Status == DigestStatus::SUCCESS || page.Status == DigestStatus::PAGE)
            m_digestEntryProtos.insert(m_digestEntryProtos.end(), page.AssetDigestEntry.begin(),
                                       page.AssetDigestEntry.end());
        // Any other status that is no refusal also ends the loop with true, without adding
        // entries, so the entries already held are still checked against the history.
        if (page.Status != DigestStatus::PAGE)
            co_return true;
        pageOffset = page.PageOffset;
    }
}

void VXAssetBundleService::GetAssetUrls()
{
    // An entry of an older version is passed over: it would take the newer copy out of the history.
    std::unordered_map<std::string_view, std::string_view> latestChecksums;
    // Later entries overwrite earlier ones: after A with checksum 1 and A with checksum 2, the map
    // holds 2 and the loop below skips the first. The views point into m_digestEntryProtos, which
    // must not change while the map is in use.
    for (const AssetDigestEntryProto& entry : m_digestEntryProtos)
        latestChecksums[entry.AssetName] = entry.Checksum;

    std::vector<GetAssetUrlsProto> requests;
    for (const AssetDigestEntryProto& entry : m_digestEntryProtos) {
        if (latestChecksums[entry.AssetName] != entry.Checksum
            || m_assetBundleHistoryManager->HasCache(entry.AssetName, entry.Checksum))
            continue;
        m_assetBundleHistoryManager->InvalidateCache(entry.AssetName);
        if (requests.empty() || requests.back().AssetName.size() == MAX_REQUEST_URL_COUNT)
            requests.push_back({.Platform = PLATFORM, .ApplicationVersion = m_applicationVersion});
        requests.back().AssetName.push_back(entry.AssetName);
    }
    // The full count is set before the first request goes out; counting up while sending would let
    // an early reply bring it to zero and end the pass too soon.
    const auto pass = std::make_shared<AddressPass>(AddressPass{.awaited = requests.size()});
    // With nothing to fetch there is no reply to end the pass, so the signal is fired here, with
    // no addresses.
    if (requests.empty())
        return m_signalBus->Fire(AssetBundleDigestReceivedSignal{});
    for (GetAssetUrlsProto& request : requests)
        CollectAssetUrls(pass, std::move(request));
}

/// The pass hands on what its replies gave, in the order they came, once the last one is in; one that was refused
/// gives nothing.
Task<> VXAssetBundleService::CollectAssetUrls(std::shared_ptr<AddressPass> pass, GetAssetUrlsProto request)
{
    // Taken now because the request is moved away in the next statement, and the error message
    // still needs the number.
    const size_t count = request.AssetName.size();
    const auto reply = co_await Ask<Protos::Method::GET_ASSET_URLS>(*m_rpcManager, std::move(request));
    if (reply.Status == UrlsStatus::SUCCESS)
        pass->addresses.insert(pass->addresses.end(), reply.AssetUrl.begin(), reply.AssetUrl.end());
    else
        LogError("The server refused to give the addresses of {} asset bundles.", count);
    // Refused replies count down as well, or one refusal would keep the addresses of the others
    // from being handed on.
    if (--pass->awaited == 0)
        m_signalBus->Fire(AssetBundleDigestReceivedSignal{std::move(pass->addresses)});
}

} // namespace Tavro

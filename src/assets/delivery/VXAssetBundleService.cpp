#include "assets/delivery/VXAssetBundleService.h"

#include "assets/api/delivery/IAssetBundleHistoryManager.h"
#include "assets/delivery/DownloadFailures.h"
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
    ++m_exchange;
    m_applicationVersion = DEFAULT_VERSION;
    if (const auto version = Content::LoadText(ASSET_VERSION_FILENAME)) {
        m_applicationVersion = Text::Trim(*version);
        LogInfo("Found asset version: {0}", m_applicationVersion);
    }
    GetStringBundleAssets();
    GetBundleAssets();
}

Task<> VXAssetBundleService::GetStringBundleAssets()
{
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
    if (missing.AssetName.empty())
        co_return m_localizationManager->OnCacheValidated();

    const auto urls = co_await Ask<Protos::Method::GET_ASSET_URLS>(*m_rpcManager, missing);
    if (urls.Status == UrlsStatus::SUCCESS)
        m_localizationManager->DownloadStringBundles(urls.AssetUrl);
}

Task<> VXAssetBundleService::GetBundleAssets()
{
    const uint32_t exchange = m_exchange;
    const std::optional<Digest> digest = co_await GetAssetDigests();
    for (int tries = 1; digest && exchange == m_exchange; ++tries) {
        const std::optional<Addresses> addresses = co_await GetAssetUrls(*digest);
        if (exchange != m_exchange)
            co_return;
        if (addresses)
            co_return m_signalBus->Fire(AssetBundleDigestReceivedSignal{*addresses});
        if (tries == DownloadFailures::MAX_TRIES) {
            LogError("The server refused to give the addresses of asset bundles.");
            break;
        }
        co_await DownloadFailures::PauseAfter(tries);
    }
    if (exchange == m_exchange)
        DownloadFailures::TellPlayer(*m_signalBus);
}

Task<std::optional<VXAssetBundleService::Digest>> VXAssetBundleService::GetAssetDigests()
{
    const uint32_t exchange = m_exchange;
    Digest digest;
    for (int32_t pageOffset = 0;;) {
        const GetAssetDigestProto request{.Platform = PLATFORM,
                                          .ApplicationVersion = m_applicationVersion,
                                          .PageLastUpdateMs = m_digestPageLastUpdatedMs,
                                          .PageOffset = pageOffset};
        const auto page = co_await Ask<Protos::Method::GET_ASSET_DIGEST>(*m_rpcManager, request);
        if (exchange != m_exchange)
            co_return std::nullopt;
        m_digestPageLastUpdatedMs = page.PageLastUpdateMs;
        if (const char* part = RefusedPart(page.Status)) {
            LogError("Invalid {} when getting asset digest.", part);
            co_return std::nullopt;
        }
        if (page.Status == DigestStatus::SUCCESS || page.Status == DigestStatus::PAGE)
            digest.insert(digest.end(), page.AssetDigestEntry.begin(), page.AssetDigestEntry.end());
        if (page.Status != DigestStatus::PAGE)
            co_return digest;
        pageOffset = page.PageOffset;
    }
}

Task<std::optional<VXAssetBundleService::Addresses>> VXAssetBundleService::GetAssetUrls(Digest digest)
{
    std::vector<GetAssetUrlsProto> requests;
    for (const AssetDigestEntryProto& entry : digest) {
        if (m_assetBundleHistoryManager->HasCache(entry.AssetName, entry.Checksum))
            continue;
        m_assetBundleHistoryManager->InvalidateCache(entry.AssetName);
        if (requests.empty() || requests.back().AssetName.size() == MAX_REQUEST_URL_COUNT)
            requests.push_back({.Platform = PLATFORM, .ApplicationVersion = m_applicationVersion});
        requests.back().AssetName.push_back(entry.AssetName);
    }

    std::vector<Task<GetAssetUrlsOutProto>> replies;
    for (const GetAssetUrlsProto& request : requests)
        replies.push_back(Ask<Protos::Method::GET_ASSET_URLS>(*m_rpcManager, request));

    Addresses addresses;
    for (const Task<GetAssetUrlsOutProto>& pending : replies) {
        const GetAssetUrlsOutProto reply = co_await pending;
        if (reply.Status != UrlsStatus::SUCCESS)
            co_return std::nullopt;
        addresses.insert(addresses.end(), reply.AssetUrl.begin(), reply.AssetUrl.end());
    }
    co_return addresses;
}

} // namespace Tavro

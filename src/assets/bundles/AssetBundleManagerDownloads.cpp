#include "account/api/ftue/IFTUEState.h"
#include "assets/api/bundles/AssetBundleConstants.h"
#include "assets/bundles/AssetBundleManager.h"
#include "assets/delivery/DownloadFailures.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/content/bundles/BundleManifest.h"
#include "engine/content/bundles/BundleRequest.h"
#include "engine/ports/Web.h"
#include "engine/reflect/TypeBuilder.h"
#include "signals/SignalBus.h"

namespace Tavro {

namespace {

using AssetBundleConstants::MANIFEST_BUNDLE_NAME;
using Mode = AssetBundleDeliveryMode;

/// After so many bundles in a row have failed, the rest of the wave would too.
constexpr int MAX_BUNDLES_FAILED_IN_A_ROW = AssetBundleManager::ASSET_BUNDLE_DOWNLOAD_REQUEST_LIMIT;
/// Between the passes of a wave that the player is waiting for; the last one repeats.
constexpr float WAVE_PAUSE_SECONDS[] = {15, 30, 60, 120};

/// Nothing if the package has no such file.
std::optional<std::string> GetStreamingAssetsBundleUri(std::string_view assetBundleName)
{
    const Files::Path file = AssetBundleConstants::StreamingAssetsBundlePath(assetBundleName);
    return Files::Exists(file) ? std::optional(Web::FileUrl(file)) : std::nullopt;
}

bool IsWorthAnotherTry(const AssetBundleCacheData& data, BundleResult result)
{
    return !data.IsStreamingAsset()
           && (result == BundleResult::ConnectionError || result == BundleResult::ProtocolError);
}

/// Bytes that are not the bundle asked for, or more than it may hold, would come the same next time. A copy in the
/// package that fails is fetched from the server by the next pass.
bool FailsForGood(const AssetBundleCacheData& data, BundleResult result)
{
    return !data.IsStreamingAsset() && result == BundleResult::DataProcessingError;
}

} // namespace

void AssetBundleManager::Describe(TypeBuilder<AssetBundleManager>& type)
{
    type.Inject(&AssetBundleManager::m_signalBus)
        .Inject(&AssetBundleManager::m_historyManager)
        .Inject(&AssetBundleManager::m_downloadProgress)
        .Inject(&AssetBundleManager::m_deliveryConfig)
        .Inject(&AssetBundleManager::m_ftue);
}

void AssetBundleManager::OnSignalFired(const AssetBundleDigestReceivedSignal& signal)
{
    for (const AssetUrlProto& entry : signal.AssetUrls)
        m_assetBundleDigestUrls.push_back({AssetBundleCacheData::GetAssetBundleName(entry), entry});
}

void AssetBundleManager::OnSignalFired(const GameStateWillChangeSignal& signal)
{
    m_gameState = signal.CurrentState;
    QueueBundleDownloads(WaveFor(m_gameState));
}

void AssetBundleManager::OnSignalFired(const BaseAssetBundlesDidDownloadSignal&)
{
    m_hasDownloadedAllRequiredBundles = true;
    QueueBundleDownloads(WaveFor(GameState::Map));
}

/// The wave that the state asks for, unless it is down already.
std::optional<Mode> AssetBundleManager::WaveFor(GameState state) const
{
    const auto unless = [](bool isDown, Mode mode) { return isDown ? std::nullopt : std::optional(mode); };
    switch (state) {
    case GameState::Map:
        return unless(m_hasDownloadedAllDeferredBundles, Mode::Deferred);
    case GameState::DownloadingFTUEAssets:
        if (m_ftue->FTUEIsActive())
            return unless(m_hasDownloadedInitialRequiredBundles, Mode::InstallTime);
        [[fallthrough]];
    case GameState::DownloadingBaseAssets:
    case GameState::FTUEIntro:
    case GameState::FTUEMap:
        return unless(m_hasDownloadedAllRequiredBundles, Mode::FastFollow);
    default:
        return std::nullopt;
    }
}

void AssetBundleManager::QueueBundleDownloads(std::optional<Mode> deliveryMode)
{
    if (!deliveryMode || std::exchange(m_isDownloading, true))
        return;
    if (deliveryMode == Mode::InstallTime)
        m_signalBus->Fire<FTUEAssetBundlesWillDownloadSignal>();
    else if (deliveryMode == Mode::FastFollow)
        m_signalBus->Fire<BaseAssetBundlesWillDownloadSignal>();
    else
        m_signalBus->Fire<DeferredAssetBundlesWillDownloadSignal>();
    RunPass(*deliveryMode);
}

Task<> AssetBundleManager::RunPass(Mode deliveryMode)
{
    bool isDown = false;
    try {
        isDown = co_await DownloadWave(deliveryMode);
    } catch (const CancelledError&) {
        // A wave is cancelled only with its manager, which frees this pass first. A cancellation that comes here
        // all the same is still no failed download: nothing is logged and the player is not told.
        m_isDownloading = false;
        co_return;
    } catch (const std::exception& error) {
        LogException(error);
    }
    // A wave that still lacks a bundle that may yet arrive is not announced, so that it is tried again; one whose
    // missing bundles would fail again goes on without them.
    if (isDown) {
        m_wavesFailedInARow = 0;
        AnnounceWave(deliveryMode);
    } else {
        LogError("{} The {} bundles could not all be downloaded.", MSG_HEADER, deliveryMode);
        DownloadFailures::TellPlayer(*m_signalBus);
    }
    co_await NextFrame();
    m_isDownloading = false;

    // The download states end only with their wave, so no change of state would ask for it again.
    if (!isDown) {
        const float pause =
            WAVE_PAUSE_SECONDS[std::min<size_t>(m_wavesFailedInARow++, std::size(WAVE_PAUSE_SECONDS) - 1)];
        co_await WaitRealSeconds(pause);
    }
    if (HasAny(m_gameState, GameState::DownloadingBaseAssets | GameState::DownloadingFTUEAssets))
        QueueBundleDownloads(WaveFor(m_gameState));
}

Task<bool> AssetBundleManager::DownloadWave(Mode deliveryMode)
{
    co_await WaitUntil([this] { return !m_assetBundleDigestUrls.empty(); });
    co_await ReadManifests();
    if (!m_assetManifest)
        co_return false;

    DownloadPlan plan = DownloadPlan::Make({.manifest = *m_assetManifest,
                                            .addresses = m_assetBundleDigestUrls,
                                            .available = m_availableAssetBundles,
                                            .cached = m_historyManager->CachedInfo(),
                                            .config = *m_deliveryConfig},
                                           deliveryMode);
    for (const AssetBundleCacheData& record : plan.located)
        m_availableAssetBundles.insert_or_assign(record.Name, record);
    co_return plan.transfers.empty() || co_await Transfer(std::move(plan.transfers));
}

void AssetBundleManager::AnnounceWave(Mode deliveryMode)
{
    if (deliveryMode == Mode::Deferred) {
        m_hasDownloadedAllDeferredBundles = true;
        m_signalBus->Fire<DeferredAssetBundlesDidDownloadSignal>();
        return;
    }
    m_hasDownloadedInitialRequiredBundles = true;
    if (deliveryMode == Mode::FastFollow)
        m_signalBus->Fire<BaseAssetBundlesDidDownloadSignal>();
    else
        m_signalBus->Fire<FTUEAssetBundlesDidDownloadSignal>();
}

Task<> AssetBundleManager::ReadManifests()
{
    const std::string name(MANIFEST_BUNDLE_NAME);
    if (!std::exchange(m_hasCheckedLocalManifest, true)) {
        if (const auto uri = GetStreamingAssetsBundleUri(name))
            m_localAssetManifest = co_await ReadManifest({name, *uri}, ProgressType::LocalManifest);
    }
    if (const AssetUrlProto* entry = ManifestAddress(); entry && !m_assetManifest) {
        m_assetManifest = co_await ReadManifest(AssetBundleCacheData(*entry), ProgressType::RemoteManifest);
        if (m_assetManifest)
            m_graph = AssetBundleDependencyGraph(m_assetManifest);
    }
}

Task<Ref<BundleManifest>> AssetBundleManager::ReadManifest(AssetBundleCacheData data, ProgressType progressType)
{
    m_downloadProgress->Initialize(progressType, 1, false);
    const Ref<BundleArchive> archive = (co_await DownloadAssetBundle(data, progressType)).Archive();
    Ref<BundleManifest> manifest;
    if (archive) {
        Guarded([&] { manifest = archive->Load<BundleManifest>(BundleManifest::ASSET_NAME); });
        archive->Unload(false);
    }
    co_return manifest;
}

/// The package's copy, if that is the server's version.
std::optional<AssetBundleCacheData> AssetBundleManager::FindInPackage(const std::string& assetBundleName) const
{
    if (!m_localAssetManifest || m_damagedPackageBundles.contains(assetBundleName)
        || m_localAssetManifest->HashOf(assetBundleName) != m_assetManifest->HashOf(assetBundleName))
        return std::nullopt;
    const auto uri = GetStreamingAssetsBundleUri(assetBundleName);
    return uri ? std::optional(AssetBundleCacheData(*m_assetManifest, assetBundleName, *uri)) : std::nullopt;
}

Task<bool> AssetBundleManager::Transfer(std::vector<AssetBundleCacheData> records)
{
    std::vector<AssetBundleCacheData> packaged;
    for (const AssetBundleCacheData& record : records) {
        m_downloadingBundles.try_emplace(record.Name);
        if (auto copy = FindInPackage(record.Name)) {
            packaged.push_back(std::move(*copy));
        } else {
            const DeliveryConfig* config = m_deliveryConfig->TryGetBundleDeliveryConfig(record.Name);
            m_downloadQueue.Enqueue(record, config ? config->Priority : 0);
        }
    }
    if (!packaged.empty())
        m_downloadProgress->Initialize(ProgressType::FromLocal, static_cast<int>(records.size()), false);
    m_downloadProgress->Initialize(ProgressType::FromRemote, static_cast<int>(m_downloadQueue.Count()), false);

    // The transfers belong to the manager's object: none starts while it is inactive, and the wave ends without them.
    if (!GetSceneObject().IsActiveInHierarchy()) {
        for (const AssetBundleCacheData& record : packaged)
            EndDownload(record.Name);
        while (m_downloadQueue.Count() > 0)
            EndDownload(m_downloadQueue.Dequeue().Name);
        co_return true;
    }

    m_bundlesFailedInARow = 0;
    m_lostBundles.clear();
    std::vector<Task<bool>> copies;
    for (const AssetBundleCacheData& record : packaged)
        copies.push_back(Fetch(record, ProgressType::FromLocal));
    std::vector<Task<>> lanes;
    for (int i = 0; i < ASSET_BUNDLE_DOWNLOAD_REQUEST_LIMIT; ++i)
        lanes.push_back(ServeDownloadQueue());

    for (size_t i = 0; i < copies.size(); ++i) {
        if (!co_await copies[i])
            m_damagedPackageBundles.insert(packaged[i].Name);
    }
    for (const Task<>& lane : lanes)
        co_await lane;
    while (m_downloadQueue.Count() > 0)
        EndDownload(m_downloadQueue.Dequeue().Name);
    co_return std::ranges::all_of(records, [this](const auto& record) {
        return IsAssetBundleAvailable(record.Name) || m_lostBundles.contains(record.Name);
    });
}

Task<> AssetBundleManager::ServeDownloadQueue()
{
    while (m_downloadQueue.Count() > 0 && m_bundlesFailedInARow < MAX_BUNDLES_FAILED_IN_A_ROW) {
        const bool hasArrived = co_await Fetch(m_downloadQueue.Dequeue(), ProgressType::FromRemote);
        m_bundlesFailedInARow = hasArrived ? 0 : m_bundlesFailedInARow + 1;
    }
}

Task<bool> AssetBundleManager::Fetch(AssetBundleCacheData data, ProgressType progressType)
{
    const BundleRequest request = co_await DownloadAssetBundle(data, progressType);
    EndDownload(data.Name);
    if (FailsForGood(data, request.Result()))
        m_lostBundles.insert(data.Name);
    co_return request.Result() == BundleResult::Success;
}

/// Gives the last request, which has ended.
Task<BundleRequest> AssetBundleManager::DownloadAssetBundle(AssetBundleCacheData data, ProgressType progressType)
{
    co_await WaitUntil([this] { return m_historyManager->BundleCacheHandle().IsReady(); });
    const uint64_t maxBytes = MaxBytesOf(data);
    for (int tries = 1;; ++tries) {
        const auto request = data.IsAssetManifest() ? BundleRequest::Send(data.Uri, maxBytes)
                                                    : BundleRequest::Send(data.Uri, data, maxBytes);
        co_await WaitUntil([&] {
            m_downloadProgress->UpdateDownload(progressType, data, request);
            return request.IsDone();
        });
        if (request.Result() == BundleResult::Success) {
            OnAssetBundleDownloaded(data);
            co_return request;
        }
        if (tries == DownloadFailures::MAX_TRIES || !IsWorthAnotherTry(data, request.Result())) {
            LogError("{} Failed to get the bundle '{}': {}", MSG_HEADER, data.Name, request.ErrorText());
            co_return request;
        }
        co_await DownloadFailures::PauseAfter(tries);
    }
}

/// Where the server keeps the bundle now: its own entry in the digest, or else beside the current manifest, as the
/// digest lists no address for a bundle that the device holds. A damaged copy is fetched from there again, since the
/// address stored with it may have gone dead meanwhile.
std::string AssetBundleManager::CurrentAddressOf(const AssetBundleCacheData& data) const
{
    if (const AssetUrlProto* entry = NewestAddressOf(data.Name))
        return entry->Url;
    const std::string manifestName(MANIFEST_BUNDLE_NAME);
    const AssetUrlProto* manifest = ManifestAddress();
    if (!manifest || !manifest->Url.ends_with('/' + manifestName))
        return data.Uri;
    return manifest->Url.substr(0, manifest->Url.size() - manifestName.size()) + data.Name;
}

/// A transfer is held whole in memory until its hash is checked, so a download is bound, lest a hostile or broken
/// reply fill the memory. The size that the digest lists is not relied on: a wrong body fails its hash anyway.
uint64_t AssetBundleManager::MaxBytesOf(const AssetBundleCacheData& data)
{
    // The package's own bundles are as large as it ships them.
    return data.IsStreamingAsset() ? 0 : MAX_BUNDLE_BYTES;
}

const AssetUrlProto* AssetBundleManager::ManifestAddress() const
{
    const auto found = std::ranges::find(m_assetBundleDigestUrls, MANIFEST_BUNDLE_NAME,
                                         [](const BundleAddress& address) { return address.entry.AssetName; });
    return found != m_assetBundleDigestUrls.end() ? &found->entry : nullptr;
}

const AssetUrlProto* AssetBundleManager::NewestAddressOf(const std::string& assetBundleName) const
{
    const auto found =
        std::ranges::find(m_assetBundleDigestUrls | std::views::reverse, assetBundleName, &BundleAddress::name);
    return found != std::ranges::rend(m_assetBundleDigestUrls) ? &found->entry : nullptr;
}

void AssetBundleManager::OnAssetBundleDownloaded(const AssetBundleCacheData& data)
{
    if (!data.IsAssetManifest())
        m_availableAssetBundles.insert_or_assign(data.Name, data);
    m_signalBus->Fire(AssetBundleDidDownloadSignal{data});
}

void AssetBundleManager::EndDownload(const std::string& assetBundleName)
{
    if (const auto download = m_downloadingBundles.extract(assetBundleName))
        download.mapped().SetResult();
}

} // namespace Tavro

/*
 * Collects snapshots of running downloads and works out one overall progress for each kind.
 * Initialize opens a kind and sets how many transfers to expect, UpdateDownload then stores the
 * state of a single request, and the queries read what was stored last. Updates for a kind that
 * was not opened are dropped with a warning. No request is kept, so progress moves only when
 * UpdateDownload is called.
 */
#include "assets/delivery/AssetBundleDownloadProgress.h"

#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/content/bundles/BundleRequest.h"
#include "engine/math/Color.h"

#include <algorithm>

namespace Tavro {

namespace {

/// With an open-ended count, the bar fills against the next multiple of this.
constexpr size_t MOCKED_DOWNLOAD_STEP_SIZE = 500;

} // namespace

std::vector<AssetBundleDownloadProgressType> AssetBundleDownloadProgress::ActiveDownloadTypes() const
{
    std::vector<AssetBundleDownloadProgressType> types;
    for (const auto& [type, downloads] : m_downloads) {
        // A kind that was opened but has had no update is left out. Finished transfers still
        // count, as their snapshots stay until the kind is initialized again.
        if (!downloads.infos.empty())
            types.push_back(type);
    }
    return types;
}

float AssetBundleDownloadProgress::GetCurrentProgressPercent(AssetBundleDownloadProgressType progressType) const
{
    const Downloads* downloads = m_downloads.TryGet(progressType);
    // An expected count of zero has to stop here: further down it would be taken for an open-ended
    // one.
    if (!downloads || downloads->expectedCount == 0 || downloads->infos.empty())
        return 0;
    // Finished and running transfers are added up as fractions: two done and one halfway give 2.5.
    float sum = 0;
    for (const auto& [data, info] : downloads->infos)
        sum += info.DownloadProgress;
    // Rounds up to whole steps: 500 snapshots give 1 step, 501 give 2. With 501 the bar is
    // measured against 1000, so it falls back when a step is passed.
    const size_t steps = (downloads->infos.size() + MOCKED_DOWNLOAD_STEP_SIZE - 1) / MOCKED_DOWNLOAD_STEP_SIZE;
    // A positive count is used as given, so 2.5 out of 10 expected is 0.25. A negative one means
    // that the number is not known.
    const size_t total =
        downloads->expectedCount > 0 ? size_t(downloads->expectedCount) : steps * MOCKED_DOWNLOAD_STEP_SIZE;
    // The result is a fraction from 0 to 1, not a percentage. The clamp matters when more
    // transfers arrive than were estimated, as 12 finished ones out of 10 would give 1.2.
    return std::clamp(sum / static_cast<float>(total), 0.f, 1.f);
}

void AssetBundleDownloadProgress::Initialize(AssetBundleDownloadProgressType progressType, int estimatedCount,
                                             bool preventClear)
{
    Downloads& downloads = m_downloads[progressType];
    // With preventClear, earlier snapshots go on counting towards the new estimate, so the caller
    // has to include them in it.
    if (!preventClear)
        downloads.infos.clear();
    downloads.expectedCount = estimatedCount;
}

void AssetBundleDownloadProgress::UpdateDownload(AssetBundleDownloadProgressType progressType,
                                                 const AssetBundleCacheData& data, const BundleRequest& request)
{
    Downloads* downloads = m_downloads.TryGet(progressType);
    if (!downloads) {
        LogWarning("Cannot find an existing download info map for {}.", progressType);
        return;
    }
    // Replaces the whole snapshot, so an error text from an earlier try does not linger once the
    // request reports none.
    downloads->infos[data] = {.Uri = request.Url(),
                              .DownloadProgress = request.Progress(),
                              .DownloadedBytes = request.DownloadedBytes(),
                              .Error = request.ErrorText(),
                              .IsDone = request.IsDone(),
                              .IsValid = true};
}

std::optional<AssetBundleDownloadInfo>
AssetBundleDownloadProgress::TryGetDownloadProgress(AssetBundleDownloadProgressType progressType,
                                                    const AssetBundleCacheData& data) const
{
    const Downloads* downloads = m_downloads.TryGet(progressType);
    if (!downloads)
        return std::nullopt;
    const auto found = downloads->infos.find(data);
    // Returns a copy, which later updates do not change.
    return found != downloads->infos.end() ? std::optional(found->second) : std::nullopt;
}

void AssetBundleDownloadProgress::Log(std::string_view message)
{
    LogInfo("[AssetBundleDownloadProgress] {0}", message);
}

std::string AssetBundleDownloadProgress::LogBundleDownloadUpdate(AssetBundleDownloadProgressType progressType,
                                                                 const AssetBundleCacheData& bundleData,
                                                                 const AssetBundleDownloadInfo& downloadInfo)
{
    const float progress = downloadInfo.DownloadProgress;
    // At 0.5 the line starts with "Updating" and shows 50.00 % in a colour halfway between yellow
    // and green; from 1 on it starts with "Completed".
    return fmt::format("{0} {1}: <color=#{2}>{3:.2f} %</color> {4}\nURI: {5}", progress >= 1 ? "Completed" : "Updating",
                       progressType, Lerp(Color::Yellow(), Color::Green(), progress).ToHex(), progress * 100,
                       bundleData.Name, bundleData.Uri);
}

} // namespace Tavro

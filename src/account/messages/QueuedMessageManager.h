#pragma once

#include "account/api/messages/IQueuedMessageManager.h"
#include "di/Lifecycle.h"
#include "engine/object/Callback.h"
#include "engine/scene/Asset.h"
#include "foundation/tarrow/Timer.h"
#include "signals/AssetSignals.h"
#include "signals/ISignalListener.h"
#include "signals/LocalizationSignals.h"

#include <vector>

namespace Tavro {

class IFTUEState;
class ISceneManager;
class ISceneStateManager;
class IUIManager;

/// The authored order of the message kinds: the first in the list goes first.
class MessagePriorities final : public Asset {
public:
    static void Describe(TypeBuilder<MessagePriorities>& type);

    /// A kind that the list lacks goes last, with an error in the log.
    int32_t GetPriority(MessagePriorityType type) const;

private:
    std::vector<MessagePriorityType> m_priorities;
};

class QueuedMessageManager final : public IQueuedMessageManager,
                                   public ITickable,
                                   public ISignalListener<LocalizationStringBundlesDidUpdateSignal>,
                                   public ISignalListener<BaseAssetBundlesDidDownloadSignal>,
                                   public ISignalListener<FTUEAssetBundlesDidDownloadSignal> {
public:
    static void Describe(TypeBuilder<QueuedMessageManager>& type);

    void QueueMessage(MessagePriorityType type, Callback<> onPopAction) override;
    void Tick() override;

    void OnSignalFired(const LocalizationStringBundlesDidUpdateSignal&) override { m_hasLocalizationBundles = true; }
    void OnSignalFired(const BaseAssetBundlesDidDownloadSignal&) override { m_assetBundlesDownloaded = true; }
    void OnSignalFired(const FTUEAssetBundlesDidDownloadSignal&) override { m_assetBundlesDownloaded = true; }

    size_t QueuedCount() const { return m_queuedItems.size(); }

private:
    struct QueuedItem {
        int32_t Priority = 0;
        Callback<> OnPopAction;
        uint64_t Sequence = 0; ///< Tells the item apart from those its own action queues.
    };

    bool MayShow() const;
    void Pop();

    float m_popIntervalSeconds = 1;
    /// Kept in order of priority; items of equal priority keep no promised order among themselves.
    std::vector<QueuedItem> m_queuedItems;
    uint64_t m_nextSequence = 0;
    Tarrow::Timer m_timer{Tarrow::TimeScale::Unscaled};
    bool m_hasLocalizationBundles = false;
    bool m_assetBundlesDownloaded = false;
    Ref<IFTUEState> m_ftueManager;
    Ref<ISceneStateManager> m_sceneStateManager;
    Ref<ISceneManager> m_sceneManager;
    Ref<IUIManager> m_uiManager;
    Ref<MessagePriorities> m_messagePriorities;
};

} // namespace Tavro

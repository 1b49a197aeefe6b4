/*
 * Declares the signal listener and the state it keeps between signals: three readiness flags and
 * the thread IDs that wait for them. The public side is signal handlers and the reflection hook,
 * so the rest of the program reaches it by firing signals.
 */
#pragma once

#include "engine/routine/Task.h"
#include "engine/scene/Component.h"
#include "missions/api/NarrativeSignals.h"
#include "signals/AssetSignals.h"
#include "signals/ISignalListener.h"
#include "signals/LocalizationSignals.h"
#include "signals/TemplateSignals.h"

#include <vector>

namespace Engine {
class Sprite;
}

namespace Tavro {

// These types are named here only inside Ref members, so their full headers are left to the source
// file.
class CharacterPortraitArchive;
class IContactGameMasterTemplates;
class IInventory;
class MissionManager;
class INarrativeManager;
class NarrativeSettings;
class INotificationBanner;
class UIWindow;

/// Turns a contact's new conversation or completed mission into a banner on the map that opens the chat. It holds
/// them back until the templates, the content and the texts are in.
class NarrativeNotificationHandler final : public Component,
                                           public ISignalListener<NewThreadNotificationSignal>,
                                           public ISignalListener<NewMissionCompleteNotificationSignal>,
                                           public ISignalListener<ThreadWasSeenSignal>,
                                           public ISignalListener<GameMasterTemplatesDidUpdateSignal>,
                                           public ISignalListener<BaseAssetBundlesDidDownloadSignal>,
                                           public ISignalListener<FTUEAssetBundlesDidDownloadSignal>,
                                           public ISignalListener<LocalizationStringBundlesDidUpdateSignal> {
public:
    static void Describe(TypeBuilder<NarrativeNotificationHandler>& type);

    void OnSignalFired(const NewThreadNotificationSignal& signal) override;
    void OnSignalFired(const NewMissionCompleteNotificationSignal& signal) override;
    // Withdraws a toast that is still waiting, whether it is parked here or already in the
    // banner's queue.
    void OnSignalFired(const ThreadWasSeenSignal& signal) override;
    void OnSignalFired(const GameMasterTemplatesDidUpdateSignal&) override;
    void OnSignalFired(const BaseAssetBundlesDidDownloadSignal&) override;
    void OnSignalFired(const FTUEAssetBundlesDidDownloadSignal&) override;
    void OnSignalFired(const LocalizationStringBundlesDidUpdateSignal&) override;

private:
    // All three flags are needed: with texts and templates in but no bundles, this is still false
    // and threads keep being parked.
    bool ReadyToQueue() const { return m_stringBundlesLoaded && m_assetBundlesDownloaded && m_gmtIsLoaded; }
    void Notify(int64_t threadID, bool hasMission, bool completed);
    void FlushPrequeuedThreads();
    // Looks the thread up again by its ID, so a caller may pass one that has since closed; it then
    // yields no toast. The mission's completion is taken from the argument, not checked again
    // here.
    Task<> QueueNarrativeToast(int64_t threadID, bool threadHasMission, bool missionCompleted);
    // Needs the character as well as the ID, because the thread is looked up among that contact's
    // threads.
    void OpenThread(int64_t threadID, Protos::Common::Character character);
    void OpenDailyMissions();

    Ref<INotificationBanner> m_notificationBannerViewController;
    Ref<UIWindow> m_uiWindow;
    Ref<CharacterPortraitArchive> m_characterPortraitArchive;
    Ref<IContactGameMasterTemplates> m_contactTemplates;
    Ref<INarrativeManager> m_narrativeManager;
    // Read while flushing, to find out whether a parked thread's mission has ended.
    Ref<IInventory> m_inventory;
    // Copied into each toast and asked for the mission's state when the banner checks whether to
    // show it.
    Ref<MissionManager> m_missionManager;
    Ref<NarrativeSettings> m_settings;
    // These three are localization keys, not display texts. Each is resolved when a toast is made
    // and then formatted with the contact's localized name.
    std::string m_incomingMessageID = "ID_NOTIFICATION_INCOMING_NARRATIVE_FORMATTER";
    std::string m_completedMessageID = "ID_NOTIFICATION_COMPLETED_MISSION_FORMATTER";
    std::string m_dailyCompletedMessageID = "ID_NOTIFICATION_COMPLETED_DAILY_MISSION";
    // Goes into the toast only for a thread that has a mission; the others get a null second icon.
    Ref<Sprite> m_missionsIcon;
    // Threads in order of arrival. The flush takes them all at once, and a seen signal can remove
    // one earlier.
    std::vector<int64_t> m_prequeuedThreadIds;
    bool m_stringBundlesLoaded = false;
    bool m_assetBundlesDownloaded = false;
    bool m_gmtIsLoaded = false;
};

} // namespace Tavro

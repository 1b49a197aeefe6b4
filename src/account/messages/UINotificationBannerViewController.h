/*
 * Declares the banner and the controller that feeds it, which refer to each other. The controller
 * decides when a toast may appear and passes it to the banner's Show; the banner keeps the time
 * and the tap action, and names the controller in the signals it fires on hiding. While the banner
 * is up, the controller counts as blocking the view.
 */
#pragma once

#include "account/api/messages/INotificationBanner.h"
#include "account/api/messages/Toast.h"
#include "account/messages/QueuedMessageManager.h"
#include "core/api/audio/TavroAudioEventName.h"
#include "engine/math/Color.h"
#include "signals/SceneSignals.h"
#include "signals/UISignals.h"
#include "ui/controls/UIButton.h"
#include "ui/screens/UIViewController.h"

#include <functional>

namespace Engine {
class Animator;
class Image;
class Sprite;
} // namespace Engine

namespace Nerin {
class UITextView;
}

namespace Tavro {

class AudioAssetManager;
class UINotificationBannerViewController;

/// The banner itself: it shows one toast for a while, and a tap hides it and runs the toast's action.
class UIBannerToast final : public UIButton, public ISignalListener<ViewControllerDidLoadSignal> {
public:
    static void Describe(TypeBuilder<UIBannerToast>& type);

    // Takes over the toast's text, icons and tap action and starts the display time; the toast
    // itself need not outlive the call.
    void Show(const Toast& toast, float totalDisplayTime);
    // Fires the unload signals on every call, so callers first make sure that the banner is
    // showing.
    void Hide();
    bool IsShowing() const { return m_isShowing; }
    const std::string& ShownMessage() const { return m_message; }
    // Hides a showing banner when a controller that blocks the view loads.
    void OnSignalFired(const ViewControllerDidLoadSignal& signal) override;

private:
    void OnAwake() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void OnTapped();

    Ref<Animator> m_animator;
    std::string m_isShowingAnimName = "IsShowing";
    // Replaced by each Show with the time passed in; the controller passes its own m_displayTime.
    float m_totalDisplayTime = 5;
    Ref<Image> m_backgroundImage;
    Color m_unsetColor = Color::Gray();
    Color m_lumariColor = Color::Gray();
    Color m_nocturiColor = Color::Gray();
    Ref<Image> m_characterIcon;
    Ref<Sprite> m_defaultIcon;
    Ref<Image> m_secondaryIcon;
    Ref<Nerin::UITextView> m_messageText;
    Tarrow::Timer m_displayTimer{Tarrow::TimeScale::Unscaled};
    // The tap action of the toast shown last; it may be empty, and Hide does not clear it.
    Callback<> m_dynamicOnTap;
    std::string m_message;
    bool m_isShowing = false;
    Ref<SignalBus> m_signalBus;
    // The controller named in the load and unload signals, so that listeners see the banner as one
    // of the screens.
    Ref<UINotificationBannerViewController> m_uiNotificationBannerViewController;
};

/// Turns toasts into queued messages whose turn shows them in the banner.
class UINotificationBannerViewController final : public UIViewController,
                                                 public INotificationBanner,
                                                 public ISignalListener<LocalizationStringBundlesDidUpdateSignal>,
                                                 public ISignalListener<BaseAssetBundlesDidDownloadSignal>,
                                                 public ISignalListener<FTUEAssetBundlesDidDownloadSignal>,
                                                 public ISignalListener<NotificationsShouldHideSignal>,
                                                 public ISignalListener<SceneDidStartLoadingSignal> {
public:
    static void Describe(TypeBuilder<UINotificationBannerViewController>& type);

    void QueueToast(Toast toast, MessagePriorityType priority) override;
    bool HasQueuedId(const std::string& id) const;
    // Frees the id, so that QueueToast accepts a toast with it again.
    void RemoveToastIfQueued(const std::string& id) override;
    /// The strings and the base or tutorial bundles are in.
    bool IsReadyToQueue() const override { return m_stringBundlesLoaded && m_assetBundlesDownloaded; }
    void HideToast();
    // True only while the banner is showing; the banner relies on this when it hears of a
    // controller loading.
    bool ViewIsBlocked() const override;
    const Ref<UIBannerToast>& Banner() const { return m_uiBannerToastView; }

    void OnSignalFired(const LocalizationStringBundlesDidUpdateSignal&) override { m_stringBundlesLoaded = true; }
    void OnSignalFired(const BaseAssetBundlesDidDownloadSignal&) override { m_assetBundlesDownloaded = true; }
    void OnSignalFired(const FTUEAssetBundlesDidDownloadSignal&) override { m_assetBundlesDownloaded = true; }
    void OnSignalFired(const NotificationsShouldHideSignal&) override { HideToast(); }
    /// The banner belongs to the map: leaving it takes the banner along, and the queue holds the next ones until the
    /// map is back, so a banner never stands over a fight.
    void OnSignalFired(const SceneDidStartLoadingSignal&) override { HideToast(); }

protected:
    void ConfigureViews() override {}

private:
    // Runs as the queued message's action, possibly within QueueToast itself when nothing else is
    // waiting.
    void ShowToast(const Toast& toast);

    Ref<UIBannerToast> m_uiBannerToastView;
    float m_displayTime = 5;
    TavroAudioEventName m_notificationAudioEventName = TavroAudioEventName::Notification;
    // Ids of toasts accepted by QueueToast, without duplicates. A successful ShowToast takes its
    // id off as its last step.
    std::vector<std::string> m_queuedToastIds;
    // This flag and the next are set by signals and not cleared again in this class. QueueToast
    // does not look at them: asking IsReadyToQueue is left to the caller, while the message queue
    // keeps flags of its own.
    bool m_stringBundlesLoaded = false;
    bool m_assetBundlesDownloaded = false;
    // The shared message queue, which decides when a toast's turn has come.
    Ref<QueuedMessageManager> m_queuedMessageViewController;
    Ref<AudioAssetManager> m_audioAssetManager;
};

} // namespace Tavro

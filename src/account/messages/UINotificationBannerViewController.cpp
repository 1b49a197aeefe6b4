/*
 * Carries a toast from the request to the screen and off it again. QueueToast notes the toast's id
 * and leaves a callback with the message queue; when its turn comes, ShowToast announces the
 * controller as loaded, fills the banner and plays the sound. The banner then times itself.
 * Timeout, tap, HideToast and another blocking screen all end in Hide, which announces the unload.
 */
#include "account/messages/UINotificationBannerViewController.h"

#include "core/audio/AudioAssetManager.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Sprite.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/draw/Image.h"
#include "signals/SignalBus.h"
#include "ui/kit/UITextView.h"

namespace Tavro {

void UIBannerToast::Describe(TypeBuilder<UIBannerToast>& type)
{
    using Self = UIBannerToast;
    // The animator and the secondary icon may be missing and are tested before use; the
    // background, character icon and text are used untested and must be set.
    type.Field<&Self::m_animator>(Optional)
        .Field<&Self::m_isShowingAnimName>(Optional)
        .Field<&Self::m_backgroundImage>()
        .Field<&Self::m_unsetColor>(Optional)
        .Field<&Self::m_lumariColor>(Optional)
        .Field<&Self::m_nocturiColor>(Optional)
        .Field<&Self::m_characterIcon>()
        .Field<&Self::m_defaultIcon>(Optional)
        .Field<&Self::m_secondaryIcon>(Optional)
        .Field<&Self::m_messageText>()
        .Field<&Self::m_uiNotificationBannerViewController>()
        .Inject(&Self::m_signalBus);
}

void UIBannerToast::OnAwake()
{
    OnTap() += {this, &UIBannerToast::OnTapped};
    // With no animator, visibility is the object's active state, so it has to start switched off.
    // With one, the object stays active and the animator's flag decides.
    if (!m_animator)
        GetSceneObject().SetActive(false);
}

void UIBannerToast::OnDestroy()
{
    OnTap() -= {this, &UIBannerToast::OnTapped};
}

void UIBannerToast::OnTapped()
{
    // Hidden first, so that the action runs with IsShowing already false: a blocking screen it
    // opens does not hide the banner a second time. Hide leaves m_dynamicOnTap in place for the
    // call below.
    Hide();
    if (m_dynamicOnTap)
        m_dynamicOnTap();
}

void UIBannerToast::Show(const Toast& toast, float totalDisplayTime)
{
    // Without an animator the banner simply shows and hides.
    if (m_animator)
        m_animator->SetBool(AnimatorName(m_isShowingAnimName), true);
    else
        GetSceneObject().SetActive(true);
    m_displayTimer.Start();
    m_totalDisplayTime = totalDisplayTime;
    m_dynamicOnTap = toast.OnTap;
    m_message = toast.Message;
    m_messageText->SetText(toast.Message);
    m_isShowing = true;
    // Runs once the text and m_isShowing are set, so IsShowing and ShownMessage already answer for
    // this toast, but before the icons and the colour are changed.
    if (toast.OnShow)
        toast.OnShow();
    m_characterIcon->SetSprite(toast.Icon ? toast.Icon : m_defaultIcon);
    // The icon's object is switched off for a toast without a second icon, or the one from the
    // toast before would stay visible.
    if (m_secondaryIcon) {
        m_secondaryIcon->SetSprite(toast.SecondaryIcon);
        m_secondaryIcon->GetSceneObject().SetActive(static_cast<bool>(toast.SecondaryIcon));
    }
    // Any alignment other than the two named ones gets the unset colour.
    m_backgroundImage->SetColor(toast.Alignment == CharacterAlignment::Nocturi  ? m_nocturiColor
                                : toast.Alignment == CharacterAlignment::Lumari ? m_lumariColor
                                                                                : m_unsetColor);
}

void UIBannerToast::Hide()
{
    m_signalBus->Fire(ViewControllerWillUnloadSignal{m_uiNotificationBannerViewController});
    // A hidden banner has gone as any screen goes: what waits for a screen to close, such as a level-up held
    // back under the banner, hears it.
    m_signalBus->Fire(ViewControllerDidUnloadSignal{m_uiNotificationBannerViewController});
    if (m_animator)
        m_animator->SetBool(AnimatorName(m_isShowingAnimName), false);
    else
        GetSceneObject().SetActive(false);
    m_isShowing = false;
    m_displayTimer.Stop();
}

void UIBannerToast::OnUpdate()
{
    // The comparison is strict: with a display time of 5, the first update past 5 hides the
    // banner. The timer is unscaled, so slowed game time does not keep it up longer.
    if (m_isShowing && m_displayTimer.Elapsed() > m_totalDisplayTime)
        Hide();
}

void UIBannerToast::OnSignalFired(const ViewControllerDidLoadSignal& signal)
{
    // Only a controller that blocks the view drives the banner away; others may load beneath it.
    if (signal.ViewController && signal.ViewController->ViewIsBlocked() && m_isShowing)
        Hide();
}

void UINotificationBannerViewController::Describe(TypeBuilder<UINotificationBannerViewController>& type)
{
    using Self = UINotificationBannerViewController;
    type.Field<&Self::m_uiBannerToastView>()
        .Field<&Self::m_displayTime>(Optional)
        .Field<&Self::m_notificationAudioEventName>(Optional)
        .Inject(&Self::m_queuedMessageViewController)
        .Inject(&Self::m_audioAssetManager, Optional);
}

bool UINotificationBannerViewController::ViewIsBlocked() const
{
    return m_uiBannerToastView && m_uiBannerToastView->IsShowing();
}

void UINotificationBannerViewController::QueueToast(Toast toast, MessagePriorityType priority)
{
    // A toast whose id is still listed is dropped silently, whatever its new text or priority.
    if (HasQueuedId(toast.Id))
        return;
    // Listed before the message is queued, because QueueMessage may run the action at once and
    // ShowToast then takes the id off. In the other order the id would be added after the showing
    // and keep later toasts with that id out.
    m_queuedToastIds.push_back(toast.Id);
    // The toast is captured by value, since the action may run long after this call has returned.
    m_queuedMessageViewController->QueueMessage(priority, {this, [this, toast] { ShowToast(toast); }});
}

void UINotificationBannerViewController::ShowToast(const Toast& toast)
{
    // Asked when the turn comes, not when the toast is queued, as the answer may have changed
    // while it waited. On a refusal there is no banner, sound or signal.
    if (!toast.CanShowToast())
        return;
    // Fired before Show, while ViewIsBlocked is still false for a hidden banner. After Show, the
    // banner's own listener would see a blocking controller and hide the toast just shown.
    m_signalBus->Fire(ViewControllerDidLoadSignal{this});
    m_uiBannerToastView->Show(toast, m_displayTime);
    if (m_audioAssetManager)
        m_audioAssetManager->PlayOneTimeEvent(m_notificationAudioEventName);
    m_signalBus->Fire(NotificationToastDidShow{toast});
    RemoveToastIfQueued(toast.Id);
}

bool UINotificationBannerViewController::HasQueuedId(const std::string& id) const
{
    return std::ranges::find(m_queuedToastIds, id) != m_queuedToastIds.end();
}

void UINotificationBannerViewController::RemoveToastIfQueued(const std::string& id)
{
    // Erasing one match is enough, because QueueToast does not list an id twice. An unknown id is
    // ignored.
    if (const auto found = std::ranges::find(m_queuedToastIds, id); found != m_queuedToastIds.end())
        m_queuedToastIds.erase(found);
}

void UINotificationBannerViewController::HideToast()
{
    // Hide itself does not check, so without this test the unload signals would go out for a
    // banner that is not up.
    if (m_uiBannerToastView && m_uiBannerToastView->IsShowing())
        m_uiBannerToastView->Hide();
}

} // namespace Tavro

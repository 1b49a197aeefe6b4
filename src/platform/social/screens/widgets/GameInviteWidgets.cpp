/*
 * Fills lists of game cards: invites the player has received, games a friend can be invited to,
 * and games to preview. A list widget's Initialize takes its services from the locator and then
 * calls its refresh method, which throws away the old cards and builds new ones from the data
 * given. Cards know nothing of the services behind a click; they run a callback the list bound for
 * them. Each card's height controller is registered with the list's and has to be taken out before
 * the card is destroyed. Dismissing fades the widget first and removes the cards once the
 * animation has completed.
 */
#include "platform/social/screens/widgets/GameInviteWidgets.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/draw/Image.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/logging/Log.h"
#include "platform/social/core/AppInfo.h"
#include "platform/social/core/Scheduler.h"
#include "platform/social/onboarding/LocalizationManager.h"
#include "platform/social/screens/AppLinkManager.h"
#include "platform/social/screens/DynamicHeightController.h"
#include "platform/social/screens/InputEventService.h"
#include "platform/social/screens/LocalizedText.h"
#include "platform/social/screens/Modals.h"

namespace Veltrix::Platform::CrossGameSocial {

namespace Log = Debugging::Log;

namespace {

/// The editor's scheduler, or one on the widget's own object.
Internal::Scheduler& SchedulerOf(Ref<Internal::Scheduler>& scheduler, Component& owner)
{
    // The reference is to the widget's own field, so the scheduler found or added here is kept and
    // later calls reuse it.
    if (!scheduler)
        scheduler = owner.GetSceneObject().GetOrAddComponent<Internal::Scheduler>();
    return *scheduler;
}

void ScaleTo(Transform& transform, float scale)
{
    // The curves drive width and height only; the depth scale is carried over.
    const Vector3 current = transform.LocalScale();
    transform.SetLocalScale({scale, scale, current.z});
}

/// Destroys the items, no longer following their heights, and drops the list.
template <class Item>
void RemoveAll(std::optional<std::vector<Ref<Item>>>& items, DynamicHeightController& heights)
{
    // Without a value, no list has been built or it was removed already. That differs from a list
    // that was built and is empty.
    if (!items)
        return;
    for (const Ref<Item>& item : *items) {
        if (!item)
            continue;
        // Unregistered while the item still exists, since its controller is reached through it;
        // afterwards the list would go on following a destroyed child.
        heights.RemoveChild(item->GetDynamicHeightController());
        Destroy(&item->GetSceneObject());
    }
    // Leaves the optional without a value, so a refresh must emplace a new vector before it adds
    // cards.
    items.reset();
}

} // namespace

void GameInviteItem::Describe(TypeBuilder<GameInviteItem>& type)
{
    type.Field<&GameInviteItem::m_gameImage>()
        .Field<&GameInviteItem::m_seenIndicator>()
        .Field<&GameInviteItem::m_inviteMessageText>()
        .Field<&GameInviteItem::m_gameTitleText>()
        .Field<&GameInviteItem::m_gameDescriptionText>()
        .Field<&GameInviteItem::m_tapPromptText>()
        .Field<&GameInviteItem::m_dynamicHeightController>()
        .Method<&GameInviteItem::OnClick>();
}

void GameInviteItem::Initialize(const ServiceLocator& serviceLocator, const std::string& appKey,
                                const Ref<Sprite>& appImage, const std::vector<std::string>& friendUsernames,
                                const std::string& gameTitleKey, const std::string& gameDescriptionKey,
                                const std::string& tapPromptKey, bool isSeen, Callback<> onClick)
{
    // Kept because the list later asks the card for its key when it reports the invite as read.
    m_appKey = appKey;
    m_onClick = std::move(onClick);
    m_serviceLocator = serviceLocator;
    if (m_gameImage)
        m_gameImage->SetSprite(appImage);
    m_seenIndicator->SetActive(!isSeen);
    m_gameTitleText->InitializeWithKey(serviceLocator, gameTitleKey);
    m_gameDescriptionText->InitializeWithKey(serviceLocator, gameDescriptionKey);
    m_tapPromptText->InitializeWithKey(serviceLocator, tapPromptKey);

    // The sentence depends on the number of friends, with a separate key for one, two and three,
    // so that translators can word each case.
    const auto& names = friendUsernames;
    switch (names.size()) {
    // No sentence can be formed without a name, so the card is hidden and the problem logged.
    case 0:
        Log::Error("Missing usernames in invite.");
        GetSceneObject().SetActive(false);
        return;
    case 1:
        m_inviteMessageText->InitializeWithKey(serviceLocator, ONE_FRIEND_GAME_INVITE, {names[0]});
        return;
    case 2:
        m_inviteMessageText->InitializeWithKey(serviceLocator, TWO_FRIEND_GAME_INVITE, {names[0], names[1]});
        return;
    case 3:
        m_inviteMessageText->InitializeWithKey(serviceLocator, THREE_FRIEND_GAME_INVITE,
                                               {names[0], names[1], names[2]});
        return;
    // From four friends on, two are named and the others counted: six names give the first two and
    // the number 4.
    default:
        m_inviteMessageText->InitializeWithKey(serviceLocator, MULTIPLE_FRIEND_GAME_INVITE,
                                               {names[0], names[1], int(names.size()) - 2});
    }
}

void GameInviteItem::OnClick()
{
    if (m_onClick)
        m_onClick();
}

void GameInviteWidget::Describe(TypeBuilder<GameInviteWidget>& type)
{
    type.Field<&GameInviteWidget::m_gameInviteItemPrefab>()
        .Field<&GameInviteWidget::m_inviteParent>()
        .Field<&GameInviteWidget::m_title>()
        .Field<&GameInviteWidget::m_dynamicHeightController>()
        .Field<&GameInviteWidget::m_scheduler>(Optional)
        .Field<&GameInviteWidget::m_opacityCurve>(Optional)
        .Field<&GameInviteWidget::m_scaleCurve>(Optional)
        .Field<&GameInviteWidget::m_animationTime>(Optional)
        .Field<&GameInviteWidget::m_canvasGroup>()
        .Field<&GameInviteWidget::m_rectTransform>(Optional)
        .Method<&GameInviteWidget::StartDismissAllInvites>();
}

void GameInviteWidget::Initialize(const ServiceLocator& serviceLocator, const std::vector<GameInvite>& validGameInvites,
                                  Callback<> onDismissInvites)
{
    // The services come before RefreshInvites, which uses them for each invite without testing
    // them; they must be in the locator whenever there are invites to show.
    m_serviceLocator = serviceLocator;
    m_gameInviteService = serviceLocator.TryGet<IGameInviteService>();
    m_appInfoList = serviceLocator.TryGet<AppInfoList>();
    m_appLinkManager = serviceLocator.TryGet<AppLinkManager>();
    m_onDismissInvites = std::move(onDismissInvites);
    if (m_title)
        m_title->Initialize(serviceLocator);
    RefreshInvites(validGameInvites);
}

void GameInviteWidget::RemoveItems()
{
    RemoveAll(m_gameInviteItems, *m_dynamicHeightController);
}

void GameInviteWidget::RefreshInvites(const std::vector<GameInvite>& gameInvites)
{
    // Removal drops the vector itself, so the emplace that follows is what makes the later
    // push_back valid.
    RemoveItems();
    m_gameInviteItems.emplace();
    // With nothing to show the whole widget goes, title included. The list stays behind as built
    // but empty.
    if (gameInvites.empty()) {
        GetSceneObject().SetActive(false);
        return;
    }
    // A fade that ran earlier leaves the opacity and scale at the end of their curves, so both are
    // put back before the widget is shown.
    m_canvasGroup->SetAlpha(1);
    GetTransform().SetLocalScale({1, 1, 1});
    GetSceneObject().SetActive(true);
    for (const GameInvite& invite : gameInvites) {
        // Title, description and image come from this entry, not from the invite, so an invite for
        // a game that isn't listed can't be drawn.
        const AppInfo* info = m_appInfoList->GetInfoForApp(invite.AppKey);
        if (!info)
            continue; // its screen lets only known games through
        const Ref<GameInviteItem> item = Instantiate(m_gameInviteItemPrefab, m_inviteParent);
        // The click comes long after this loop, so the callback captures its own copies of the
        // manager and the key and not the loop's references.
        const Ref<AppLinkManager> links = m_appLinkManager;
        const std::string appKey = info->AppKey;
        // READ counts as seen as well, so an invite already read never shows the indicator.
        item->Initialize(m_serviceLocator, appKey, info->GameImage, invite.FriendUsernames, info->GameTitleKey,
                         info->GameDescriptionKey, links->TapPrompt(),
                         invite.Status == InviteStatus::SEEN || invite.Status == InviteStatus::READ,
                         {this, [links, appKey] { links->OnClickAppLink(appKey); }});
        // Registered before its first Rebuild, so the list is already following the card when its
        // height is worked out.
        m_dynamicHeightController->ListenToChild(item->GetDynamicHeightController());
        item->GetDynamicHeightController()->Rebuild();
        m_gameInviteItems->push_back(item);
        // Reported as soon as the card is built, without waiting for a tap. The card was set up
        // from the earlier status, so a new invite keeps its indicator during this showing.
        m_gameInviteService->UpdateGameInvite(invite.AppKey, InviteStatus::SEEN).Dispose();
    }
}

void GameInviteWidget::Animate(float progress)
{
    // One progress value feeds both curves, which keeps the fade and the scaling in step.
    m_canvasGroup->SetAlpha(m_opacityCurve.Evaluate(progress));
    ScaleTo(GetTransform(), m_scaleCurve.Evaluate(progress));
}

void GameInviteWidget::StartDismissAllInvites()
{
    if (m_dismissing)
        return; // the fade under way reports them already
    // Set before the animation starts, so a second tap during the fade finds it and returns.
    m_dismissing = true;
    SchedulerOf(m_scheduler, *this)
        .Animate(m_animationTime, {this, &GameInviteWidget::Animate})
        .OnCompleted(
            {this,
             [this] {
                 m_dismissing = false;
                 // The keys live on the cards, so the invites are reported as read before
                 // RemoveItems destroys them.
                 if (m_gameInviteItems) {
                     for (const Ref<GameInviteItem>& item : *m_gameInviteItems) {
                         if (item)
                             m_gameInviteService->UpdateGameInvite(item->AppKey(), InviteStatus::READ).Dispose();
                     }
                 }
                 RemoveItems();
                 // Rebuilt once after the last card is gone, and not for each card.
                 m_dynamicHeightController->Rebuild();
                 // The owner is told while the widget is still active; deactivating it is the last
                 // step.
                 if (m_onDismissInvites)
                     m_onDismissInvites();
                 GetSceneObject().SetActive(false);
             }})
        .Dispose();
}

void SendGameInviteItem::Describe(TypeBuilder<SendGameInviteItem>& type)
{
    type.Field<&SendGameInviteItem::m_gameImage>()
        .Field<&SendGameInviteItem::m_sendInviteDescText>()
        .Field<&SendGameInviteItem::m_tapPromptText>()
        .Field<&SendGameInviteItem::m_dynamicHeightController>()
        .Field<&SendGameInviteItem::m_canvasGroup>()
        .Field<&SendGameInviteItem::m_rectTransform>(Optional)
        .Method<&SendGameInviteItem::OnClick>();
}

void SendGameInviteItem::Initialize(const ServiceLocator& serviceLocator, const std::string& appKey,
                                    const Ref<Sprite>& appImage, const std::string& gameTitleKey,
                                    const std::string& friendUsername, Callback<> onClick)
{
    m_appKey = appKey;
    m_onClick = std::move(onClick);
    m_serviceLocator = serviceLocator;
    if (m_gameImage)
        m_gameImage->SetSprite(appImage);
    m_tapPromptText->Initialize(serviceLocator);
    m_localizationManager = serviceLocator.TryGet<Internal::ILocalizationManager>();
    // Without a localization manager the raw key stands in for the title, so the sentence still
    // gets both of its arguments.
    const std::string title = m_localizationManager ? m_localizationManager->Localize(gameTitleKey) : gameTitleKey;
    m_sendInviteDescText->Initialize(serviceLocator, {friendUsername, title});
}

void SendGameInviteItem::SetOpacity(float opacity)
{
    m_canvasGroup->SetAlpha(opacity);
}

void SendGameInviteItem::SetScale(float scaleX, float scaleY)
{
    // Width and height can be set apart from each other; depth keeps its present value.
    const Vector3 current = GetTransform().LocalScale();
    GetTransform().SetLocalScale({scaleX, scaleY, current.z});
}

void SendGameInviteItem::OnClick()
{
    if (m_onClick)
        m_onClick();
}

void SendGameInviteWidget::Describe(TypeBuilder<SendGameInviteWidget>& type)
{
    type.Field<&SendGameInviteWidget::m_sendInviteItemPrefab>()
        .Field<&SendGameInviteWidget::m_inviteParent>()
        .Field<&SendGameInviteWidget::m_contentParent>()
        .Field<&SendGameInviteWidget::m_title>()
        .Field<&SendGameInviteWidget::m_dynamicHeightController>()
        .Field<&SendGameInviteWidget::m_scheduler>(Optional)
        .Field<&SendGameInviteWidget::m_opacityCurve>(Optional)
        .Field<&SendGameInviteWidget::m_scaleCurve>(Optional)
        .Field<&SendGameInviteWidget::m_animationTime>(Optional)
        .Field<&SendGameInviteWidget::m_canvasGroup>()
        .Field<&SendGameInviteWidget::m_rectTransform>(Optional)
        .Field<&SendGameInviteWidget::m_messageModalControllerPrefab>()
        .Method<&SendGameInviteWidget::StartDismissAllInvites>();
}

void SendGameInviteWidget::Initialize(const ServiceLocator& serviceLocator, Ref<Transform> modalParent,
                                      const std::vector<AppInfo>& sendInviteApps, const std::string& friendUsername,
                                      const std::string& friendId)
{
    m_serviceLocator = serviceLocator;
    // The friend's name must be stored before RefreshSendItems runs, because each card puts it
    // into its text.
    m_friendUsername = friendUsername;
    m_friendId = friendId;
    m_modalParent = std::move(modalParent);
    m_localizationManager = serviceLocator.TryGet<Internal::ILocalizationManager>();
    m_friendService = serviceLocator.TryGet<VeltrixFriendService>();
    m_inputEventService = serviceLocator.TryGet<InputEventService>();
    m_errorControllerManager = serviceLocator.TryGet<ErrorControllerManager>();
    if (m_title)
        m_title->Initialize(serviceLocator);
    RefreshSendItems(sendInviteApps);
}

void SendGameInviteWidget::RemoveItems()
{
    RemoveAll(m_sendGameInviteItems, *m_dynamicHeightController);
}

void SendGameInviteWidget::RefreshSendItems(const std::vector<AppInfo>& sendInviteApps)
{
    RemoveItems();
    m_sendGameInviteItems.emplace();
    // Hides only the content parent and leaves the widget's own object active, unlike the received
    // invites, where the whole object goes.
    if (sendInviteApps.empty()) {
        m_contentParent->SetActive(false);
        return;
    }
    m_contentParent->SetActive(true);
    // Undoes what an earlier dismissal left on the widget. The fade of a single card works on that
    // card's own opacity and scale.
    m_canvasGroup->SetAlpha(1);
    GetTransform().SetLocalScale({1, 1, 1});
    for (const AppInfo& app : sendInviteApps) {
        const Ref<SendGameInviteItem> item = Instantiate(m_sendInviteItemPrefab, m_inviteParent);
        // The callback holds its own card, so that SendInvite knows which one to fade, and a copy
        // of the app, because the vector belongs to the caller and may be gone by the time of the
        // click.
        const Ref<SendGameInviteItem> sent = item;
        item->Initialize(m_serviceLocator, app.AppKey, app.GameImage, app.GameTitleKey, m_friendUsername,
                         {this, [this, sent, app] { SendInvite(sent, app); }});
        m_dynamicHeightController->ListenToChild(item->GetDynamicHeightController());
        item->GetDynamicHeightController()->Rebuild();
        m_sendGameInviteItems->push_back(item);
    }
}

void SendGameInviteWidget::SendInvite(const Ref<SendGameInviteItem>& item, const AppInfo& app)
{
    // Input is off until the request completes, whether it succeeds or fails, so one tap can't be
    // followed by another while the first is under way.
    m_inputEventService->EnableInputEvents(false);
    // On success the card starts to fade and the message opens at once, without waiting for the
    // fade. On failure the card stays where it is, so the player can try again.
    m_friendService->SendGameInvite(app.AppKey, m_friendId)
        .OnSucceeded({this,
                      [this, item, app] {
                          RemoveItem(item);
                          OpenSuccessMessage(app);
                      }})
        .OnFailed({this,
                   [this](const Promises::Failure&) {
                       if (m_errorControllerManager)
                           m_errorControllerManager->Show(SEND_INVITE_ERROR_KEY, true);
                   }})
        .OnCompleted({this, [this] { m_inputEventService->EnableInputEvents(true); }})
        .Dispose();
}

void SendGameInviteWidget::RemoveItem(const Ref<SendGameInviteItem>& item)
{
    // Fades one card and leaves the rest of the list as it is; the card leaves the list only when
    // the animation has completed.
    SchedulerOf(m_scheduler, *this)
        .Animate(m_animationTime, {this,
                                   [this, item](float progress) {
                                       // Tested at each step because a refresh or a dismissal can
                                       // destroy the card while it fades.
                                       if (!item)
                                           return;
                                       item->SetOpacity(m_opacityCurve.Evaluate(progress));
                                       const float scale = m_scaleCurve.Evaluate(progress);
                                       item->SetScale(scale, scale);
                                   }})
        .OnCompleted({this,
                      [this, item] {
                          // The list may have been dropped during the fade, hence the test.
                          // Erasing comes before Destroy, so the list doesn't keep an entry for a
                          // destroyed card.
                          if (m_sendGameInviteItems)
                              std::erase(*m_sendGameInviteItems, item);
                          if (item) {
                              m_dynamicHeightController->RemoveChild(item->GetDynamicHeightController());
                              Destroy(&item->GetSceneObject());
                          }
                          m_dynamicHeightController->Rebuild();
                          // Sending the last invite hides the content. With three cards, the first
                          // two sends just shorten the list and the third leaves it empty.
                          if (!m_sendGameInviteItems || m_sendGameInviteItems->empty())
                              m_contentParent->SetActive(false);
                      }})
        .Dispose();
}

void SendGameInviteWidget::OpenSuccessMessage(const AppInfo& app)
{
    // One message at a time: while it is open, another invite that succeeds still fades its card
    // but opens no second message.
    if (m_successMessageController)
        return;
    m_successMessageController = Instantiate(m_messageModalControllerPrefab, m_modalParent);
    const std::string title =
        m_localizationManager ? m_localizationManager->Localize(app.GameTitleKey) : app.GameTitleKey;
    // The callbacks hold this modal itself and not the field, so they act on the right one even if
    // the field has changed since.
    const Ref<MessageModalController> modal = m_successMessageController;
    // The first callback destroys the modal and frees the field; the second asks the modal to
    // close. The friend's name and the title fill the message, in that order.
    modal->Initialize(m_serviceLocator, SUCCESS_CLOSE_KEY, "", {}, SUCCESS_MESSAGE_KEY, {m_friendUsername, title},
                      {this,
                       [this, modal] {
                           if (modal)
                               Destroy(&modal->GetSceneObject());
                           // Cleared only if the field still refers to this modal, so that a newer
                           // one isn't forgotten. Once it is empty, the next success can open a
                           // message.
                           if (m_successMessageController == modal)
                               m_successMessageController = nullptr;
                       }},
                      {this, [modal] {
                           if (modal)
                               modal->Close();
                       }});
    modal->Open();
}

void SendGameInviteWidget::StartDismissAllInvites()
{
    // Gathered first, since the cards that hold the keys are destroyed at the end of the fade.
    std::vector<std::string> appKeys;
    if (m_sendGameInviteItems) {
        for (const Ref<SendGameInviteItem>& item : *m_sendGameInviteItems) {
            if (item)
                appKeys.push_back(item->AppKey());
        }
    }
    // Sent before the fade starts, while the received invites are reported only after theirs. The
    // result isn't waited for, so the fade runs whatever the answer is.
    m_friendService->DismissSendInvites(std::move(appKeys), m_friendId).Dispose();
    // Here the whole widget fades and shrinks, with its title and cards together, and its object
    // is deactivated at the end.
    SchedulerOf(m_scheduler, *this)
        .Animate(m_animationTime, {this,
                                   [this](float progress) {
                                       m_canvasGroup->SetAlpha(m_opacityCurve.Evaluate(progress));
                                       ScaleTo(GetTransform(), m_scaleCurve.Evaluate(progress));
                                   }})
        .OnCompleted({this,
                      [this] {
                          // Cards first, then the height, then the object, so the layout is worked
                          // out for a list that is already empty.
                          RemoveItems();
                          m_dynamicHeightController->Rebuild();
                          GetSceneObject().SetActive(false);
                      }})
        .Dispose();
}

void GamePreviewWidget::Describe(TypeBuilder<GamePreviewWidget>& type)
{
    type.Field<&GamePreviewWidget::m_gameImage>()
        .Field<&GamePreviewWidget::m_gameTitleText>()
        .Field<&GamePreviewWidget::m_gameDescriptionText>()
        .Field<&GamePreviewWidget::m_switchAppIcon>()
        .Field<&GamePreviewWidget::m_button>()
        .Field<&GamePreviewWidget::m_dynamicHeightController>()
        .Method<&GamePreviewWidget::OnClick>();
}

void GamePreviewWidget::Initialize(const ServiceLocator& serviceLocator, const std::string& appKey,
                                   const std::string& gameTitleKey, const std::string& gameDescriptionKey,
                                   const Ref<Sprite>& appImage, bool appLinkDisabled,
                                   Callback<void(const std::string&)> onClick)
{
    m_appKey = appKey;
    if (m_gameImage)
        m_gameImage->SetSprite(appImage);
    m_gameTitleText->InitializeWithKey(serviceLocator, gameTitleKey);
    m_gameDescriptionText->InitializeWithKey(serviceLocator, gameDescriptionKey);
    // A game whose link is disabled still shows its image and texts, but its button doesn't react,
    // the switch icon is hidden and the callback is dropped.
    m_appLinkDisabled = appLinkDisabled;
    m_button->SetInteractable(!appLinkDisabled);
    m_switchAppIcon->GetSceneObject().SetActive(!appLinkDisabled);
    m_onClick = appLinkDisabled ? Callback<void(const std::string&)>() : std::move(onClick);
}

void GamePreviewWidget::OnClick()
{
    // Passes on the key stored by Initialize, so the receiver needn't know which card was tapped.
    if (!m_appLinkDisabled && m_onClick)
        m_onClick(m_appKey);
}

void GamePreviewListWidget::Describe(TypeBuilder<GamePreviewListWidget>& type)
{
    type.Field<&GamePreviewListWidget::m_gamePreviewWidgetPrefab>()
        .Field<&GamePreviewListWidget::m_contentParent>()
        .Field<&GamePreviewListWidget::m_itemParent>()
        .Field<&GamePreviewListWidget::m_title>()
        .Field<&GamePreviewListWidget::m_dynamicHeightController>();
}

void GamePreviewListWidget::Initialize(const ServiceLocator& serviceLocator,
                                       const std::vector<AppInfo>& gamePreviewApps)
{
    m_serviceLocator = serviceLocator;
    // Must be set before the refresh, which asks it about each game and hands it to the click
    // callbacks.
    m_appLinkManager = serviceLocator.TryGet<AppLinkManager>();
    if (m_title)
        m_title->Initialize(serviceLocator);
    RefreshGamePreviewList(gamePreviewApps);
}

void GamePreviewListWidget::RemoveItems()
{
    RemoveAll(m_gamePreviewWidgets, *m_dynamicHeightController);
}

void GamePreviewListWidget::RefreshGamePreviewList(const std::vector<AppInfo>& gamePreviewApps)
{
    RemoveItems();
    m_gamePreviewWidgets.emplace();
    // The height is rebuilt before the content is hidden, so the space of the removed entries is
    // given up as well.
    if (gamePreviewApps.empty()) {
        m_dynamicHeightController->Rebuild();
        m_contentParent->SetActive(false);
        return;
    }
    m_contentParent->SetActive(true);
    // The callbacks capture this copy and not the widget. The key comes from the entry at the
    // click, so the same callback serves any game.
    const Ref<AppLinkManager> links = m_appLinkManager;
    for (const AppInfo& app : gamePreviewApps) {
        const Ref<GamePreviewWidget> entry = Instantiate(m_gamePreviewWidgetPrefab, m_itemParent);
        // The manager answers whether the link is enabled while the entry takes whether it is
        // disabled, hence the negation.
        entry->Initialize(m_serviceLocator, app.AppKey, app.GameTitleKey, app.GameDescriptionKey, app.GameImage,
                          !links->AppLinkEnabled(app.AppKey),
                          {this, [links](const std::string& appKey) { links->OnClickAppLink(appKey); }});
        m_dynamicHeightController->ListenToChild(entry->GetDynamicHeightController());
        entry->GetDynamicHeightController()->Rebuild();
        m_gamePreviewWidgets->push_back(entry);
    }
}

} // namespace Veltrix::Platform::CrossGameSocial

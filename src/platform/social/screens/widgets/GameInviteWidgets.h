/*
 * Lays out three blocks of game entries for a friends screen: invitations received, invitations
 * that can be sent, and previews of further games. Each block pairs a list widget with an item
 * component: the widget holds an item prefab and an optional vector of items, while an item keeps
 * its app key, click callback and height controller. Initialize hands over the services and the
 * first list, and a Refresh method takes a later one. The two invitation blocks also carry curves
 * and a canvas group for fading out.
 */
#pragma once

#include "engine/math/Curve.h"
#include "engine/object/Callback.h"
#include "engine/scene/Component.h"
#include "platform/social/core/FriendServices.h"
#include "platform/social/core/ServiceLocator.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Sprite;
} // namespace Engine

namespace Veltrix::Platform::CrossGameSocial {

namespace Internal {
class ILocalizationManager;
class Scheduler;
} // namespace Internal
class AppInfoList;
class AppLinkManager;
class DynamicHeightController;
class ErrorControllerManager;
class InputEventService;
class LocalizedText;
class MessageModalController;
// An incomplete type is enough here because AppInfo appears only in references, directly or as the
// element of a vector. Code that fills, copies or walks such a vector needs the full definition.
struct AppInfo;

/// One game to which friends invited the player.
class GameInviteItem final : public Component {
public:
    static void Describe(TypeBuilder<GameInviteItem>& type);

    static constexpr const char* ONE_FRIEND_GAME_INVITE = "veltrix_game_invite_one_friend";
    static constexpr const char* TWO_FRIEND_GAME_INVITE = "veltrix_game_invite_two_friends";
    static constexpr const char* THREE_FRIEND_GAME_INVITE = "veltrix_game_invite_three_friends";
    static constexpr const char* MULTIPLE_FRIEND_GAME_INVITE = "veltrix_game_invite_multiple_friends";

    // Title, description and tap prompt are three strings in a row, so the compiler accepts them
    // in any order and a mix-up shows only on screen.
    void Initialize(const ServiceLocator& serviceLocator, const std::string& appKey, const Ref<Sprite>& appImage,
                    const std::vector<std::string>& friendUsernames, const std::string& gameTitleKey,
                    const std::string& gameDescriptionKey, const std::string& tapPromptKey, bool isSeen,
                    Callback<> onClick);
    void OnClick();

    const std::string& AppKey() const { return m_appKey; }
    const Ref<DynamicHeightController>& GetDynamicHeightController() const { return m_dynamicHeightController; }

private:
    Ref<Image> m_gameImage;
    Ref<SceneObject> m_seenIndicator;
    Ref<LocalizedText> m_inviteMessageText;
    Ref<LocalizedText> m_gameTitleText;
    Ref<LocalizedText> m_gameDescriptionText;
    Ref<LocalizedText> m_tapPromptText;
    Ref<DynamicHeightController> m_dynamicHeightController;

    std::string m_appKey;
    Callback<> m_onClick;
    ServiceLocator m_serviceLocator;
};

/// The games to which friends invited the player; dismissing fades the block out and marks them all read.
class GameInviteWidget final : public Component {
public:
    static void Describe(TypeBuilder<GameInviteWidget>& type);

    void Initialize(const ServiceLocator& serviceLocator, const std::vector<GameInvite>& validGameInvites,
                    Callback<> onDismissInvites);
    // Takes no callback or services: those come from Initialize, which therefore has to run first.
    void RefreshInvites(const std::vector<GameInvite>& gameInvites);
    void StartDismissAllInvites();

    const Ref<DynamicHeightController>& HeightController() const { return m_dynamicHeightController; }
    /// None after a dismissal.
    const std::optional<std::vector<Ref<GameInviteItem>>>& GameInviteItems() const { return m_gameInviteItems; }

private:
    void RemoveItems();
    void Animate(float progress);

    Ref<GameInviteItem> m_gameInviteItemPrefab;
    Ref<Transform> m_inviteParent;
    Ref<LocalizedText> m_title;
    Ref<DynamicHeightController> m_dynamicHeightController;
    Ref<Internal::Scheduler> m_scheduler;
    // Both curves run over 0 to 1. Halfway, at 0.5, the default opacity is 0.5 and the default
    // scale 0.95. At the end the block is fully transparent but still at 0.9 of its size, so it is
    // the opacity that hides it.
    Curve m_opacityCurve = Curve::Linear(0, 1, 1, 0);
    Curve m_scaleCurve = Curve::Linear(0, 1, 1, 0.9f);
    float m_animationTime = 0.3f;
    Ref<CanvasGroup> m_canvasGroup;
    Ref<RectTransform> m_rectTransform;

    // A member of its own and not a reference, so it does not depend on the life of the locator
    // passed to Initialize.
    ServiceLocator m_serviceLocator;
    Ref<IGameInviteService> m_gameInviteService;
    Ref<AppLinkManager> m_appLinkManager;
    Ref<AppInfoList> m_appInfoList;
    // No value and an empty vector are different states. There is no value before the first list
    // either, so test the optional before walking it.
    std::optional<std::vector<Ref<GameInviteItem>>> m_gameInviteItems;
    Callback<> m_onDismissInvites;
    bool m_dismissing = false;
};

/// One game to which the player may invite the friend shown.
class SendGameInviteItem final : public Component {
public:
    static void Describe(TypeBuilder<SendGameInviteItem>& type);

    // Takes one friend's name where GameInviteItem takes a list, since this block concerns a
    // single friend. The title key and the name are both strings, so their order matters.
    void Initialize(const ServiceLocator& serviceLocator, const std::string& appKey, const Ref<Sprite>& appImage,
                    const std::string& gameTitleKey, const std::string& friendUsername, Callback<> onClick);
    // The item has a canvas group and rectangle of its own besides those of the widget, so one
    // entry can fade and shrink while its neighbours stay as they are.
    void SetOpacity(float opacity);
    /// Keeps the depth.
    void SetScale(float scaleX, float scaleY);
    void OnClick();

    const std::string& AppKey() const { return m_appKey; }
    const Ref<DynamicHeightController>& GetDynamicHeightController() const { return m_dynamicHeightController; }

private:
    Ref<Image> m_gameImage;
    Ref<LocalizedText> m_sendInviteDescText;
    Ref<LocalizedText> m_tapPromptText;
    Ref<DynamicHeightController> m_dynamicHeightController;
    Ref<CanvasGroup> m_canvasGroup;
    Ref<RectTransform> m_rectTransform;

    std::string m_appKey;
    Callback<> m_onClick;
    ServiceLocator m_serviceLocator;
    Ref<Internal::ILocalizationManager> m_localizationManager;
};

/// The games to which the player may invite a friend: a tap sends the invitation and confirms it.
class SendGameInviteWidget final : public Component {
public:
    static void Describe(TypeBuilder<SendGameInviteWidget>& type);

    static constexpr const char* SEND_INVITE_ERROR_KEY = "send_veltrix_game_invite_error";
    static constexpr const char* SUCCESS_CLOSE_KEY = "veltrix_profile_ok";
    static constexpr const char* SUCCESS_MESSAGE_KEY = "confirm_veltrix_game_invite";

    // The friend's name and id are neighbouring strings, so a swapped pair would compile: the name
    // goes first, then the id. modalParent is taken by value so that the Ref can be moved into its
    // member.
    void Initialize(const ServiceLocator& serviceLocator, Ref<Transform> modalParent,
                    const std::vector<AppInfo>& sendInviteApps, const std::string& friendUsername,
                    const std::string& friendId);
    // Brings only new games. The friend stays the one held in m_friendUsername and m_friendId, so
    // showing another friend needs Initialize.
    void RefreshSendItems(const std::vector<AppInfo>& sendInviteApps);
    void StartDismissAllInvites();

    const Ref<DynamicHeightController>& HeightController() const { return m_dynamicHeightController; }
    const std::optional<std::vector<Ref<SendGameInviteItem>>>& SendGameInviteItems() const
    {
        return m_sendGameInviteItems;
    }
    const Ref<MessageModalController>& SuccessMessage() const { return m_successMessageController; }

private:
    void RemoveItems();
    // Gets both the entry and its game because the helpers below need one each: RemoveItem the
    // entry, OpenSuccessMessage the game. A reference into m_sendGameInviteItems ends when that
    // element is erased, so keep a copy of the Ref across a removal.
    void SendInvite(const Ref<SendGameInviteItem>& item, const AppInfo& app);
    void RemoveItem(const Ref<SendGameInviteItem>& item);
    void OpenSuccessMessage(const AppInfo& app);

    Ref<SendGameInviteItem> m_sendInviteItemPrefab;
    Ref<Transform> m_inviteParent;
    Ref<SceneObject> m_contentParent;
    Ref<LocalizedText> m_title;
    Ref<DynamicHeightController> m_dynamicHeightController;
    Ref<Internal::Scheduler> m_scheduler;
    Curve m_opacityCurve = Curve::Linear(0, 1, 1, 0);
    Curve m_scaleCurve = Curve::Linear(0, 1, 1, 0.9f);
    float m_animationTime = 0.3f;
    Ref<CanvasGroup> m_canvasGroup;
    Ref<RectTransform> m_rectTransform;
    Ref<MessageModalController> m_messageModalControllerPrefab;

    ServiceLocator m_serviceLocator;
    Ref<Internal::ILocalizationManager> m_localizationManager;
    Ref<VeltrixFriendService> m_friendService;
    Ref<ErrorControllerManager> m_errorControllerManager;
    Ref<InputEventService> m_inputEventService;
    std::string m_friendUsername;
    std::string m_friendId;
    std::optional<std::vector<Ref<SendGameInviteItem>>> m_sendGameInviteItems;
    Ref<Transform> m_modalParent;
    // Empty at first, so a caller of SuccessMessage() must test the Ref before using it.
    Ref<MessageModalController> m_successMessageController;
};

/// One game of the family: picture, title and description, and a link when one is possible.
class GamePreviewWidget final : public Component {
public:
    static void Describe(TypeBuilder<GamePreviewWidget>& type);

    // Here the callback takes a string, unlike those of the invitation items, so one handler can
    // serve several previews and tell them apart by its argument. appLinkDisabled is a negative
    // flag: true means no link.
    void Initialize(const ServiceLocator& serviceLocator, const std::string& appKey, const std::string& gameTitleKey,
                    const std::string& gameDescriptionKey, const Ref<Sprite>& appImage, bool appLinkDisabled,
                    Callback<void(const std::string&)> onClick);
    void OnClick();

    const std::string& AppKey() const { return m_appKey; }
    bool AppLinkDisabled() const { return m_appLinkDisabled; }
    const Ref<DynamicHeightController>& GetDynamicHeightController() const { return m_dynamicHeightController; }

private:
    Ref<Image> m_gameImage;
    Ref<LocalizedText> m_gameTitleText;
    Ref<LocalizedText> m_gameDescriptionText;
    Ref<Image> m_switchAppIcon;
    Ref<Button> m_button;
    Ref<DynamicHeightController> m_dynamicHeightController;

    std::string m_appKey;
    Callback<void(const std::string&)> m_onClick;
    bool m_appLinkDisabled = false;
};

/// The family's games that the profile does not play yet.
class GamePreviewListWidget final : public Component {
public:
    static void Describe(TypeBuilder<GamePreviewListWidget>& type);

    void Initialize(const ServiceLocator& serviceLocator, const std::vector<AppInfo>& gamePreviewApps);
    void RefreshGamePreviewList(const std::vector<AppInfo>& gamePreviewApps);

    const Ref<DynamicHeightController>& HeightController() const { return m_dynamicHeightController; }
    const std::optional<std::vector<Ref<GamePreviewWidget>>>& GamePreviewWidgets() const
    {
        return m_gamePreviewWidgets;
    }

private:
    void RemoveItems();

    Ref<GamePreviewWidget> m_gamePreviewWidgetPrefab;
    Ref<SceneObject> m_contentParent;
    Ref<Transform> m_itemParent;
    Ref<LocalizedText> m_title;
    Ref<DynamicHeightController> m_dynamicHeightController;

    ServiceLocator m_serviceLocator;
    // As with the invitation lists, having no list can be told apart from having an empty one, and
    // there is none at first.
    std::optional<std::vector<Ref<GamePreviewWidget>>> m_gamePreviewWidgets;
    Ref<AppLinkManager> m_appLinkManager;
};

} // namespace Veltrix::Platform::CrossGameSocial
